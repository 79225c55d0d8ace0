#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "kit/NodeState.h"

// The treasure page: the push present, the promoted apps, the player's invitation id, the
// entry for an inviter's id and the server's presents, each row paying jewels once. While a
// claim waits for the server the rows are gone and the tabs are off; the alert that answers
// it builds the rows again.
class SettingTeasureLayer : public engine::Layer, public NodeState {
  public:
    static constexpr int kScrollViewTag = 2;
    static constexpr int kInputLayerTag = 3;
    static constexpr int kListMenuTag = 1;
    static constexpr int kScrollViewZOrder = 1;
    static constexpr int kInputLayerZOrder = 3;
    static constexpr float kBottomMargin = 100;
    static constexpr float kTopMargin = 70;

    static SettingTeasureLayer* create();
    bool init() override;
    // The page when it is the running menu's page, else null.
    static SettingTeasureLayer* running();

    virtual std::string getPressPresentId() { return pressPresentId_; }
    virtual void setPressPresentId(std::string presentId) {
        pressPresentId_ = std::move(presentId);
    }

    // Builds the rows from the stored state and turns the tabs on.
    void installBtn();
    void setControll(bool enabled);
    engine::Node* getModalLayer();

    void pressPushPresentBtn(engine::Ref* sender);
    void pressAppToAppBtn(engine::Ref* sender);
    void pressInvitationIdPostBtn(engine::Ref* sender);
    void pressInvitationIdInputBtn(engine::Ref* sender);
    void pressInvitationIdPresentGetBtn(engine::Ref* sender);

    // The server's answers; the jewels have been credited already when they are granted.
    void presentGet(bool succeeded, const char* message);
    void pushPresentGet(bool gettable);
    // A claim's answer settled nothing (no answer in time, offline): the message says so;
    // the reward stays listed, and the claim goes out again by itself if it may have
    // reached the server.
    void claimUnsettled(const std::string& message);

    nlohmann::ordered_json describeState() const override;

  protected:
    SettingTeasureLayer() = default;

  private:
    void removeList();
    void showAlert(const std::string& text);
    static void refreshMenu();

    std::string pressPresentId_;
};
