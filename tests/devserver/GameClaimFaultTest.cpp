/*
 * Checks that a reward claimed from the server is credited exactly once when the exchange goes
 * wrong: an answer that comes too late, a grant sent again, a server that is down, or a database
 * that cannot be written. Each test stages rewards through the admin route, launches the menu,
 * claims by tapping and compares the jewels with the count taken before. A claim without a settled
 * outcome stays open in ClaimBook, and stateCheck, which stands for the next visit, sends it
 * again. The order matters: rewards are staged before the launch, and faults are queued just
 * before the tap they concern.
 */
#include <chrono>
#include <string>
#include <thread>

#include "DevServerGameTest.h"
#include "data/ClaimBook.h"
#include "data/GameModel.h"
#include "engine/base/Array.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Device.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"
#include "support/DatabaseLock.h"

namespace {

using GameClaimFaults = DevServerGameTest;

const char* const kChest = "Chest";

// The client gives up long before the server's slow answer comes.
void shortTimeOut() {
    // With a delay of 1200 ms the client has given up after 300 ms, 900 ms before the answer is
    // due. The fixture's tear-down restores the default.
    engine::HttpClient::getInstance()->setTotalTimeout(std::chrono::milliseconds(300));
}

// The server's slow answer takes real time: waits (up to 5 s) until it has acted.
template <typename Done>
bool waitForTheServer(Done done) {
    // 100 rounds of 50 ms make the 5 s. The condition is asked once more after the loop, so a
    // change during the last sleep still counts.
    for (int i = 0; i < 100 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

}  // namespace

TEST_F(GameClaimFaults, APresentWhoseAnswerCameTooLateIsCreditedOnceAtTheNextVisit) {
    admin("POST", "/admin/presents", {{"name", kChest}, {"name_ja", "宝箱"}, {"num", 25}});
    startPlayedMenu();
    const int64_t before = jewels();
    openTreasure();
    // Set only after the menu has loaded, so the short limit does not touch the launch requests.
    shortTimeOut();
    // A delay alone leaves the claim to be carried out by the server; only the client misses the
    // answer.
    fault("users/get/treasure_present", {{"delay_ms", 1200}});
    ASSERT_TRUE(tapText(kChest));
    waitNetwork();
    EXPECT_EQ(alertMessage(),
              "The server did not answer in time.\nYour request may still go "
              "through; it will be checked again.");
    // Tapped once the alert has grown to its size, as a player would.
    runSeconds(0.5);
    ASSERT_TRUE(tapOk());
    EXPECT_TRUE(shows(kChest)) << "kept until it is settled";
    // The outcome is unknown at this point, so nothing is credited yet.
    EXPECT_EQ(jewels(), before);
    // The server finishes the claim after the client has given up.
    ASSERT_TRUE(
        waitForTheServer([this] { return !serverState()["presents"][0]["claimed_by"].empty(); }));
    // The server has recorded the claim for this player, so the next send can only be told that it
    // was already received.
    ASSERT_EQ(serverState()["presents"][0]["claimed_by"], nlohmann::json::array({storedUserId()}));

    // The next visit sends it again by itself; "already received" is this claim's grant.
    menu()->swithLayer(layerStateArea, 0);
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(jewels(), before + 25);
    EXPECT_TRUE(ClaimBook::openClaims().empty());
    // The claim is closed by now, so another visit must leave the jewels at 25 above the start.
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(jewels(), before + 25) << "once";
    openTreasure();
    EXPECT_FALSE(shows(kChest));
}

TEST_F(GameClaimFaults, APushPresentWhoseAnswerCameTooLateIsCreditedOnceAtTheNextVisit) {
    admin("POST", "/admin/push-presents", {{"num", 30}});
    startPlayedMenu();
    const int64_t before = jewels();
    openTreasure();
    shortTimeOut();
    fault("users/present/get", {{"delay_ms", 1200}});
    ASSERT_TRUE(tapText("A present for you: 30 jewels!"));
    waitNetwork();
    EXPECT_EQ(jewels(), before);
    ASSERT_TRUE(tapOk());
    // The next visit must not come before the server has recorded the claim, or it would test an
    // ordinary first claim instead.
    ASSERT_TRUE(waitForTheServer(
        [this] { return !serverState()["push_presents"][0]["claimed_by"].empty(); }));

    // The check now says nothing is pending, and the claim sent again is told the same:
    // its earlier send received it.
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(jewels(), before + 30);
    // The stored amount of the pending present returns to 0 along with the credit.
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 0);
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(jewels(), before + 30) << "once";
}

TEST_F(GameClaimFaults, AnInvitationWhoseAnswerCameTooLateIsCreditedOnceAtTheNextVisit) {
    // The inviter must be a user the server knows, so another installation is registered first.
    const std::string inviter = otherUser();
    startPlayedMenu();
    const int64_t before = jewels();
    openTreasure();
    shortTimeOut();
    fault("users/invitation/input/user_id", {{"delay_ms", 1200}});
    sendInvitation(inviter);
    EXPECT_EQ(jewels(), before);
    ASSERT_TRUE(tapOk());
    ASSERT_TRUE(waitForTheServer([this] { return !serverState()["invitations"].empty(); }));

    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(jewels(), before + 10);
    // The counter rises together with the 10 jewels, and a single invitation leaves it at 1.
    EXPECT_EQ(GameModel::getPPValue("Invitation"), 1);
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(jewels(), before + 10) << "once";
}

// A grant the server (or something on the way) sends again for a reward already paid pays
// nothing: each reward pays once for the one claim that was open.
TEST_F(GameClaimFaults, ReplayedGrantsPayNothingMore) {
    admin("POST", "/admin/presents", {{"name", kChest}, {"name_ja", "宝箱"}, {"num", 25}});
    admin("POST", "/admin/push-presents", {{"num", 30}});
    const std::string inviter = otherUser();
    startPlayedMenu();
    openTreasure();
    ASSERT_TRUE(tapText("A present for you: 30 jewels!"));
    waitNetwork();
    ASSERT_TRUE(tapOk());
    ASSERT_TRUE(tapText(kChest));
    waitNetwork();
    ASSERT_TRUE(tapOk());
    sendInvitation(inviter);
    ASSERT_TRUE(tapOk());
    // Taken after all three rewards have been claimed normally, so any later difference comes from
    // a replay.
    const int64_t paid = jewels();

    const std::string user = storedUserId();
    const struct Replay {
        const char* endpoint;
        std::string body;
    } replays[] = {
        {"users/present/get",
         R"({"content":{"user_id":")" + user + R"(","present":{"is_gettable":true,"num":30}}})"},
        {"users/get/treasure_present", R"({"content":{"present_id":1}})"},
        {"users/invitation/input/user_id",
         R"({"content":{"present":{"present_Num":10,"present_name":"A gift","present_name_ja":"贈り物"}}})"},
    };
    // Zero times keeps each scripted grant in force for every round below, and status 200 makes it
    // look like a real success.
    for (const Replay& replay : replays)
        fault(replay.endpoint, {{"status", 200}, {"body", replay.body}, {"times", 0}});
    GameController* game = GameController::sharedInstance();
    for (int i = 0; i < 3; ++i) {
        menu()->stateCheck();
        // These calls go straight to the controller, so claims are requested even though the menu
        // may no longer offer them. Three rounds would expose a reward that pays again on any
        // repeat.
        game->requestPushPresentGet();
        game->requestPresentResult("1");
        game->requestSendIdResult(inviter.c_str());
        waitNetwork();
    }
    EXPECT_EQ(jewels(), paid);
    EXPECT_TRUE(ClaimBook::openClaims().empty());
}

TEST_F(GameClaimFaults, AServerThatCannotBeReachedSaysSoInBothLanguages) {
    admin("POST", "/admin/presents", {{"name", kChest}, {"name_ja", "宝箱"}, {"num", 25}});
    startPlayedMenu();
    const int64_t before = jewels();
    // Stopped only after the launch, so the present is already listed and can be tapped. The
    // server object itself remains for the tear-down.
    server->stop();
    const struct Case {
        const char* language;
        const char* row;
        const char* message;
    } cases[] = {
        {"en", kChest, "The server could not be reached.\nCheck your connection and try again."},
        {"ja", "宝箱",
         "サーバーに接続できませんでした。\n通信環境を確認して、もう一度お試しください。"},
    };
    for (const Case& c : cases) {
        engine::Device::setLanguage(c.language);
        // Texts are reset after the language changes and before the layer opens, so both the row
        // and the alert come out in the new language.
        LocalizedStringResetForTesting();
        openTreasure();
        ASSERT_TRUE(tapText(c.row)) << c.language;
        waitNetwork();
        EXPECT_EQ(alertMessage(), c.message) << c.language;
        ASSERT_TRUE(tapOk());
        EXPECT_TRUE(shows(c.row)) << c.language;
    }
    EXPECT_EQ(jewels(), before);
    // The language is shared by the whole process, so it is put back for the tests that follow.
    engine::Device::setLanguage("en");
    LocalizedStringResetForTesting();
}

TEST_F(GameClaimFaults, AGrantThatCannotBeStoredSaysSoAndIsCreditedAtTheNextVisit) {
    admin("POST", "/admin/presents", {{"name", kChest}, {"name_ja", "宝箱"}, {"num", 25}});
    startPlayedMenu();
    const int64_t before = jewels();
    openTreasure();
    // The delay leaves time to take the lock after the tap and before the grant arrives. The
    // client's time limit is not shortened here, so the answer does reach the game.
    fault("users/get/treasure_present", {{"delay_ms", 1000}});
    ASSERT_TRUE(tapText(kChest));
    {
        // The grant comes while the file is held by someone else.
        DatabaseLock lock((dataDir() / "new.db").string());
        waitNetwork();
        EXPECT_EQ(alertMessage(),
                  "Your progress could not be saved.\nCheck the free space on this "
                  "device and try again.");
        EXPECT_EQ(countEffect("System_Alert.wav"), 0) << "no success shown";
    }
    EXPECT_EQ(jewels(), before);
    // The open claim is what lets the next visit ask again for a grant the server has already
    // given.
    EXPECT_EQ(ClaimBook::openClaims().size(), 1u);
    runSeconds(0.5);
    ASSERT_TRUE(tapOk());
    EXPECT_TRUE(shows(kChest));

    menu()->stateCheck();
    waitNetwork();
    // The retry pays the 25 jewels that could not be stored before, and the claim closes with it.
    EXPECT_EQ(jewels(), before + 25);
    EXPECT_TRUE(ClaimBook::openClaims().empty());
}
