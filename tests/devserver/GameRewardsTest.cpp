/*
 * Plays the treasure screen against the development server and checks that jewels, the game's own
 * flags and the server's records agree after each claim. The presents are created before the menu
 * starts so that its start picks them up. Each claim is a tap, a wait for the network and an alert
 * that has to be closed before the next tap. Queued faults stand in for a failing server and are
 * consumed in order, one per request.
 */
#include "DevServerGameTest.h"
#include "data/GameModel.h"
#include "engine/base/String.h"
#include "engine/platform/Device.h"
#include "shell/GameController.h"

namespace {

using GameRewards = DevServerGameTest;

// The amount in this text has to match the 30 jewels pushed in the test, because rows are found by
// their exact wording.
const char* const kPushRow = "A present for you: 30 jewels!";

}  // namespace

TEST_F(GameRewards, APushPresentSurvivesA500AndADropThenPaysOnce) {
    admin("POST", "/admin/push-presents", {{"num", 30}});
    startPlayedMenu();
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 30);
    int64_t before = jewels();
    openTreasure();

    // The first tap meets the 500 and the second the dropped connection, in step with the labels
    // in the loop. The third tap, after the loop, finds no fault left.
    fault("users/present/get", {{"status", 500}, {"body", ""}});
    fault("users/present/get", {{"drop", true}});
    for (const char* failure : {"500", "dropped"}) {
        ASSERT_TRUE(tapText(kPushRow)) << failure;
        waitNetwork();
        EXPECT_NE(alertMessage(), "(none)") << failure;
        ASSERT_TRUE(tapOk());
        EXPECT_EQ(jewels(), before) << failure;
        // The stored amount must outlast a failure, since it is what the player can still claim.
        EXPECT_EQ(GameModel::getPPValue("PushPresent"), 30) << failure;
        EXPECT_TRUE(shows(kPushRow)) << failure;
    }
    EXPECT_TRUE(serverState()["push_presents"][0]["claimed_by"].empty())
        << "a dropped claim claims nothing";

    ASSERT_TRUE(tapText(kPushRow));
    waitNetwork();
    // 30 is added once in spite of three taps, because the first two were not granted.
    EXPECT_EQ(jewels(), before + 30);
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 0);
    ASSERT_TRUE(tapOk());
    EXPECT_FALSE(shows(kPushRow));
    EXPECT_EQ(serverState()["push_presents"][0]["claimed_by"],
              nlohmann::json::array({storedUserId()}));

    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 0) << "the next visit finds it claimed";
    EXPECT_EQ(jewels(), before + 30);
}

TEST_F(GameRewards, AnInvitationIsRefusedWithAndWithoutABodyAndATooLongIdIsCut) {
    std::string inviter = otherUser();
    admin("PUT", "/admin/invitation-reward",
          {{"num", 15}, {"name", "A gift from a friend"}, {"name_ja", "友達の贈り物"}});
    startPlayedMenu();
    int64_t before = jewels();
    openTreasure();

    sendInvitation("zzzzzzzz");
    EXPECT_EQ(alertMessage(), "No player has this invitation ID.");
    ASSERT_TRUE(tapOk());
    // The fault answers in place of the real route, so the valid inviter is not recorded.
    // Otherwise the later attempt would be refused as a repeat.
    fault("users/invitation/input/user_id", {{"status", 400}, {"body", ""}});
    sendInvitation(inviter);
    EXPECT_EQ(alertMessage(),
              "The server could not be reached.\nCheck the connection and try again.")
        << "no body: the game's own message";
    ASSERT_TRUE(tapOk());
    EXPECT_EQ(GameModel::getPPValue("Invitation"), 0);
    EXPECT_EQ(jewels(), before);
    EXPECT_TRUE(shows("Enter a friend's ID"));
    EXPECT_TRUE(serverState()["invitations"].empty());

    // Four extra characters are typed after the id. With an eight-character id that makes twelve,
    // and the request must carry the first eight.
    sendInvitation(inviter + "XYZW");
    EXPECT_EQ(requests("users/invitation/input/user_id").back()["body"],
              "to_user_id=" + inviter + "&app_name=Runevale&user_id=" + storedUserId() + "&")
        << "the entry takes eight characters";
    EXPECT_EQ(alertMessage(), "A gift from a friend");
    ASSERT_TRUE(tapOk());
    EXPECT_EQ(jewels(), before + 15);
    EXPECT_EQ(GameModel::getPPValue("Invitation"), 1);
    EXPECT_FALSE(shows("Enter a friend's ID"));
    EXPECT_EQ(
        serverState()["invitations"],
        nlohmann::json::array({{{"invitee", storedUserId()}, {"inviter", inviter}, {"num", 15}}}));
}

TEST_F(GameRewards, ServerPresentsKeepTheirApostropheAndAreGivenUpOnlyOnARefusal) {
    admin("POST", "/admin/presents",
          {{"name", "Captain's chest"}, {"name_ja", "船長'の宝箱"}, {"num", 25}});
    admin("POST", "/admin/presents", {{"name", "Second chest"}, {"name_ja", "二つ目"}, {"num", 3}});
    startPlayedMenu();
    // The straight apostrophe in the English name becomes U+2019, written here as its UTF-8 bytes.
    // The escape \x99 ends before the s because s is no hex digit; a letter from a to f there
    // would be read as part of it.
    EXPECT_EQ(GameModel::getPresentStr("1")->getString(), "Captain\xE2\x80\x99s chest");
    engine::Device::setLanguage("ja");
    EXPECT_EQ(GameModel::getPresentStr("1")->getString(), "船長'の宝箱");
    // English has to be set again before the screen opens, as the rows below are looked up by
    // their English text.
    engine::Device::setLanguage("en");
    int64_t before = jewels();
    openTreasure();

    // The first tap loses its connection and leaves the row in place. The second tap is granted
    // and adds the 25 jewels.
    fault("users/get/treasure_present", {{"drop", true}});
    ASSERT_TRUE(tapText("Captain\xE2\x80\x99s chest"));
    waitNetwork();
    ASSERT_TRUE(tapOk());
    EXPECT_TRUE(shows("Captain\xE2\x80\x99s chest")) << "a dropped claim keeps the present";
    ASSERT_TRUE(tapText("Captain\xE2\x80\x99s chest"));
    waitNetwork();
    ASSERT_TRUE(tapOk());
    EXPECT_EQ(jewels(), before + 25);
    EXPECT_FALSE(shows("Captain\xE2\x80\x99s chest"));

    // Claimed meanwhile by this user on another device: the server refuses, the game gives up.
    DevServerClient other(server->getAddress()["port"].get<int>(), server->getCaFile(),
                          kAdminToken);
    ASSERT_EQ(other
                  .post("users/get/treasure_present",
                        "present_id=2&app_name=Runevale&user_id=" + storedUserId() + "&", kApiKey)
                  .status,
              200);
    ASSERT_TRUE(tapText("Second chest"));
    waitNetwork();
    EXPECT_EQ(alertMessage(), "This present has already been received.");
    ASSERT_TRUE(tapOk());
    EXPECT_FALSE(shows("Second chest"));
    // The balance stays at 25 above the start: the 3 jewels of the second present are not credited
    // here, although its row disappears.
    EXPECT_EQ(jewels(), before + 25);
    nlohmann::json state = serverState();
    // Each present lists the user once, so neither the retry nor the refused claim added a second
    // entry.
    for (const nlohmann::json& present : state["presents"])
        EXPECT_EQ(present["claimed_by"], nlohmann::json::array({storedUserId()}));
}
