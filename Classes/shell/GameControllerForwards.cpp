/*
 * Gives callers one object for alerts, start-up, platform features, server requests, text handling
 * and level formulas, while separate services do the work. Control passes straight through: a
 * member calls its service with the arguments it was given and hands back any result. The install
 * check is the exception, as it first turns the app's name into a package name through GameModel.
 * Nothing here reads or changes the controller's own fields, so state and error handling belong to
 * the services. Server calls go through the object from ServerClient::instance(), the others
 * through static functions.
 */
#include "shell/GameController.h"

#include "data/GameModel.h"
#include "data/Progression.h"
#include "kit/Alerts.h"
#include "kit/PlatformServices.h"
#include "kit/TextUtilities.h"
#include "service/DataStartUp.h"
#include "service/ServerClient.h"

// Every member below hands its call to the service that does the work.

void GameController::showAlert(AlertCallback okCallback, AlertCallback cancelCallback,
                               engine::Layer* parent, const std::string& text, alertType type) {
    // Both call-backs keep their order here, OK before cancel, while the public signature puts
    // them ahead of the parent as well.
    Alerts::show(okCallback, cancelCallback, parent, text, type);
}

void GameController::initData() {
    // Nothing here guards against a second call, so the once-per-process rule is the caller's to
    // keep.
    DataStartUp::run();
}

void GameController::openUrl(const std::string& url) {
    PlatformServices::openUrl(url);
}

void GameController::openAppStore(const std::string& packageId) {
    PlatformServices::openAppStore(packageId);
}

bool GameController::isInsalled(const std::string& appName) {
    // The platform side knows apps by package name, so the AppToApp name is translated first and
    // the lookup's result goes on unchecked.
    return PlatformServices::isPackageInstalled(GameModel::getAppPackageName(appName));
}

void GameController::showInterstitial(bool fromSettings) {
    PlatformServices::showInterstitial(fromSettings);
}

void GameController::showAst(float height, int hidden) {
    // The service uses another name for this: what callers know as Ast is the in-page
    // advertisement there.
    PlatformServices::showInPageAd(height, hidden);
}

void GameController::showBead() {
    // Bead is likewise the public name for the exit advertisement.
    PlatformServices::showExitAd();
}

void GameController::postScore(long long score, const std::string& boardId) {
    PlatformServices::postScore(score, boardId);
}

void GameController::showScore(const std::string& boardId) {
    PlatformServices::showScore(boardId);
}

void GameController::postTweet(const std::string& text, const std::string& url) {
    // Differs from postSNS only in the service function chosen; text and address go on in the same
    // order.
    PlatformServices::shareAsTweet(text, url);
}

void GameController::postSNS(const std::string& text, const std::string& url) {
    PlatformServices::share(text, url);
}

void GameController::trackEvent(const std::string& category, const std::string& action,
                                const std::string& label) {
    PlatformServices::trackEvent(category, action, label);
}

void GameController::trackPageView(const std::string& name) {
    PlatformServices::trackPageView(name);
}

std::string GameController::getAppVersion() {
    return PlatformServices::appVersion();
}

void GameController::postAchievement(const std::string& achievementId) {
    PlatformServices::postAchievement(achievementId);
}

void GameController::showAchievement() {
    PlatformServices::showAchievement();
}

void GameController::requestAddUser() {
    // Returns once the request is handed over; the outcome reaches the response handler, not this
    // caller.
    ServerClient::instance()->requestAddUser();
}

void GameController::resposeAddUser(engine::HttpClient* client, engine::HttpResponse* response) {
    // The public name is spelled without the n, the service's with it; callers depend on this
    // spelling, so both stay as they are.
    ServerClient::instance()->responseAddUser(client, response);
}

void GameController::requestPushPresentCheck() {
    ServerClient::instance()->requestPushPresentCheck();
}

void GameController::responsePushPresentCheck(engine::HttpClient* client,
                                              engine::HttpResponse* response) {
    ServerClient::instance()->responsePushPresentCheck(client, response);
}

