/*
 * Sends the game's server requests and applies the answers to stored data. A request member names
 * a handler, which runs when the answer arrives, checks that the status and JSON have the expected
 * shape, and only then stores an id, adds rows or pays a present. Payment does not depend on the
 * settings page; the page is looked up when the answer comes and told the outcome if it is still
 * running. Icon downloads are tracked by file path in iconDownloads_, and the request's tag
 * carries that path, or a present's id, over to the handler.
 */
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "AppToApp.h"
#include "AppToAppManager.h"
#include "GameController.h"
#include "GameModel.h"
#include "InputLayer.h"
#include "Present.h"
#include "PresentManager.h"
#include "SettingTeasureLayer.h"
#include "ZelkJSON.h"
#include "ZelkNetworking.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/SettingsStore.h"

namespace {

// The face of the list rows the icons stand on (Box_MessageBtn's cream at its middle).
constexpr uint8_t kRowColour[3] = {255, 243, 214};

// Flattens an icon onto the row colour, working on a copy of its pixels with four bytes each,
// alpha last. The result is fully opaque, which is why responseImage can drop the alpha channel
// when saving.
engine::Image composedOnRow(const engine::Image& icon) {
    std::vector<uint8_t> pixels = icon.getPixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        // Weighted mean of icon and row colour; adding 127 rounds to the nearest value. A channel
        // of 100 with alpha 128 over 255 gives (12800 + 32385 + 127) / 255 = 177. Alpha 0 gives
        // the row colour, alpha 255 the icon's own.
        for (size_t c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<uint8_t>(
                (pixels[i + c] * alpha + kRowColour[c] * (255 - alpha) + 127) / 255);
        pixels[i + 3] = 255;
    }
    return engine::Image(icon.getWidth(), icon.getHeight(), std::move(pixels));
}

using Kind = ZelkJSON::Kind;

// Both length limits count bytes, not characters, and the limit itself still passes.
constexpr std::size_t kMaxUserIdLength = 32;
constexpr std::size_t kMaxIconNameLength = 64;
constexpr int kMaxIconSide = 1024;

const char* errorTextOf(engine::HttpResponse* response) {
    if (!response)
        return "not sent";
    if (!response->isSucceeded())
        return response->getErrorText().c_str();
    // Handlers ask for this text after turning a response down, so a successful status here means
    // the body was not what they needed.
    return "unexpected body";
}

void logError(const char* handler, engine::HttpResponse* response) {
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
    // These four are left out of the 4xx range, so a 404 with a message is a refusal while a 429
    // or a 500 with one is not.
    if (code < 400 || code > 499 || code == 401 || code == 403 || code == 408 || code == 429)
        return false;
    ZelkJSON* body = bodyOf(response);
    return body && (body->has("error_message", Kind::String) ||
                    body->has("error_message_ja", Kind::String));
}

ZelkJSON* arrayMember(ZelkJSON* content, const char* name) {
    // Null for a missing member or one of another kind, which lets the loops over it simply not
    // run.
    return content && content->has(name, Kind::Array) ? content->getJSON(name) : nullptr;
}

engine::Dictionary* parameters(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    engine::Dictionary* params = engine::Dictionary::create();
    for (const auto& [key, value] : pairs)
        params->setObject(engine::String::create(value), key);
    return params;
}

}  // namespace

