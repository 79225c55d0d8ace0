#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DevServer.h"
#include "game/MenuTest.h"
#include "support/DevServerClient.h"

// The game on the menu against a development server in-process on a free port, with its
// state in the test's temporary folder. The game's configuration points at the server and
// trusts its authority, so every request goes through the real HTTP client over TLS.
class DevServerGameTest : public MenuTest {
  protected:
    static constexpr const char* kApiKey = "DevKey0123456789abcdefghijklmnopqrstuvwxyzABCDEFGH";
    static constexpr const char* kAdminToken = "GameTestAdminToken";

    void SetUp() override;
    void TearDown() override;

    DevServerClient::Reply admin(const std::string& method, const std::string& path,
                                 const nlohmann::json& body = nullptr);
    // Queues a fault for the next request to `endpoint`.
    void fault(const std::string& endpoint, nlohmann::json description);
    // Another installation's user id, registered with the server.
    std::string otherUser();
    // Adds a promoted app with a PNG icon of that size; returns its id.
    std::int64_t addApp(const std::string& name, const std::string& package, int presentNum,
                        int iconWidth, int iconHeight);
    nlohmann::json serverState() { return admin("GET", "/admin/state").body; }
    // The server's log entries of the requests to `endpoint` ("users/add/user", "icons", ...).
    std::vector<nlohmann::json> requests(const std::string& endpoint) const;
    int requestsTo(const std::string& endpoint) const {
        return static_cast<int>(requests(endpoint).size());
    }

    // The runner's wait-network: until every request has been answered, then one frame.
    void waitNetwork();
    // Launches a fresh installation onto the menu and lets it register.
    void startFreshMenu();
    // A player past the tutorial on the menu with the server's answers delivered.
    void startPlayedMenu();
    void openTreasure();
    bool shows(const std::string& text);
    bool tapOk() { return tapText("OK"); }
    // Opens the invitation entry, types `id` into it and sends it.
    void sendInvitation(const std::string& id);
    std::string storedUserId();
    int64_t jewels();

    std::unique_ptr<devserver::DevServer> server;

  private:
    std::filesystem::path stateDir_;
};
