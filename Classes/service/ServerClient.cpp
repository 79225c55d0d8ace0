#include "service/ServerClient.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <utility>

#include "data/AppToApp.h"
#include "data/AppToAppManager.h"
#include "data/ClaimBook.h"
#include "data/GameModel.h"
#include "data/Present.h"
#include "data/PresentManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/String.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageHeader.h"
#include "engine/platform/SettingsStore.h"
#include "kit/DatabaseTransaction.h"
#include "kit/TextUtilities.h"
#include "kit/ZelkJSON.h"
#include "kit/ZelkNetworking.h"
#include "menu/InputLayer.h"
#include "menu/SettingTeasureLayer.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

// The face of the list rows the icons stand on (Box_MessageBtn's cream at its middle).
constexpr uint8_t kRowColour[3] = {255, 243, 214};

engine::Image composedOnRow(const engine::Image& icon) {
    std::vector<uint8_t> pixels = icon.getPixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<uint8_t>(
                (pixels[i + c] * alpha + kRowColour[c] * (255 - alpha) + 127) / 255);
        pixels[i + 3] = 255;
    }
    return engine::Image(icon.getWidth(), icon.getHeight(), std::move(pixels));
}

using Kind = ZelkJSON::Kind;

constexpr std::size_t kMaxUserIdLength = 32;
constexpr std::size_t kMaxIconNameLength = 64;
constexpr int kMaxIconSide = 1024;
// What the server pays for an invitation. Its grant names the amount; this is paid when
// that answer was lost and a later send is told the invitation was entered already.
constexpr int64_t kLostInvitationJewels = 10;

const char* errorTextOf(engine::HttpResponse* response) {
    if (!response)
        return "not sent";
    if (!response->isSucceeded())
        return response->getErrorText().c_str();
    return "unexpected body";
}

// A request an offline game never sent is no error worth a line on the terminal.
void logError(const char* handler, engine::HttpResponse* response) {
    if (!response)
        engine::logDebug("%s error : %s", handler, errorTextOf(response));
    else
        engine::log("%s error : %s", handler, errorTextOf(response));
}

// The body as JSON, or null for no response or a body that is not a JSON object.
ZelkJSON* bodyOf(engine::HttpResponse* response) {
    if (!response)
        return nullptr;
    ZelkJSON* body = ZelkJSON::createWithResponse(response);
    return body->is(Kind::Object) ? body : nullptr;
}

// The "content" object of a response with status 200; null for anything else, so an error
// body under 200 or a "content" under another status never counts as a grant.
ZelkJSON* confirmedContent(engine::HttpResponse* response) {
    if (!response || !response->isSucceeded())
        return nullptr;
    ZelkJSON* body = bodyOf(response);
    return body && body->has("content", Kind::Object) ? body->getJSON("content") : nullptr;
}

// The "present" object of the content, when it holds a member of that kind.
ZelkJSON* presentWith(ZelkJSON* content, const char* name, Kind kind) {
    ZelkJSON* present = content ? content->getJSON("present") : nullptr;
    return present && present->has(name, kind) ? present : nullptr;
}

const char* localizedKey(const char* key, const char* japaneseKey) {
    return engine::Device::isJapanese() ? japaneseKey : key;
}

// The server's error message in the device's language, "" when there is none.
std::string errorMessageOf(engine::HttpResponse* response) {
    ZelkJSON* body = bodyOf(response);
    if (!body)
        return {};
    return body->getString(localizedKey("error_message", "error_message_ja"))->getString();
}

// The server said no to this request in so many words: a client-error status with a message.
// Authentication and throttling statuses say nothing about the request itself.
bool isExplicitRefusal(engine::HttpResponse* response) {
    if (!response)
        return false;
    long code = response->getResponseCode();
    if (code < 400 || code > 499 || code == 401 || code == 403 || code == 408 || code == 429)
        return false;
    ZelkJSON* body = bodyOf(response);
    return body && (body->has("error_message", Kind::String) ||
                    body->has("error_message_ja", Kind::String));
}

