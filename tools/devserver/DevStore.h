#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct PushPresent {
    std::int64_t id = 0;
    std::int64_t num = 0;
};

struct InvitationReward {
    std::int64_t num = 0;
    std::string name;
    std::string nameJa;
};

struct ServerPresent {
    std::int64_t id = 0;
    std::string name;
    std::string nameJa;
    std::int64_t num = 0;
    std::int64_t type = 0;
};

struct PromotedApp {
    std::int64_t id = 0;
    std::string appName;
    std::string appNameJa;
    std::string packageName;
    std::string appId;
    std::int64_t presentNum = 0;
    // Set when the list should point somewhere other than this server's own icon.
    std::optional<std::string> iconUrl;
};

struct Icon {
    std::string bytes;
    std::string contentType;
};

enum class InvitationOutcome { Accepted, UnknownInviter, OwnId, AlreadyInvited };
enum class PresentClaim { Claimed, Unknown, AlreadyClaimed };

// The server's whole state in one SQLite file. Calls may come from any request thread; each
// runs under one lock, and every check-then-write runs in one transaction.
class DevStore {
  public:
    explicit DevStore(const std::string& path);
    ~DevStore();
    DevStore(const DevStore&) = delete;
    DevStore& operator=(const DevStore&) = delete;

    std::string addUser(const std::string& appName);
    bool hasUser(const std::string& userId);

    // The oldest push present this user has not claimed, meant for them or for everyone.
    std::optional<PushPresent> pendingPushPresent(const std::string& userId);
    std::optional<PushPresent> claimPushPresent(const std::string& userId);
    std::int64_t addPushPresent(std::int64_t num, const std::optional<std::string>& userId);

    InvitationReward invitationReward();
    void setInvitationReward(const InvitationReward& reward);
    InvitationOutcome acceptInvitation(const std::string& invitee, const std::string& inviter,
                                       InvitationReward& paid);

    // Presents the user has not claimed yet; every present when there is no user.
    std::vector<ServerPresent> presentsFor(const std::optional<std::string>& userId);
    PresentClaim claimPresent(const std::string& userId, std::int64_t presentId);
    std::int64_t addPresent(const ServerPresent& present);

    std::vector<PromotedApp> apps();
    // 0 when an app of that name exists already.
    std::int64_t addApp(const PromotedApp& app);
    // False when there is no such app.
    bool setIcon(std::int64_t appId, const Icon& icon);
    std::optional<Icon> icon(std::int64_t appId);

    void putSheet(const std::string& bookId, const std::string& sheetName,
                  const std::string& document);
    std::optional<std::string> sheet(const std::string& bookId, const std::string& sheetName);

    // Every table but the icon bytes, for the admin interface and the tests.
    nlohmann::json snapshot();

  private:
    void execute(const char* sql);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace devserver
