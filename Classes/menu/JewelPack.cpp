/*
 * Turns jewel counts into store product ids and back, starts purchases and settles what the store
 * reports. A purchase is recorded in PurchaseBook before it is requested, and its result comes
 * back through settle once settlePurchases has registered that with the receiver. The book decides
 * what a result means; settle passes the verdict on in the receiver's own terms and updates the
 * menu or tells the player on the way.
 */
#include "menu/JewelPack.h"

#include "data/PurchaseBook.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "kit/GameConfig.h"
#include "kit/ZelkInAppPurchaseLauncher.h"
#include "menu/MenuScene.h"
#include "menu/PurchaseLayer.h"
#include "shell/GameController.h"

std::string JewelPack::productId(int jewels) {
    return GameConfig::instance().getString("storeProductIdPrefix") + "." + std::to_string(jewels);
}

// Rebuilds the id of each pack and compares whole strings: with the prefix "p", "p.15" gives pack
// 2, while "p.7" matches none and gives -1.
int JewelPack::packOf(const std::string& id) {
    for (int pack = 0; pack < kPackCount; ++pack)
        if (id == productId(kJewels[pack]))
            return pack;
    return -1;
}

int JewelPack::jewelsOf(const std::string& id) {
    int pack = packOf(id);
    return pack < 0 ? 0 : kJewels[pack];
}

bool JewelPack::buy(int jewels) {
    const std::string id = productId(jewels);
    if (!PurchaseBook::record(id))
        return false;
    ZelkInAppPurchaseLauncher::requestPurchase(id);
    return true;
}

void JewelPack::settlePurchases() {
    ZelkInAppPurchaseReciever::sharedInstance()->setSettler(&JewelPack::settle);
}

ZelkInAppPurchaseReciever::Settlement JewelPack::settle(bool succeeded,
                                                        const std::string& productId) {
    using Settlement = ZelkInAppPurchaseReciever::Settlement;
    const int jewels = jewelsOf(productId);
    // A product that is not sold reaches the book with 0 jewels; the verdict is still the book's.
    switch (PurchaseBook::settle(succeeded, productId, jewels)) {
        case PurchaseBook::Settlement::Credited:
            engine::log("JewelPack: credited %d jewels for %s", jewels, productId.c_str());
            // The status box shows the balance at once, whether or not the shop is open.
            if (MenuScene* menu = MenuScene::running())
                menu->stateUpdate();
            return Settlement::Credited;
        case PurchaseBook::Settlement::Ended:
            return Settlement::Ended;
        case PurchaseBook::Settlement::Repeated:
            return Settlement::Repeated;
        case PurchaseBook::Settlement::Refused:
            return Settlement::Refused;
        case PurchaseBook::Settlement::NotStored:
            if (PurchaseLayer* shop = GameController::sharedInstance()->getPurchaseLayer())
                shop->purchaseNotStored();
            else
                GameController::sharedInstance()->showSaveFailedAlert(
                    dynamic_cast<engine::Layer*>(
                        GameController::sharedInstance()->getRunningScene()),
                    "the purchased jewels");
            return Settlement::NotStored;
    }
    // Reached only by a value outside the cases above, which then counts as refused.
    return Settlement::Refused;
}
