#pragma once

#include <set>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class ZelkJSON;

// The game server's requests and what the game stores and shows of their answers. Made on
// the first instance() call and never destroyed; it is the target every answer comes back to.
// Each request returns at once; its response handler runs later on the game thread. A reward
// is credited by its handler when the server confirms it, also when the page that asked has
// gone, and the page, if still shown, tells the player.
class ServerClient : public engine::Ref {
  public:
    static ServerClient* instance();

    // Registration, unless a user id is stored.
    void requestAddUser();
    void responseAddUser(engine::HttpClient* client, engine::HttpResponse* response);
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

  private:
    ServerClient() = default;

    void storeUserId(const std::string& userId);
    void storeApps(ZelkJSON* apps);
    void storePresents(ZelkJSON* presents);
    // Sends the open claim unless it is in flight already; false when nothing was sent.
    bool sendClaim(const std::string& kind, const std::string& key);
    std::string claimAnswered(const std::string& kind, engine::HttpResponse* response);
    void claimNotSent(const std::string& kind, const std::string& key);
    void invitationNotStored(const char* what);

    // Icon paths whose download is under way, so two lists fetch an icon once.
    std::set<std::string> iconDownloads_;
    // "kind:key" of the claims whose answer has not arrived, so a claim is never sent twice
    // at once.
    std::set<std::string> claimsInFlight_;
};
