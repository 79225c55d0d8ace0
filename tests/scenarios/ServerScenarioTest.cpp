/*
 * Plays a fresh installation against a real development server running inside the test process and
 * checks that the player ends up with the server's grants and nothing else. The fixture starts the
 * server, writes a configuration pointing the game at it, and keeps an admin client for setting up
 * grants and reading the server's state. The same two starts are also played offline in a second
 * data folder, and the online result must equal that baseline plus the grants. Both sides are
 * checked: the game's database and files, and the server's record of users, claims and
 * invitations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "ScenarioTest.h"
#include "engine/platform/Image.h"
#include "support/DevServerClient.h"
#include "support/KavostaProcess.h"

namespace fs = std::filesystem;

namespace {

// The server is set up with this key, and both the game's configuration and the inviter's
// registration send it, so the three must agree.
constexpr const char* kApiKey = "ScenarioKey0123456789abcdefghijklmnopqrstuvwxyzABC";
constexpr const char* kAdminToken = "ScenarioAdminToken";

// The first start of an installation: registration, then the first visit's hint.
const char* const kFirstStart = "wait-network 10\nwait 1\ntap-text OK\nwait 0.5\n";

// The next start: the menu asks for presents and the list; the player claims the push
// present, enters the inviter's id and takes the reward of the installed promoted app.
std::string nextStart(const std::string& inviter) {
    return "wait-network 10\nwait 0.5\n"
           "tap 288 75\nwait 0.5\n"
           "tap-text Treasure Box\nwait 0.5\n"
           "tap-text A present for you: 30 jewels!\nwait-network 10\nwait 0.5\n"
           "tap-text OK\nwait 0.5\n"
           "tap-text Enter a friend's ID\nwait 0.5\n"
           "type " +
           inviter +
           "\ntap-text Send\nwait-network 10\nwait 0.5\n"
           "tap-text OK\nwait 0.5\n"
           "tap-text Installed! Tap to get 20 jewels\nwait 0.5\n"
           "tap-text OK\nwait 0.5\n";
}

class ServerScenario : public ScenarioTest {
  protected:
    ServerScenario() : ScenarioTest("server") {}

    void SetUp() override {
        // The base makes the scenario folder, which the server's state folder and the
        // configuration file are placed in.
        ScenarioTest::SetUp();
        server_ = std::make_unique<devserver::DevServer>(
            devserver::DevServer::Config{path("state"), kApiKey, kAdminToken, false});
        // Port 0 leaves the choice of a free port to the system. The real port is known only after
        // the start, so the client and the configuration have to come later.
        server_->start(0);
        client_ = std::make_unique<DevServerClient>(server_->getAddress()["port"].get<int>(),
                                                    server_->getCaFile(), kAdminToken);
        // Only game.racer counts as installed, so its reward can be taken while the puzzle app's
        // cannot.
        std::ofstream(path("config.json")) << nlohmann::json{
            {"serverBaseUrl", server_->getBaseUrl()},
            {"serverApiKey", kApiKey},
            {"serverCaFile", server_->getCaFile()},
            {"desktopInstalledApps",
             {"game.racer"}}}.dump();
    }
    void TearDown() override {
        // The server goes first because its state lives in the folder the base removes.
        server_.reset();
        ScenarioTest::TearDown();
    }

    // One start of the game on `dataDir`, with the server's configuration or offline.
    KavostaRun play(const std::string& dataDir, const std::string& script, bool online) {
        // Clock and seed are fixed, so the offline and online runs differ through the server and
        // not through time or chance.
        std::vector<std::string> arguments = {
            "--headless", "--platform", "linux",       "--language", "en", "--now",
            "1767000000", "--data-dir", path(dataDir), "--seed",     "1"};
        if (online) {
            arguments.push_back("--config");
            arguments.push_back(path("config.json"));
        }
        return playScript(arguments, script);
    }

    nlohmann::json admin(const std::string& method, const std::string& route,
                         const nlohmann::json& body = nullptr) {
        DevServerClient::Reply reply = client_->admin(method, route, body);
        // A failed request is recorded without stopping the test, and the caller still receives
        // whatever body came back.
        EXPECT_EQ(reply.status, 200) << method << " " << route;
        return reply.body;
    }

    void addApp(const std::string& name, const std::string& package, int jewels) {
        nlohmann::json added =
            admin("POST", "/admin/apps",
                  {{"app_name", name}, {"package_name", package}, {"present_num", jewels}});
        // A plain 64 by 64 picture at four bytes a pixel, 16384 bytes in all. It goes through a
        // file because the upload takes the encoded PNG bytes.
        engine::Image icon(64, 64, std::vector<uint8_t>(64 * 64 * 4, 150));
        icon.savePng(path("icon.png"));
        // The upload needs the id the server gave the app in its reply above.
        EXPECT_EQ(client_->putIcon(added["id"].get<std::int64_t>(), readFile("icon.png")).status,
                  200);
    }

    std::map<std::string, std::string> playerParameters(const std::string& dataDir) const {
        // Keyed by name, so two databases compare equal whatever order their rows come in.
        std::map<std::string, std::string> values;
        for (const auto& row : queryRows("select name, value from PlayerParameter", dataDir))
            values[row[0]] = row[1];
        return values;
    }

    std::unique_ptr<devserver::DevServer> server_;
    std::unique_ptr<DevServerClient> client_;
};

}  // namespace

TEST_F(ServerScenario, AFreshInstallationHoldsExactlyWhatTheServersGrantsGive) {
    admin("POST", "/admin/push-presents", {{"num", 30}});
    admin("PUT", "/admin/invitation-reward",
          {{"num", 15}, {"name", "A gift from a friend"}, {"name_ja", "友達の贈り物"}});
    addApp("Kavosta Puzzle", "game.puzzle", 10);
    addApp("Kavosta Racer", "game.racer", 20);
    // Registered straight through the client, as a second installation would be, so the game has
    // someone else's id to enter.
    std::string inviter = client_->registerUser(kApiKey);
    ASSERT_FALSE(inviter.empty());

    // The same two starts offline give the state every grant is measured against.
    ASSERT_EQ(play("offline", kFirstStart, false).exitCode, 0);
    markPastTheTutorial("offline");
    // Matches the second online start, so anything a start itself changes is in the baseline too.
    ASSERT_EQ(play("offline", "wait 1\n", false).exitCode, 0);

    KavostaRun first = play("data", kFirstStart, true);
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;
    nlohmann::json users = admin("GET", "/admin/state")["users"];
    ASSERT_EQ(users.size(), 2u);
    // The server lists users in its own order: the game's is the one that is not the inviter.
    std::string id = users[0]["user_id"] == inviter ? users[1]["user_id"] : users[0]["user_id"];
    EXPECT_EQ(readJson("data/settings.json"), (nlohmann::json{{"user_id", id}}));
    markPastTheTutorial();

    KavostaRun next = play("data", nextStart(inviter), true);
    ASSERT_EQ(next.exitCode, 0) << next.errorOutput;

    std::map<std::string, std::string> expected = playerParameters("offline");
    // Pins the size of the baseline, so an unreadable database cannot pass as a valid one.
    ASSERT_EQ(expected.size(), 17u);
    // Push present, invitation and racer reward add 30 + 15 + 20 = 65. The puzzle app's 10 is left
    // out because that app is not installed.
    expected["Jewel"] = std::to_string(std::stoll(expected["Jewel"]) + 30 + 15 + 20);
    expected["Invitation"] = "1";
    EXPECT_EQ(playerParameters("data"), expected);
    // The flag is 0 for the racer app, whose reward was taken, and still 1 for the puzzle app.
    EXPECT_EQ(queryRows("select name, package, presentNum, gettableFlag from AppToApp", "data"),
              (std::vector<std::vector<std::string>>{{"Kavosta Puzzle", "game.puzzle", "10", "1"},
                                                     {"Kavosta Racer", "game.racer", "20", "0"}}));
    // The claimed push present must not stay behind, where it could be claimed again.
    EXPECT_TRUE(queryRows("select * from Present", "data").empty());
    EXPECT_EQ(readJson("data/settings.json"), (nlohmann::json{{"user_id", id}}));
    for (const char* icon :
         {"data/AppToAppIcon_Kavosta Puzzle.png", "data/AppToAppIcon_Kavosta Racer.png"})
        EXPECT_TRUE(fs::exists(path(icon))) << icon;

    nlohmann::json state = admin("GET", "/admin/state");
    EXPECT_EQ(state["users"].size(), 2u) << "the second start did not register again";
    // Comparing the whole array also shows that the present was claimed once and by nobody else.
    EXPECT_EQ(state["push_presents"][0]["claimed_by"], nlohmann::json::array({id}));
    EXPECT_EQ(state["invitations"],
              nlohmann::json::array({{{"invitee", id}, {"inviter", inviter}, {"num", 15}}}));
}