// Accepts 1 to 32 bytes of ASCII letters, digits, hyphen and underscore. The ranges are written
// out so that the locale has no say, and bytes above 0x7f fail.
bool GameController::isValidUserId(const std::string& userId) {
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

// The name becomes part of a file name, so separators, control characters and any ".." are refused
// to keep the path inside the writable directory; even "a..b" fails.
bool GameController::isSafeIconName(const std::string& appName) {
    if (appName.empty() || appName.size() > kMaxIconNameLength)
        return false;
    if (appName.find("..") != std::string::npos)
        return false;
    for (unsigned char c : appName) {
        // With an unsigned char, UTF-8 bytes from 0x80 up pass this test; a signed one would make
        // them negative and refuse them.
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

std::string GameController::appToAppIconPath(const std::string& appName) {
    if (!isSafeIconName(appName))
        return {};
    // Absolute, so the picture is found also when the writable directory was given relative.
    std::error_code error;
    // This overload reports failure through the error code instead of throwing, and the caller
    // then gets an empty path.
    std::filesystem::path path = std::filesystem::absolute(
        engine::FileUtils::instance().getWritablePath() + "AppToAppIcon_" + appName + ".png",
        error);
    return error ? std::string() : path.string();
}

// An empty or invalid id leaves the stored one untouched. A valid one replaces it, even when
// another is already stored.
void GameController::storeUserId(const std::string& userId) {
    if (userId.empty())
        return;
    if (!isValidUserId(userId)) {
        engine::log("GameController: the server's user_id is not a valid id; kept the stored one");
        return;
    }
    engine::SettingsStore& settings = engine::SettingsStore::instance();
    // An unchanged id costs no write, which matters because several handlers pass the id along
    // with each answer.
    if (settings.getStringForKey("user_id") == userId)
        return;
    settings.setStringForKey("user_id", userId);
    settings.flush();
}

void GameController::requestAddUser() {
    // Only an installation without a stored id asks for one.
    if (!engine::SettingsStore::instance().getStringForKey("user_id").empty())
        return;
    ZelkNetworking::create()->request("users/add/user", HttpRequestTypePost, nullptr, this,
                                      &GameController::resposeAddUser);
}

void GameController::resposeAddUser(engine::HttpClient*, engine::HttpResponse* response) {
    ZelkJSON* content = confirmedContent(response);
    if (!content || !content->has("user_id", Kind::String)) {
        logError("resposeAddUser", response);
        return;
    }
    // Checked again because another answer may have stored an id since the request went out; that
    // one is kept.
    if (engine::SettingsStore::instance().getStringForKey("user_id").empty())
        storeUserId(content->getString("user_id")->getString());
}

void GameController::requestPushPresentCheck() {
    ZelkNetworking::create()->request("users/present/check", HttpRequestTypePost, nullptr, this,
                                      &GameController::responsePushPresentCheck);
}

void GameController::responsePushPresentCheck(engine::HttpClient*, engine::HttpResponse* response) {
    ZelkJSON* content = confirmedContent(response);
    ZelkJSON* present = presentWith(content, "is_gettable", Kind::Bool);
    // The count is required only when something can be fetched. A rejected answer leaves the
    // earlier "PushPresent" value in place.
    if (!present || (present->getBool("is_gettable") && !present->has("num", Kind::Number))) {
        logError("responsePushPresentCheck", response);
        return;
    }
    storeUserId(content->getString("user_id")->getString());
    if (present->getBool("is_gettable")) {
        engine::log("gettable");
        // A negative count is stored as 0.
        GameModel::setPPValue("PushPresent", std::max(0, present->getInt("num")));
    } else {
        engine::log("not gettable");
        GameModel::setPPValue("PushPresent", 0);
    }
}

void GameController::requestAppToApp() {
    ZelkNetworking::create()->request("masterdata/app2app/Android", HttpRequestTypePost, nullptr,
                                      this, &GameController::responseAppToApp);
}

void GameController::responseAppToApp(engine::HttpClient*, engine::HttpResponse* response) {
    ZelkJSON* content = confirmedContent(response);
    if (!content) {
        logError("responseAppToApp", response);
        return;
    }
    storeUserId(content->getString("user_id")->getString());

    ZelkJSON* apps = arrayMember(content, "app2apps");
    for (int i = 0; apps && i < apps->getSize(); ++i) {
        ZelkJSON* app = apps->getJSONAtIndex(i);
        if (!app->is(Kind::Object))
            continue;
        engine::String* name = app->getString("app_name");
        AppToAppManager* manager = AppToAppManager::create();
        AppToApp* pattern = AppToApp::create();
        pattern->setName(name);
        // The pattern row carries just the name and serves as the search key. A known app is not
        // updated, so its row and its gettable flag survive repeated lists.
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
        // Runs for known apps too, so an icon that is missing after a failed download is asked for
        // again with the next list.
        std::string path = appToAppIconPath(name->getString());
        if (path.empty()) {
            engine::log("responseAppToApp: no icon for an app whose name cannot be a file name");
            continue;
        }
        std::error_code error;
        // If the check itself fails, exists() returns false and the icon is requested.
        if (!std::filesystem::exists(path, error))
            requestImage(app->getString("icon_url")->getCString(), path.c_str());
    }

    ZelkJSON* presents = arrayMember(content, "presents");
    for (int i = 0; presents && i < presents->getSize(); ++i) {
        ZelkJSON* present = presents->getJSONAtIndex(i);
        if (!present->is(Kind::Object))
            continue;
        // The id arrives as a number but is stored and searched as text, so 12 becomes "12".
        engine::String* presentId =
            engine::String::createWithFormat("%d", present->getInt("present_id"));
        PresentManager* manager = PresentManager::create();
        Present* pattern = Present::create();
        pattern->setPresentId(presentId);
        // A present already stored is skipped whole, so its flag is not set back to 1 by a later
        // list.
        if (manager->selectWithEntity(pattern)->count() != 0)
            continue;
        Present* row = Present::create();
        row->setPresentId(presentId);
        // Only this name has its apostrophes converted; the Japanese one is stored as received.
        row->setPresentStr(escapeConvert(present->getString("present_name")));
        row->setPresentStrJa(present->getString("present_name_ja"));
        row->setPresentGettableFlag(1);
        row->setPresentNum(present->getInt("present_num"));
        row->setPresentType(present->getInt("present_type"));
        manager->save(row);
    }
}

void GameController::requestPushPresentGet() {
    ZelkNetworking::create()->request("users/present/get", HttpRequestTypePost, nullptr, this,
                                      &GameController::responsePushPresentGet);
}

void GameController::responsePushPresentGet(engine::HttpClient*, engine::HttpResponse* response) {
    ZelkJSON* content = confirmedContent(response);
    ZelkJSON* present = presentWith(content, "is_gettable", Kind::Bool);
    // A missing or malformed answer counts as not gettable, so nothing is paid for it.
    bool gettable = present && present->getBool("is_gettable");
    if (present)
        storeUserId(content->getString("user_id")->getString());
    else
        logError("responsePushPresentGet", response);
    // Paid before the page is told, and also when no page is open.
    if (gettable)
        GameModel::payPushPresent();
    if (SettingTeasureLayer* page = SettingTeasureLayer::running())
        page->pushPresentGet(gettable);
}

void GameController::requestSendIdResult(const char* userId) {
    // A null id is sent as an empty string, because building a std::string from null is undefined.
    ZelkNetworking::create()->request("users/invitation/input/user_id", HttpRequestTypePost,
                                      parameters({{"to_user_id", userId ? userId : ""}}), this,
                                      &GameController::responseSendIdResult);
}

void GameController::responseSendIdResult(engine::HttpClient*, engine::HttpResponse* response) {
    ZelkJSON* present = presentWith(confirmedContent(response), "present_Num", Kind::Number);
    InputLayer* input = nullptr;
    // The player may have closed the page or its dialog by now. The cast gives null for no modal
    // layer or one of another type, and the input layer is then left out.
    if (SettingTeasureLayer* page = SettingTeasureLayer::running())
        input = dynamic_cast<InputLayer*>(page->getModalLayer());
    if (!present) {
        logError("responseSendIdResult", response);
        if (input)
            input->sendIdResult(false, 0, engine::String::create(errorMessageOf(response)));
        return;
    }
    int jewels = present->getInt("present_Num");
    // The amount comes from the answer, and it is paid whether or not the input layer is there to
    // show it.
    GameModel::payInvitation(jewels);
    if (input)
        input->sendIdResult(true, jewels,
                            present->getString(localizedKey("present_name", "present_name_ja")));
}

void GameController::requestPresentResult(const char* presentId) {
    ZelkNetworking* networking = ZelkNetworking::create();
    std::string id = presentId ? presentId : "";
    // The tag brings the id back with the response, since the answer's handler gets no other hint
    // of which present was asked for.
    networking->setTag(id);
    networking->request("users/get/treasure_present", HttpRequestTypePost,
                        parameters({{"present_id", id}}), this,
                        &GameController::responsePresentResult);
}

void GameController::responsePresentResult(engine::HttpClient*, engine::HttpResponse* response) {
    // The request is gone only for a response that was never sent; nothing to settle then.
    std::string presentId = response ? response->getHttpRequest()->getTag() : std::string();
    bool granted = confirmedContent(response) != nullptr;
    if (granted) {
        GameModel::payPresent(presentId);
    } else {
        logError("responsePresentResult", response);
        // Only a clear no from the server sets the flag here. After a timeout or a 500 the present
        // stays as it was, because the outcome is unknown.
        if (isExplicitRefusal(response))
            GameModel::setPresentFlag(presentId);
    }
    if (SettingTeasureLayer* page = SettingTeasureLayer::running())
        page->presentGet(granted, granted ? "" : errorMessageOf(response).c_str());
}

void GameController::requestImage(const char* url, const char* path) {
    std::string iconUrl = url ? url : "";
    std::string iconPath = path ? path : "";
    engine::log("%s %s", iconUrl.c_str(), "requestImage");
    // Tested before the path is recorded, so a refused address leaves no entry that would block a
    // later request.
    if (!ZelkNetworking::isAllowedUrl(iconUrl)) {
        engine::log("requestImage: an icon comes only over https (or http from this machine)");
        return;
    }
    // insert() reports false when this path is already being downloaded, and the second request is
    // dropped.
    if (!iconDownloads_.insert(iconPath).second)
        return;
    ZelkNetworking* networking = ZelkNetworking::create();
    networking->setTag(iconPath);
    networking->download(iconUrl.c_str(), this, &GameController::responseImage);
}

void GameController::responseImage(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || !response->isSucceeded()) {
        logError("responseImage", response);
        if (response)
            iconDownloads_.erase(response->getHttpRequest()->getTag());
        return;
    }
    std::string path = response->getHttpRequest()->getTag();
    // Cleared before decoding, so a body that is no picture does not block another try.
    iconDownloads_.erase(path);
    engine::log("%s downLoad!!", path.c_str());
    const std::vector<char>& body = response->getResponseData();
    engine::Image image = engine::Image::decodeData(body.data(), body.size(), path);
    if (image.isEmpty())
        return;
    // A side of 1024 still passes, 1025 does not. Nothing is saved then, so the file stays
    // missing.
    if (image.getWidth() > kMaxIconSide || image.getHeight() > kMaxIconSide) {
        engine::log("responseImage: %s is %d x %d, larger than an icon may be", path.c_str(),
                    image.getWidth(), image.getHeight());
        return;
    }
    // Kept without alpha: what was transparent takes the row's colour, not black.
    composedOnRow(image).savePng(path, engine::Image::Alpha::Drop);
}