// The server says this installation has this reward already: for a claim it sent, the
// grant whose answer was lost.
bool isAlreadyGranted(engine::HttpResponse* response) {
    if (!isExplicitRefusal(response))
        return false;
    std::string message = bodyOf(response)->getString("error_message")->getString();
    for (const char* phrase : {"already received", "already been received", "already been entered"})
        if (message.find(phrase) != std::string::npos)
            return true;
    return false;
}

// What the player is told about an answer that settled nothing: the server's own message
// (as it stands for a client error), or whether the request may still have been carried out.
std::string unsettledMessage(engine::HttpResponse* response) {
    long code = response ? response->getResponseCode() : 0;
    std::string message = errorMessageOf(response);
    if ((code >= 400 && code <= 499) || !message.empty())
        return message;
    bool sent = response && response->wasSent();
    return LocalizedString(sent ? "SERVER_ALERT_TIMEOUT" : "SERVER_ALERT_OFFLINE", "");
}

// The page that waits, or the game's top layer when none does.
engine::Layer* alertParent(engine::Layer* page) {
    return page ? page
                : dynamic_cast<engine::Layer*>(GameController::sharedInstance()->getRunningScene());
}

void saveFailed(engine::Layer* page, const char* what, AlertCallback okCallback = nullptr) {
    GameController::sharedInstance()->showSaveFailedAlert(alertParent(page), what, okCallback);
}

std::string claimName(const std::string& kind, const std::string& key) {
    return kind + ":" + key;
}

ZelkJSON* arrayMember(ZelkJSON* content, const char* name) {
    return content && content->has(name, Kind::Array) ? content->getJSON(name) : nullptr;
}

engine::Dictionary* parameters(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    engine::Dictionary* params = engine::Dictionary::create();
    for (const auto& [key, value] : pairs)
        params->setObject(engine::String::create(value), key);
    return params;
}

}  // namespace

ServerClient* ServerClient::instance() {
    // Keeps the creating reference: the client lives until the process ends.
    static ServerClient* client = new ServerClient();
    return client;
}

bool ServerClient::isValidUserId(const std::string& userId) {
    if (userId.empty() || userId.size() > kMaxUserIdLength)
        return false;
    for (unsigned char c : userId) {
        bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '_')
            return false;
    }
    return true;
}