void GameController::requestAppToApp() {
    ServerClient::instance()->requestAppToApp();
}

void GameController::responseAppToApp(engine::HttpClient* client, engine::HttpResponse* response) {
    ServerClient::instance()->responseAppToApp(client, response);
}

void GameController::requestPushPresentGet() {
    ServerClient::instance()->requestPushPresentGet();
}

void GameController::responsePushPresentGet(engine::HttpClient* client,
                                            engine::HttpResponse* response) {
    ServerClient::instance()->responsePushPresentGet(client, response);
}

void GameController::requestSendIdResult(const char* userId) {
    // The raw pointer is passed on as it is, without a null check at this level.
    ServerClient::instance()->requestSendIdResult(userId);
}

void GameController::responseSendIdResult(engine::HttpClient* client,
                                          engine::HttpResponse* response) {
    ServerClient::instance()->responseSendIdResult(client, response);
}

void GameController::requestPresentResult(const char* presentId) {
    ServerClient::instance()->requestPresentResult(presentId);
}

void GameController::responsePresentResult(engine::HttpClient* client,
                                           engine::HttpResponse* response) {
    ServerClient::instance()->responsePresentResult(client, response);
}

void GameController::retryClaims() {
    // Has no response handler of its own among these forwards, unlike the request members around
    // it.
    ServerClient::instance()->retryClaims();
}

void GameController::requestImage(const char* url, const char* path) {
    // The address comes first and the target path second; both are plain C strings, so swapping
    // them would still compile.
    ServerClient::instance()->requestImage(url, path);
}

void GameController::responseImage(engine::HttpClient* client, engine::HttpResponse* response) {
    ServerClient::instance()->responseImage(client, response);
}

std::string GameController::urlEncode(const std::string& text) {
    // Static in the class, so it can be called without creating the controller and setting off its
    // start-up work.
    return TextUtilities::urlEncode(text);
}

const char* GameController::getCurrentLanguageStr() {
    // Hands out the service's own pointer without copying it, so the caller must not free it.
    return TextUtilities::webLanguageCode();
}

engine::String* GameController::escapeConvert(engine::String* text) {
    // The conversion concerns apostrophes only, which is narrower than the public name suggests.
    return TextUtilities::typographicApostrophes(text);
}

int64_t GameController::times(int64_t level) {
    // From here on the level goes to Progression unchanged, with no range check, so one set of
    // formulas answers for the whole class.
    return Progression::times(level);
}

int64_t GameController::goldWeakAtack(int64_t level) {
    return Progression::goldWeakAtack(level);
}

int64_t GameController::goldNormalAtack(int64_t level) {
    return Progression::goldNormalAtack(level);
}

int64_t GameController::goldStrongAtack(int64_t level) {
    return Progression::goldStrongAtack(level);
}

int64_t GameController::goldHpCure(int64_t level) {
    return Progression::goldHpCure(level);
}

int64_t GameController::goldGetGold(int64_t level) {
    return Progression::goldGetGold(level);
}

int64_t GameController::pointNextLevelExp(int64_t level) {
    return Progression::pointNextLevelExp(level);
}

int64_t GameController::pointHp(int64_t level) {
    return Progression::pointHp(level);
}

int64_t GameController::pointWeakAtack(int64_t level) {
    return Progression::pointWeakAtack(level);
}

int64_t GameController::pointNormalAtack(int64_t level) {
    return Progression::pointNormalAtack(level);
}

int64_t GameController::pointStrongAtack(int64_t level) {
    return Progression::pointStrongAtack(level);
}

int64_t GameController::pointHpCure(int64_t level) {
    return Progression::pointHpCure(level);
}

int64_t GameController::pointGetGold(int64_t level) {
    return Progression::pointGetGold(level);
}

int GameController::abilityPercent(int level) {
    // The two ability formulas take and return int, while the gold and point formulas use int64_t.
    return Progression::abilityPercent(level);
}

int GameController::abilityPrice(int level) {
    return Progression::abilityPrice(level);
}
