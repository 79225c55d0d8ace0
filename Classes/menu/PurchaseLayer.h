#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "kit/NodeState.h"
#include "kit/ZelkInAppPurchaseRecieverDelegate.h"

namespace engine {
class Menu;
}  // namespace engine

// The jewel shop, as a menu page or over a lost battle: the packs with the store's prices;
// a tapped pack is bought from the store and its jewels credited when the store says so.
class PurchaseLayer : public engine::Layer,
                      public ZelkInAppPurchaseRecieverDelegate,
                      public NodeState {
  public:
    static constexpr int kNoteTag = 1;
    static constexpr int kPackMenuTag = 2;
    static constexpr int kBackMenuTag = 4;
    static constexpr int kBackBtnTag = 5;
    static constexpr int kStoreNoticeTag = 6;
    // Over a battle, where no status box shows the jewels.
    static constexpr int kBalanceIconTag = 7;
    static constexpr int kBalanceTag = 8;
    // The packs that have a row; the rows open once all their prices are in.
    static constexpr int kPriceAnswers = 6;

    static PurchaseLayer* create();
    bool init() override;

    void purchaseResult(bool succeeded, const char* productId, bool showAlert) override;
    void purchaseResultWithReceipt(bool succeeded, const char* productId, bool showAlert,
                                   const char* receipt, const char* signature) override;
    void priceResult(const char* price, const char* productId) override;
    virtual int getPriceCnt() { return priceCnt_; }
    virtual void setPriceCnt(int count) { priceCnt_ = count; }

    void requestPrice();
    void pressBtn(engine::Ref* sender);
    // Records the purchase and asks the store; after a minute without an answer the shop
    // lets the player go on (see storeTimedOut).
    void requestPurchase(int jewels);
    void storeTimedOut();
    // The store's success for this shop's purchase could not be stored: the save-failed
    // alert instead of a success; the store delivers it again.
    void purchaseNotStored();
    void setControl(bool enabled);
    void alertCallBack();
    void pressBackBtn(engine::Ref* sender);

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    nlohmann::ordered_json describeState() const override;

  protected:
    PurchaseLayer() = default;

  private:
    void addRows();
    void addNote();
    void addBackButton();
    void addBalance();
    void showBalance();
    static std::string creditedText(int jewels);
    bool addStoreNotice(bool overBattle);
    static bool hasStore();
    engine::Menu* packMenu();
    engine::Menu* backMenu();

    int priceCnt_ = 0;
};