bool ServerClient::isSafeIconName(const std::string& appName) {
    if (appName.empty() || appName.size() > kMaxIconNameLength)
        return false;
    if (appName.find("..") != std::string::npos)
        return false;
    for (unsigned char c : appName) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

std::string ServerClient::appToAppIconPath(const std::string& appName) {
    if (!isSafeIconName(appName))
        return {};
    // Absolute, so the picture is found also when the writable directory was given relative.
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(
        engine::FileUtils::instance().getWritablePath() + "AppToAppIcon_" + appName + ".png",
        error);
    return error ? std::string() : path.string();
}

void ServerClient::storeUserId(const std::string& userId) {
    if (userId.empty())
        return;
    if (!isValidUserId(userId)) {
        engine::log("GameController: the server's user_id is not a valid id; kept the stored one");
        return;
    }
    engine::SettingsStore& settings = engine::SettingsStore::instance();
    if (settings.getStringForKey("user_id") == userId)
        return;
    settings.setStringForKey("user_id", userId);
    settings.flush();
}

void ServerClient::requestAddUser() {
    engine::SettingsStore& settings = engine::SettingsStore::instance();
    if (!settings.getStringForKey("user_id").empty())
        return;
    // The player's identity may be in the damaged file kept aside: a new one would orphan it.
    if (settings.mayHaveLostValues()) {
        engine::log(
            "GameController: no user id, and a damaged settings file was kept aside; "
            "not registering a new player");
        return;
    }
    ZelkNetworking::create()->request("users/add/user", HttpRequestTypePost, nullptr, this,
                                      &ServerClient::responseAddUser);
}

void ServerClient::responseAddUser(engine::HttpClient*, engine::HttpResponse* response) {
    ZelkJSON* content = confirmedContent(response);
    if (!content || !content->has("user_id", Kind::String)) {
        logError("resposeAddUser", response);
        return;
    }
    if (engine::SettingsStore::instance().getStringForKey("user_id").empty())
        storeUserId(content->getString("user_id")->getString());
}

void ServerClient::requestPushPresentCheck() {
    ZelkNetworking::create()->request("users/present/check", HttpRequestTypePost, nullptr, this,
                                      &ServerClient::responsePushPresentCheck);
}

void ServerClient::responsePushPresentCheck(engine::HttpClient*, engine::HttpResponse* response) {
    ZelkJSON* content = confirmedContent(response);
    ZelkJSON* present = presentWith(content, "is_gettable", Kind::Bool);
    if (!present || (present->getBool("is_gettable") && !present->has("num", Kind::Number))) {
        logError("responsePushPresentCheck", response);
        return;
    }
    storeUserId(content->getString("user_id")->getString());
    if (present->getBool("is_gettable")) {
        engine::logDebug("gettable");
        GameModel::setPPValue(PlayerKeys::kPushPresent, std::max(0, present->getInt("num")));
    } else {
        engine::logDebug("not gettable");
        GameModel::setPPValue(PlayerKeys::kPushPresent, 0);
    }
}

void ServerClient::requestAppToApp() {
    ZelkNetworking::create()->request("masterdata/app2app/Android", HttpRequestTypePost, nullptr,
                                      this, &ServerClient::responseAppToApp);
}

void ServerClient::responseAppToApp(engine::HttpClient*, engine::HttpResponse* response) {
    ZelkJSON* content = confirmedContent(response);
    if (!content) {
        logError("responseAppToApp", response);
        return;
    }
    storeUserId(content->getString("user_id")->getString());

    // One transaction for the whole list: a long one is stored at once, not row by row.
    AppToAppManager::create();
    PresentManager::create();
    DatabaseTransaction transaction(GameModel::kDatabaseFileName);
    storeApps(arrayMember(content, "app2apps"));
    storePresents(arrayMember(content, "presents"));
    if (transaction.isOpen() && !transaction.commit())
        engine::log(
            "responseAppToApp: the list could not be stored; the next list brings it again");
}

void ServerClient::storeApps(ZelkJSON* apps) {
    AppToAppManager* manager = AppToAppManager::create();
    for (int i = 0; apps && i < apps->getSize(); ++i) {
        ZelkJSON* app = apps->getJSONAtIndex(i);
        if (!app->is(Kind::Object))
            continue;
        engine::String* name = app->getString("app_name");
        AppToApp* pattern = AppToApp::create();
        pattern->setName(name);
        if (manager->selectWithEntity(pattern)->count() == 0) {
            AppToApp* row = AppToApp::create();
            row->setName(name);
            row->setJaName(app->getString("app_name_ja"));
            row->setPacakgeName(app->getString("packageName"));
            row->setAppId(app->getString("app_id"));
            row->setPresentNum(app->getInt("presentNum"));
            row->setGettableFlag(1);
            manager->save(row);
        }
        std::string path = appToAppIconPath(name->getString());
        if (path.empty()) {
            engine::log("responseAppToApp: no icon for an app whose name cannot be a file name");
            continue;
        }
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            requestImage(app->getString("icon_url")->getCString(), path.c_str());
    }
}

void ServerClient::storePresents(ZelkJSON* presents) {
    PresentManager* manager = PresentManager::create();
    // The known ids read once, and plain inserts: save() reads every new row back, which
    // makes a long list quadratic.
    std::set<std::string> known;
    for (engine::Ref* object : *manager->sqlPrepare("select presentId from Present"))
        if (engine::String* id = static_cast<ZelkBaseEntity*>(object)->stringForKey("presentId"))
            known.insert(id->getString());
    for (int i = 0; presents && i < presents->getSize(); ++i) {
        ZelkJSON* present = presents->getJSONAtIndex(i);
        if (!present->is(Kind::Object))
            continue;
        // As text: ids beyond 32 bits stay distinct, and a fraction is no id at all.
        std::string id = present->getIdText("present_id");
        if (id.empty()) {
            engine::log("responseAppToApp: skipped a present whose present_id is not an id");
            continue;
        }
        if (!known.insert(id).second)
            continue;
        manager->sqlExecWithValues(
            "insert into Present (presentId, presentStr, presentStrJa, presentGettableFlag, "
            "presentNum, presentType) values (?, ?, ?, 1, ?, ?)",
            {id,
             TextUtilities::typographicApostrophes(present->getString("present_name"))->getString(),
             present->getString("present_name_ja")->getString(),
             std::to_string(present->getInt("present_num")),
             std::to_string(present->getInt("present_type"))});
    }
}

bool ServerClient::sendClaim(const std::string& kind, const std::string& key) {
    ZelkNetworking* networking = ZelkNetworking::create();
    if (!networking->isOnline()) {
        // Answered next frame, as any request is, with the claim it is about.
        engine::MainThreadQueue::instance().post([this, kind, key] { claimNotSent(kind, key); });
        return false;
    }
    if (claimsInFlight_.count(claimName(kind, key)) != 0)
        return false;
    // Counted before it goes out: a later refusal as "already received" then tells a lost
    // grant of this installation from a grant made to another send.
    if (!ClaimBook::noteSend(kind, key)) {
        engine::log("GameController: the %s claim could not be counted; it is not sent",
                    kind.c_str());
        return false;
    }
    claimsInFlight_.insert(claimName(kind, key));
    networking->setTag(key);
    if (kind == ClaimBook::kPresent)
        networking->request("users/get/treasure_present", HttpRequestTypePost,
                            parameters({{"present_id", key}}), this,
                            &ServerClient::responsePresentResult);
    else if (kind == ClaimBook::kPushPresent)
        networking->request("users/present/get", HttpRequestTypePost, nullptr, this,
                            &ServerClient::responsePushPresentGet);
    else
        networking->request("users/invitation/input/user_id", HttpRequestTypePost,
                            parameters({{"to_user_id", key}}), this,
                            &ServerClient::responseSendIdResult);
    return true;
}

// The claim's answer arrived (or its sending ended): another send of it may go out.
std::string ServerClient::claimAnswered(const std::string& kind, engine::HttpResponse* response) {
    std::string key = response ? response->getHttpRequest()->getTag() : std::string();
    if (response)
        claimsInFlight_.erase(claimName(kind, key));
    return key;
}

void ServerClient::claimNotSent(const std::string& kind, const std::string& key) {
    engine::log("GameController: offline, the %s claim was not sent", kind.c_str());
    SettingTeasureLayer* page = SettingTeasureLayer::running();
    if (!page)
        return;
    const std::string message = LocalizedString("SERVER_ALERT_OFFLINE", "");
    if (kind == ClaimBook::kInvitation) {
        if (auto* input = dynamic_cast<InputLayer*>(page->getModalLayer()))
            input->sendIdResult(false, 0, engine::String::create(message));
    } else if (kind == ClaimBook::kPushPresent || page->getPressPresentId() == key) {
        page->claimUnsettled(message);
    }
}

void ServerClient::retryClaims() {
    for (const ClaimBook::Claim& claim : ClaimBook::openClaims())
        if (sendClaim(claim.kind, claim.key))
            engine::log("GameController: sent the %s claim again", claim.kind.c_str());
}

void ServerClient::requestPushPresentGet() {
    // Recorded with the amount announced now; a claim already open keeps its own.
    if (!ClaimBook::open(ClaimBook::kPushPresent, "",
                         GameModel::getPPValue(PlayerKeys::kPushPresent))) {
        saveFailed(SettingTeasureLayer::running(), "the present claim",
                   alertCallback(&SettingTeasureLayer::installBtn));
        return;
    }
    sendClaim(ClaimBook::kPushPresent, "");
}

void ServerClient::responsePushPresentGet(engine::HttpClient*, engine::HttpResponse* response) {
    std::string key = claimAnswered(ClaimBook::kPushPresent, response);
    std::optional<ClaimBook::Claim> claim = ClaimBook::find(ClaimBook::kPushPresent, key);
    SettingTeasureLayer* page = SettingTeasureLayer::running();
    if (!claim) {
        // A replayed answer, or one for a claim settled meanwhile: it pays nothing.
        engine::log("responsePushPresentGet: no claim waits for this answer");
        return;
    }
    ZelkJSON* content = confirmedContent(response);
    ZelkJSON* present = presentWith(content, "is_gettable", Kind::Bool);
    if (!present) {
        logError("responsePushPresentGet", response);
        if (page)
            page->claimUnsettled(unsettledMessage(response));
        return;
    }
    storeUserId(content->getString("user_id")->getString());
    // Not gettable at a later send: an earlier one, whose answer was lost, received it.
    bool granted = present->getBool("is_gettable") || claim->sends > 1;
    if (!granted) {
        GameModel::giveUpClaim(ClaimBook::kPushPresent, key);
        if (page)
            page->pushPresentGet(false);
        return;
    }
    if (!GameModel::payPushPresent()) {
        saveFailed(page, "the present", alertCallback(&SettingTeasureLayer::installBtn));
        return;
    }
    if (page)
        page->pushPresentGet(true);
}

// The entry that waits says so and closes; with none open, the alert goes over the menu.
void ServerClient::invitationNotStored(const char* what) {
    SettingTeasureLayer* page = SettingTeasureLayer::running();
    auto* input = page ? dynamic_cast<InputLayer*>(page->getModalLayer()) : nullptr;
    if (!input) {
        saveFailed(nullptr, what);
        return;
    }
    engine::log("%s could not be saved", what);
    input->sendIdResult(false, 0, engine::String::create(LocalizedString("ALERT_SAVE_FAILED", "")));
}

void ServerClient::requestSendIdResult(const char* userId) {
    std::string inviter = userId ? userId : "";
    if (!ClaimBook::open(ClaimBook::kInvitation, inviter, 0)) {
        invitationNotStored("the invitation claim");
        return;
    }
    sendClaim(ClaimBook::kInvitation, inviter);
}

void ServerClient::responseSendIdResult(engine::HttpClient*, engine::HttpResponse* response) {
    std::string key = claimAnswered(ClaimBook::kInvitation, response);
    ZelkJSON* present = presentWith(confirmedContent(response), "present_Num", Kind::Number);
    InputLayer* input = nullptr;
    if (SettingTeasureLayer* page = SettingTeasureLayer::running())
        input = dynamic_cast<InputLayer*>(page->getModalLayer());
    std::optional<ClaimBook::Claim> claim = ClaimBook::find(ClaimBook::kInvitation, key);
    bool claimed = claim.has_value();
    bool lostGrant = !present && claimed && claim->sends > 1 && isAlreadyGranted(response);
    if (!present && !lostGrant) {
        logError("responseSendIdResult", response);
        // Anything but a refusal may have been carried out: the claim goes out again.
        if (isExplicitRefusal(response))
            GameModel::giveUpClaim(ClaimBook::kInvitation, key);
        std::string message =
            isExplicitRefusal(response) ? errorMessageOf(response) : unsettledMessage(response);
        if (input)
            input->sendIdResult(false, 0, engine::String::create(message));
        return;
    }
    if (!claimed) {
        engine::log("responseSendIdResult: no claim waits for this answer");
        return;
    }
    int64_t jewels = present ? present->getInt("present_Num") : kLostInvitationJewels;
    if (!GameModel::payInvitation(jewels)) {
        invitationNotStored("the invitation reward");
        return;
    }
    engine::String* name =
        present
            ? present->getString(localizedKey("present_name", "present_name_ja"))
            : engine::String::create(LocalizedString("TREASURE_PUSH_PRESENT_ALERT_SUCCESS", ""));
    if (input)
        input->sendIdResult(true, static_cast<int>(jewels), name);
}

void ServerClient::requestPresentResult(const char* presentId) {
    std::string id = presentId ? presentId : "";
    if (!ClaimBook::open(ClaimBook::kPresent, id, GameModel::getPresentNum(id))) {
        saveFailed(SettingTeasureLayer::running(), "the present claim",
                   alertCallback(&SettingTeasureLayer::installBtn));
        return;
    }
    sendClaim(ClaimBook::kPresent, id);
}

void ServerClient::responsePresentResult(engine::HttpClient*, engine::HttpResponse* response) {
    std::string presentId = claimAnswered(ClaimBook::kPresent, response);
    SettingTeasureLayer* page = SettingTeasureLayer::running();
    // Only the page's own claim is shown; a claim sent again by itself settles quietly.
    if (page && page->getPressPresentId() != presentId)
        page = nullptr;
    std::optional<ClaimBook::Claim> claim = ClaimBook::find(ClaimBook::kPresent, presentId);
    bool granted = confirmedContent(response) != nullptr ||
                   (claim && claim->sends > 1 && isAlreadyGranted(response));
    if (granted) {
        if (!GameModel::payPresent(presentId)) {
            saveFailed(page, "the present", alertCallback(&SettingTeasureLayer::installBtn));
            return;
        }
        if (page)
            page->presentGet(true, "");
        return;
    }
    logError("responsePresentResult", response);
    if (isExplicitRefusal(response)) {
        GameModel::refusePresent(presentId);
        if (page)
            page->presentGet(false, errorMessageOf(response).c_str());
        return;
    }
    // The server may have granted it: the present stays, and the claim goes out again.
    if (page)
        page->claimUnsettled(unsettledMessage(response));
}

void ServerClient::requestImage(const char* url, const char* path) {
    std::string iconUrl = url ? url : "";
    std::string iconPath = path ? path : "";
    engine::logDebug("%s %s", iconUrl.c_str(), "requestImage");
    if (!ZelkNetworking::isAllowedUrl(iconUrl)) {
        engine::log("requestImage: an icon comes only over https (or http from this machine)");
        return;
    }
    if (!iconDownloads_.insert(iconPath).second)
        return;
    ZelkNetworking* networking = ZelkNetworking::create();
    networking->setTag(iconPath);
    networking->download(iconUrl.c_str(), this, &ServerClient::responseImage);
}

void ServerClient::responseImage(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || !response->isSucceeded()) {
        logError("responseImage", response);
        if (response)
            iconDownloads_.erase(response->getHttpRequest()->getTag());
        return;
    }
    std::string path = response->getHttpRequest()->getTag();
    iconDownloads_.erase(path);
    engine::logDebug("%s downLoad!!", path.c_str());
    const std::vector<char>& body = response->getResponseData();
    // The size its header declares, before a pixel is made: a huge picture is never decoded.
    std::optional<engine::ImageHeader> header = engine::ImageHeader::read(body.data(), body.size());
    if (!header) {
        engine::log("responseImage: %s is not a PNG or JPEG picture", path.c_str());
        return;
    }
    if (header->width > kMaxIconSide || header->height > kMaxIconSide) {
        engine::log("responseImage: %s is %d x %d, larger than an icon may be", path.c_str(),
                    header->width, header->height);
        return;
    }
    engine::Image image = engine::Image::decodeData(body.data(), body.size(), path);
    if (image.isEmpty())
        return;
    if (image.getWidth() > kMaxIconSide || image.getHeight() > kMaxIconSide) {
        engine::log("responseImage: %s is %d x %d, larger than an icon may be", path.c_str(),
                    image.getWidth(), image.getHeight());
        return;
    }
    // Kept without alpha: what was transparent takes the row's colour, not black.
    composedOnRow(image).savePng(path, engine::Image::Alpha::Drop);
}
