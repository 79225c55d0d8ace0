#pragma once

#include <cstdint>
#include <set>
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
class ZelkJSON;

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

    // Tells the player over `parent` that a change could not be stored ("ALERT_SAVE_FAILED")
    // and logs one line naming `what`. Every path whose commit fails shows this instead of
    // its success; `okCallback` runs on `parent` when the alert is closed.
    void showSaveFailedAlert(engine::Layer* parent, const std::string& what,
                             AlertCallback okCallback = nullptr);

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

    // Game-server requests. Each returns at once; its response handler runs later on the
    // game thread. A reward is credited by its handler when the server confirms it, also
    // when the page that asked has gone, and the page, if still shown, tells the player.
    // Registration, unless a user id is stored.
    void requestAddUser();
    void resposeAddUser(engine::HttpClient* client, engine::HttpResponse* response);
    void requestPushPresentCheck();
    void responsePushPresentCheck(engine::HttpClient* client, engine::HttpResponse* response);
    void requestAppToApp();
    void responseAppToApp(engine::HttpClient* client, engine::HttpResponse* response);
    void requestPushPresentGet();
    void responsePushPresentGet(engine::HttpClient* client, engine::HttpResponse* response);
    // The inviter's id as the player typed it.
    void requestSendIdResult(const char* userId);
    void responseSendIdResult(engine::HttpClient* client, engine::HttpResponse* response);
    void requestPresentResult(const char* presentId);
    void responsePresentResult(engine::HttpClient* client, engine::HttpResponse* response);
    // Sends again every claim the server may have granted without the game hearing of it
    // (its answer timed out, or the game ended first); the menu does at each visit.
    void retryClaims();
    // Downloads a promoted app's icon to `path`, saved as PNG without alpha.
    void requestImage(const char* url, const char* path);
    void responseImage(engine::HttpClient* client, engine::HttpResponse* response);

    // 1 to 32 letters, digits, "-" or "_": the only user ids stored or shown.
    static bool isValidUserId(const std::string& userId);
    // An app name that may become part of an icon's file name.
    static bool isSafeIconName(const std::string& appName);
    // "%sAppToAppIcon_%s.png" of the writable directory and the app name; empty for a name
    // that is not safe.
    static std::string appToAppIconPath(const std::string& appName);

    // Text utilities.
    static std::string urlEncode(const std::string& text);
    // The device language as one of the codes the game's web page knows; "en" otherwise.
    const char* getCurrentLanguageStr();
    // A new string with every ASCII apostrophe turned into U+2019.
    engine::String* escapeConvert(engine::String* text);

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

    void storeUserId(const std::string& userId);
    void storeApps(ZelkJSON* apps);
    void storePresents(ZelkJSON* presents);
    // Sends the open claim unless it is in flight already; false when nothing was sent.
    bool sendClaim(const std::string& kind, const std::string& key);
    std::string claimAnswered(const std::string& kind, engine::HttpResponse* response);
    void claimNotSent(const std::string& kind, const std::string& key);
    void invitationNotStored(const char* what);

    PurchaseLayer* purchaseLayer_ = nullptr;
    // Icon paths whose download is under way, so two lists fetch an icon once.
    std::set<std::string> iconDownloads_;
    // "kind:key" of the claims whose answer has not arrived, so a claim is never sent twice
    // at once.
    std::set<std::string> claimsInFlight_;
};
