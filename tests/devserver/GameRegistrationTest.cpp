/*
 * Follows the user id from the server's answer into the game's settings and into the next request.
 * Faults are queued for a path before the game calls it, and each one is used up by one request,
 * so the number of faults must match the number of calls meant to fail.
 */
#include <fstream>

#include "DevServerGameTest.h"
#include "data/GameModel.h"
#include "shell/GameController.h"

namespace {

using GameRegistration = DevServerGameTest;

// Builds an answer without a present, so the user id is the only thing in it that can change the
// game.
std::string checkBody(const std::string& userId) {
    return nlohmann::json{
        {"content", {{"user_id", userId}, {"present", {{"is_gettable", false}, {"num", 0}}}}}}
        .dump();
}

}  // namespace

TEST_F(GameRegistration, FailuresAreRetriedAndARegisteredInstallationAsksNoMore) {
    // The 500 carries a well-formed id on purpose: the status has to outweigh the body, or the
    // game would store an id the server does not know.
    fault("users/add/user", {{"status", 500}, {"body", R"({"content":{"user_id":"k3mq7xpa"}})"}});
    fault("users/add/user", {{"drop", true}});
    GameController* controller = GameController::sharedInstance();
    for (int attempt = 0; attempt < 2; ++attempt) {
        controller->requestAddUser();
        waitNetwork();
        EXPECT_EQ(storedUserId(), "") << "attempt " << attempt;
    }
    EXPECT_TRUE(serverState()["users"].empty());

    startFreshMenu();
    nlohmann::json users = serverState()["users"];
    ASSERT_EQ(users.size(), 1u);
    std::string id = users[0]["user_id"];
    EXPECT_EQ(storedUserId(), id);
    std::ifstream settings(dataDir() / "settings.json");
    EXPECT_EQ(nlohmann::json::parse(settings).value("user_id", ""), id);
    std::vector<nlohmann::json> sent = requests("users/add/user");
    // Two failed attempts and the one made by the fresh menu give three.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.back()["body"], "app_name=Runevale&");
    EXPECT_EQ(sent.back()["headers"]["APIKEY"], "***") << "the server got a key and hid it";

    controller->requestAddUser();
    prepareData();
    waitNetwork();
    EXPECT_EQ(requestsTo("users/add/user"), 3) << "registered: neither a call nor a start asks";
    EXPECT_EQ(serverState()["users"].size(), 1u);
}

TEST_F(GameRegistration, ALaterValidUserIdReplacesTheStoredOne) {
    startPlayedMenu();
    std::string first = storedUserId();
    ASSERT_FALSE(first.empty());
    std::string other = otherUser();
    ASSERT_NE(other, first);
    GameController* controller = GameController::sharedInstance();

    fault("users/present/check", {{"status", 200}, {"body", checkBody(other)}});
    controller->requestPushPresentCheck();
    waitNetwork();
    // The id is taken over from a present check, not just from a registration.
    EXPECT_EQ(storedUserId(), other);
    controller->requestPushPresentCheck();
    waitNetwork();
    EXPECT_EQ(requests("users/present/check").back()["body"],
              "app_name=Runevale&user_id=" + other + "&")
        << "the next request carries the new id";

    // The first value would add a field to a form body, the second is empty and the third climbs
    // out of a folder. None may replace the stored id.
    for (const char* unsafe : {"a&b=c", "", "../../x"}) {
        fault("users/present/check", {{"status", 200}, {"body", checkBody(unsafe)}});
        controller->requestPushPresentCheck();
        waitNetwork();
        EXPECT_EQ(storedUserId(), other) << unsafe;
    }
}
