#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "kit/ZelkAlertView.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Layer;
class Node;
class String;
}  // namespace engine

class PurchaseLayer;

// The process-wide service object: the running top layer, alerts, the jewel shop that is open
// and the background time stamp, and the front of the game's services: every other member
// is a one-line forward to the service named at its group. Code inside the game calls the
// service itself. Made on the first sharedInstance() call and never destroyed.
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

    // Tells the player over `parent` that a change could not be stored ("ALERT_SAVE_FAILED")
    // and logs one line naming `what`. Every path whose commit fails shows this instead of
    // its success; `okCallback` runs on `parent` when the alert is closed.
    void showSaveFailedAlert(engine::Layer* parent, const std::string& what,
                             AlertCallback okCallback = nullptr);

    // DataStartUp: once per process before the first menu.
    void initData();

    // PlatformServices.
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

    // ServerClient: each request returns at once; its response handler runs later on the
    // game thread.
    void requestAddUser();
    void resposeAddUser(engine::HttpClient* client, engine::HttpResponse* response);
    void requestPushPresentCheck();
    void responsePushPresentCheck(engine::HttpClient* client, engine::HttpResponse* response);
    void requestAppToApp();
    void responseAppToApp(engine::HttpClient* client, engine::HttpResponse* response);
    void requestPushPresentGet();
    void responsePushPresentGet(engine::HttpClient* client, engine::HttpResponse* response);
    void requestSendIdResult(const char* userId);
    void responseSendIdResult(engine::HttpClient* client, engine::HttpResponse* response);
    void requestPresentResult(const char* presentId);
    void responsePresentResult(engine::HttpClient* client, engine::HttpResponse* response);
    void retryClaims();
    void requestImage(const char* url, const char* path);
    void responseImage(engine::HttpClient* client, engine::HttpResponse* response);

    // TextUtilities.
    static std::string urlEncode(const std::string& text);
    const char* getCurrentLanguageStr();
    engine::String* escapeConvert(engine::String* text);

    // Progression.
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
