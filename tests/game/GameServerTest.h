#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "support/HttpLoopbackServer.h"

// The menu against a game server on loopback that answers each endpoint with the bodies the
// game reads, until a test sets another answer. The game's configuration points at it.
class GameServerTest : public MenuTest {
  protected:
    static constexpr const char* kApiKey = "K1a2b3c4d5e6f7g8h9i0K1a2b3c4d5e6f7g8h9i0K1a2b3c4d5";

    struct Answer {
        int status = 200;
        std::string body;
        // The connection ends before the body.
        bool drop = false;
        std::string contentType = "application/json";
    };
    struct Received {
        std::string path;
        std::string body;
        std::string apiKey;
    };

    void SetUp() override;
    void TearDown() override;

    // Writes the game's configuration with this base URL and reads it again.
    void configureServer(const std::string& baseUrl);
    std::string baseUrl() const { return loopback_->url("/"); }
    void answer(const std::string& path, Answer reply);
    std::vector<Received> received();
    std::vector<Received> received(const std::string& path);
    // The runner's wait-network: until every request has been answered, then one frame.
    void waitNetwork();
    // A player past the tutorial on the menu, whose start-of-visit requests are answered.
    void startRegisteredMenu(const std::string& userId = "u1");
    void openTreasure();
    // The body of a promotion list with these apps and presents (JSON arrays).
    static std::string appToAppBody(const std::string& apps, const std::string& presents);
    std::string iconUrl(const std::string& name) const;
    std::string storedUserId();
    // Taps the OK of the alert on top.
    bool tapOk() { return tapText("OK"); }

  private:
    httplib::Server server_;
    std::unique_ptr<HttpLoopbackServer> loopback_;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Received> received_;
    std::string configPath_;
};
