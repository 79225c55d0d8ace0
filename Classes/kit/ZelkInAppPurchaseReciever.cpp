/*
 * Takes the store's answers from native handlers and passes them on to the game. A purchase result
 * goes through settle(), which asks the settler for a verdict, acknowledges the purchase where the
 * verdict calls for it and decides whether the delegate hears of it; a price goes straight to the
 * delegate. The handlers use the shared instance, so the settler and delegate have to be set on
 * that one, and the settler before the first purchase result arrives.
 */
#include "kit/ZelkInAppPurchaseReciever.h"

#include "engine/base/Log.h"
#include "kit/PlatformClasses.h"
#include "kit/ZelkInAppPurchaseLauncher.h"

namespace {

// Turns a null C string into an empty one, since building a std::string from null is undefined.
std::string text(const char* value) {
    return value ? value : "";
}

}  // namespace

ZelkInAppPurchaseReciever* ZelkInAppPurchaseReciever::sharedInstance() {
    static ZelkInAppPurchaseReciever* shared = nullptr;
    if (!shared) {
        // Keeps the creating reference: it lives until the process ends.
        shared = new ZelkInAppPurchaseReciever();
    }
    return shared;
}

bool ZelkInAppPurchaseReciever::settle(bool succeeded, const std::string& productId,
                                       bool& credited) {
    Settlement settlement = settler_ ? settler_(succeeded, productId) : Settlement::Refused;
    // Only Credited reports a success. A result that came in as succeeded but is judged Ended
    // returns true with credited false, so the delegate hears a failure.
    credited = settlement == Settlement::Credited;
    switch (settlement) {
        case Settlement::Credited:
            // Comes after the settler has returned Credited; acknowledging earlier could lose a
            // purchase whose storing then failed.
            ZelkInAppPurchaseLauncher::finishPurchase(productId);
            return true;
        case Settlement::Ended:
            return true;
        case Settlement::Repeated:
            engine::log("ZelkInAppPurchaseReciever: %s was credited already; acknowledged again",
                        productId.c_str());
            // Finishing again tells the store to stop repeating the result, and returning false
            // keeps the delegate from hearing of one purchase twice.
            ZelkInAppPurchaseLauncher::finishPurchase(productId);
            return false;
        case Settlement::Refused:
            engine::log(
                "ZelkInAppPurchaseReciever: dropped a purchase result for %s that no "
                "purchase waits for",
                productId.c_str());
            return false;
        case Settlement::NotStored:
            // The settler has told the player; the shop shows no success that was not stored.
            return false;
    }
    // Reached only when the settler returns a value outside the enumeration; nothing is
    // acknowledged or passed on then.
    return false;
}

void ZelkInAppPurchaseReciever::purchaseResult(bool succeeded, const char* productId,
                                               bool showAlert) {
    std::string id = text(productId);
    bool credited = false;
    // settle() stands first so that the result is settled and acknowledged even without a
    // delegate; with the operands swapped, a closed shop would leave it unsettled.
    if (settle(succeeded, id, credited) && delegate_)
        delegate_->purchaseResult(credited, id.c_str(), showAlert);
}

void ZelkInAppPurchaseReciever::purchaseResultWithReceipt(bool succeeded, const char* productId,
                                                          bool showAlert, const char* receipt,
                                                          const char* signature) {
    std::string id = text(productId);
    bool credited = false;
    // The receipt and signature go to the delegate only; the settler decides from the outcome and
    // the product id.
    if (settle(succeeded, id, credited) && delegate_)
        delegate_->purchaseResultWithReceipt(credited, id.c_str(), showAlert, text(receipt).c_str(),
                                             text(signature).c_str());
}

void ZelkInAppPurchaseReciever::priceResult(const char* price, const char* productId) {
    if (delegate_)
        delegate_->priceResult(text(price).c_str(), text(productId).c_str());
}

void ZelkInAppPurchaseReciever::setDelegate(ZelkInAppPurchaseRecieverDelegate* delegate) {
    // A bare pointer, so a delegate has to be replaced or cleared with null before it is
    // destroyed.
    delegate_ = delegate;
}

void ZelkInAppPurchaseReciever::setSettler(Settler settler) {
    settler_ = std::move(settler);
}

void ZelkInAppPurchaseReciever::registerNatives() {
    using PlatformClasses::kInAppPurchase;
    engine::PlatformBridge& bridge = engine::PlatformBridge::instance();
    // The arguments match the declared signatures: the bridge checks them before it calls.
    bridge.setNativeHandler(
        {kInAppPurchase, "purchasePriceResult", "(Ljava/lang/String;Ljava/lang/String;)V"},
        [](const auto& a) {
            sharedInstance()->priceResult(std::get<std::string>(a[0]).c_str(),
                                          std::get<std::string>(a[1]).c_str());
        });
    bridge.setNativeHandler(
        {kInAppPurchase, "purchaseResult", "(ZLjava/lang/String;)V"}, [](const auto& a) {
            // This native carries no alert flag, so showAlert is passed as false.
            sharedInstance()->purchaseResult(std::get<bool>(a[0]),
                                             std::get<std::string>(a[1]).c_str(), false);
        });
    bridge.setNativeHandler({kInAppPurchase, "purchaseResultWithReceipt",
                             "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                            [](const auto& a) {
                                sharedInstance()->purchaseResultWithReceipt(
                                    std::get<bool>(a[0]), std::get<std::string>(a[1]).c_str(),
                                    false, std::get<std::string>(a[2]).c_str(),
                                    std::get<std::string>(a[3]).c_str());
                            });
}
