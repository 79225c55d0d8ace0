/*
 * Passes price requests, purchases and acknowledgements to the kInAppPurchase platform class by
 * product id, returning nothing to the caller.
 */
#include "kit/ZelkInAppPurchaseLauncher.h"

#include "kit/PlatformClasses.h"

using namespace PlatformClasses;

void ZelkInAppPurchaseLauncher::requestPurchasePrice(const std::string& productId) {
    // The method is looked up by this text, so its spelling has to match the platform class
    // exactly.
    call(kInAppPurchase, "getPruchasableItemList", "(Ljava/lang/String;)V", {productId});
}

void ZelkInAppPurchaseLauncher::requestPurchase(const std::string& productId) {
    call(kInAppPurchase, "purchaseItem", "(Ljava/lang/String;)V", {productId});
}

void ZelkInAppPurchaseLauncher::finishPurchase(const std::string& productId) {
    call(kInAppPurchase, "finishPurchase", "(Ljava/lang/String;)V", {productId});
}
