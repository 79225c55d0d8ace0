#include "JewelPack.h"

#include "GameConfig.h"
#include "GameModel.h"
#include "engine/base/Log.h"

std::string JewelPack::productId(int jewels) {
    return GameConfig::instance().getString("storeProductIdPrefix") + "." + std::to_string(jewels);
}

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

int JewelPack::credit(const std::string& id) {
    int jewels = jewelsOf(id);
    if (jewels > 0)
        GameModel::addPPValue("Jewel", jewels);
    return jewels;
}

void JewelPack::creditLatePurchases() {
    ZelkInAppPurchaseReciever::sharedInstance()->setUnclaimedHandler(&JewelPack::creditLate);
}

void JewelPack::creditLate(const ZelkInAppPurchaseReciever::Result& result) {
    if (!result.succeeded)
        return;
    int jewels = credit(result.productId);
    engine::log("JewelPack: credited %d jewels for %s, which ended with no shop open", jewels,
                result.productId.c_str());
}
