#pragma once

#include <cstdint>
#include <string>

#include "ZelkAlertView.h"
#include "engine/base/Ref.h"

namespace engine {
class Layer;
class Node;
}  // namespace engine

class PurchaseLayer;

// The process-wide service object: shared state of the running game and the progression
// formulas. Made on the first sharedInstance() call and never destroyed.
class GameController : public engine::Ref {
  public:
    static GameController* sharedInstance();

    // The jewel shop that is open now, or null; not retained.
    virtual PurchaseLayer* getPurchaseLayer();
    virtual void setPurchaseLayer(PurchaseLayer* layer);

    // Stamps "AppBGTime" with the wall clock's Unix seconds.
    void setAppBGTime();

    // The running scene's last child, the game's top layer (MenuScene or MainScene), or null.
    engine::Node* getRunningScene();
    // Opens an alert over `parent` (z 999, centred on the window); the chosen button calls
    // its call-back on `parent`.
    void showAlert(AlertCallback okCallback, AlertCallback cancelCallback, engine::Layer* parent,
                   const std::string& text, alertType type);

    // The data start-up, once per process before the first menu: sound volumes from the
    // player's settings, preloaded sounds and sprite sheets, and the master-data import.
    void initData();

    // Platform forwards; the launchers of Classes/kit make the calls.
    void openUrl(const std::string& url);
    void openAppStore(const std::string& packageId);
    // Whether the app of that AppToApp name is installed; false for an unknown name.
    bool isInsalled(const std::string& appName);
    void showInterstitial(bool fromSettings);
    void showAst(float height, int hidden);
    void showBead();
    void postScore(long long score, const std::string& boardId);
    void showScore(const std::string& boardId);
    void postTweet(const std::string& text, const std::string& url);
    void postSNS(const std::string& text, const std::string& url);
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label);
    void trackPageView(const std::string& name);
    std::string getAppVersion();
    void postAchievement(const std::string& achievementId);
    void showAchievement();

    // Progression formulas. Callers pass a stored level plus one (a stored 0 is level 1);
    // party levels go to abilityPercent as stored and to abilityPrice plus one.
    int64_t times(int64_t level);
    int64_t goldWeakAtack(int64_t level);
    int64_t goldNormalAtack(int64_t level);
    int64_t goldStrongAtack(int64_t level);
    int64_t goldHpCure(int64_t level);
    int64_t goldGetGold(int64_t level);
    int64_t pointNextLevelExp(int64_t level);
    int64_t pointHp(int64_t level);
    int64_t pointWeakAtack(int64_t level);
    int64_t pointNormalAtack(int64_t level);
    int64_t pointStrongAtack(int64_t level);
    int64_t pointHpCure(int64_t level);
    int64_t pointGetGold(int64_t level);
    int abilityPercent(int level);
    int abilityPrice(int level);

  private:
    GameController() = default;
    bool init();

    PurchaseLayer* purchaseLayer_ = nullptr;
};
