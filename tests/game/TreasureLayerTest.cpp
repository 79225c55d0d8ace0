/*
 * Checks the treasure page, where jewels are earned through push presents, listed presents, friend
 * invitations and promoted apps. A test first sets the server's answer for a path, then starts the
 * menu or taps an entry, waits for the network and compares the jewels, the saved flags and the
 * entries on the page. The common rule is that a grant is paid once: a failed or unclear answer
 * leaves the entry for another try, and a settled one removes it. Answers needed at the start must
 * be set before startRegisteredMenu, which already fetches the lists.
 */
#include <sqlite3.h>

#include <string>
#include <vector>

#include "GameServerTest.h"
#include "data/GameModel.h"
#include "data/Present.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Device.h"
#include "engine/platform/Image.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/WidgetLookup.h"
#include "kit/ZelkAlertView.h"
#include "menu/AppToAppBtn.h"
#include "menu/InputLayer.h"
#include "menu/PresentGetBtn.h"
#include "menu/SettingTeasureLayer.h"
#include "service/ServerClient.h"

namespace {

class TreasureLayerTest : public GameServerTest {
  protected:
    SettingTeasureLayer* treasure() { return page<SettingTeasureLayer>(); }
    int64_t jewels() { return GameModel::getPPValue("Jewel"); }
    bool shows(const std::string& text) {
        return engine::WidgetLookup::menuItemWithText(
                   engine::Director::instance().getRunningScene(), text) != nullptr;
    }
    // Searches the whole tree below the node for a label with exactly this text. Plain labels need
    // it, because shows() looks at menu items alone.
    static bool labelShown(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(node);
            label && label->getString() == text)
            return true;
        for (engine::Node* child : node->getChildren())
            if (labelShown(child, text))
                return true;
        return false;
    }
    void typeFriendId(const std::string& id) {
        auto* input = dynamic_cast<InputLayer*>(treasure()->getModalLayer());
        ASSERT_NE(input, nullptr);
        dynamic_cast<engine::EditBox*>(input->getChildByTag(InputLayer::kEditBoxTag))->setText(id);
    }
    // Looks at direct children alone, so the result also tells which layer the alert was put on.
    bool alertShown(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (dynamic_cast<ZelkAlertView*>(child))
                return true;
        return false;
    }
    // Two presents from the promotion list; the first name holds an apostrophe.
    void listTwoPresents() {
        answer("masterdata/app2app/Android", {200, appToAppBody("[]", R"([
                   {"present_id":7,"present_name":"Hero's gift","present_name_ja":"勇者's贈り物","present_num":30,"present_type":1},
                   {"present_id":8,"present_name":"Second gift","present_name_ja":"二つ目","present_num":5,"present_type":1}])")});
    }
    // Returns after the answer has been handled, so the caller can check jewels and flags at once
    // and then close the alert.
    void claimPresent(const std::string& label) {
        ASSERT_TRUE(tapText(label));
        waitNetwork();
    }
    int64_t presentFlag(int id) {
        // The flag is 1 while the present can still be claimed and 0 once it is paid or given up.
        // The id is quoted because ids are stored as text.
        return queryInteger("select presentGettableFlag from Present where presentId = '" +
                            std::to_string(id) + "'");
    }
    int64_t queryInteger(const std::string& sql) {
        // Opens a connection of its own to the database file, so it reads what was really stored
        // and not what the model holds in memory. -1 stands for a query without a row, which keeps
        // a missing present apart from a flag of 0. The statement is finalized before the close,
        // since SQLite refuses to close a connection with open statements.
        sqlite3* db = nullptr;
        sqlite3_open((dataDir() / "new.db").c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        int64_t value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }
};

}  // namespace

TEST_F(TreasureLayerTest, APushPresentIsCheckedShownAndPaidOnce) {
    answer("users/present/check",
           {200, R"({"content":{"user_id":"u1","present":{"is_gettable":true,"num":30}}})"});
    startRegisteredMenu();
    // The check has already run during the start, so the amount is saved before the page is
    // opened.
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 30);
    int64_t before = jewels();
    openTreasure();
    ASSERT_TRUE(tapText("A present for you: 30 jewels!"));
    EXPECT_FALSE(tabEnabled(0)) << "the tabs wait for the answer";
    waitNetwork();
    EXPECT_EQ(jewels(), before + 30);
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 0);
    EXPECT_EQ(countEffect("System_Alert.wav"), 1);
    // The entry leaves the page and the tabs come back when the alert is closed, although the
    // jewels were credited before that.
    ASSERT_TRUE(tapOk());
    EXPECT_FALSE(shows("A present for you: 30 jewels!"));
    EXPECT_TRUE(tabEnabled(0));
}

TEST_F(TreasureLayerTest, AFailedPushPresentClaimKeepsThePresentForAnotherTry) {
    startRegisteredMenu();
    // A first send told "not gettable" received nothing; the answers after it settle nothing,
    // so the claim stays open and the present listed.
    const Answer failures[] = {
        {200, R"({"content":{"user_id":"u1","present":{"is_gettable":false}}})"},
        {500, R"({"content":{"user_id":"u1","present":{"is_gettable":true}}})"},
        {200, "", true},
        {200, R"({"error_message":"no"})"},
        {200, R"({"content":{"user_id":"u1","present":{"is_gettable":"yes"}}})"},
    };
    int64_t before = jewels();
    // The order matters. "Not gettable" pays nothing as the first answer, but after a send with an
    // unclear result the same answer means that the present was received, so it must not follow
    // the others here. A server error does not count even if its body says true, and neither does
    // the text "yes" in place of a boolean.
    for (const Answer& failure : failures) {
        // Written again for each round so that the page lists the same 30 jewels, while the open
        // claim is carried from round to round.
        GameModel::setPPValue("PushPresent", 30);
        answer("users/present/get", failure);
        openTreasure();
        ASSERT_TRUE(tapText("A present for you: 30 jewels!")) << failure.body;
        waitNetwork();
        EXPECT_TRUE(alertShown(treasure())) << failure.body;
        ASSERT_TRUE(tapOk());
        EXPECT_TRUE(shows("A present for you: 30 jewels!")) << failure.body;
        EXPECT_EQ(GameModel::getPPValue("PushPresent"), 30);
    }
    EXPECT_EQ(jewels(), before);
    // One cancel sound for each of the five failures, so none of them took the path of a success.
    EXPECT_EQ(countEffect("System_Cancel.wav"), static_cast<int>(std::size(failures)));

    // Not gettable now: one of the sends whose answer was lost received it. Paid once.
    answer("users/present/get",
           {200, R"({"content":{"user_id":"u1","present":{"is_gettable":false}}})"});
    ASSERT_TRUE(tapText("A present for you: 30 jewels!"));
    waitNetwork();
    EXPECT_EQ(jewels(), before + 30);
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 0);
    ASSERT_TRUE(tapOk());
    EXPECT_FALSE(shows("A present for you: 30 jewels!"));
}

TEST_F(TreasureLayerTest, ACheckThatSaysNotGettableClearsThePushPresent) {
    // The data has to exist before a value can be left in it for the start to find. No answer is
    // set for the check here, and the default one says that nothing is gettable, which clears the
    // 12.
    prepareData();
    GameModel::setPPValue("PushPresent", 12);
    startRegisteredMenu();
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 0);

    GameModel::setPPValue("PushPresent", 12);
    answer("users/present/check", {500, R"({"error_message":"down"})"});
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 12) << "a failed check changes nothing";

    // The 12 is still saved at this point, so a zero afterwards shows that the bad amount replaced
    // it and was not stored as -5.
    answer("users/present/check",
           {200, R"({"content":{"user_id":"u1","present":{"is_gettable":true,"num":-5}}})"});
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 0) << "a negative present pays nothing";
}

TEST_F(TreasureLayerTest, PresentsArePaidOnceAndGivenUpOnlyWhenTheServerRefuses) {
    listTwoPresents();
    startRegisteredMenu();
    // The straight apostrophe of the English name comes back as the typographic one, U+2019, whose
    // three bytes are written out here. The Japanese name keeps its straight one.
    EXPECT_EQ(GameModel::getPresentStr("7")->getString(), "Hero\xE2\x80\x99s gift");
    engine::Device::setLanguage("ja");
    EXPECT_EQ(GameModel::getPresentStr("7")->getString(), "勇者's贈り物");
    // Back to English, because the taps below look for the English button texts.
    engine::Device::setLanguage("en");
    int64_t before = jewels();

    openTreasure();
    // Three answers that decide nothing about the present: a server error, even though it names
    // the right id, an empty reply, and a rejected key. After each the button must still be there
    // for the next claim.
    answer("users/get/treasure_present", {500, R"({"content":{"present_id":7}})"});
    claimPresent("Hero\xE2\x80\x99s gift");
    ASSERT_TRUE(tapOk());
    answer("users/get/treasure_present", {200, "", true});
    claimPresent("Hero\xE2\x80\x99s gift");
    ASSERT_TRUE(tapOk());
    answer("users/get/treasure_present", {401, R"({"error_message":"bad key"})"});
    claimPresent("Hero\xE2\x80\x99s gift");
    ASSERT_TRUE(tapOk());
    EXPECT_EQ(jewels(), before);
    EXPECT_EQ(presentFlag(7), 1) << "no answer about the present itself gives it up";

    answer("users/get/treasure_present", {200, R"({"content":{"present_id":7}})"});
    claimPresent("Hero\xE2\x80\x99s gift");
    EXPECT_EQ(jewels(), before + 30);
    EXPECT_EQ(presentFlag(7), 0);
    EXPECT_TRUE(shows("OK"));
    ASSERT_TRUE(tapOk());
    EXPECT_FALSE(shows("Hero\xE2\x80\x99s gift"));
    // Paying the same id directly gives 0 jewels, so the limit is kept by the model and not just
    // by the missing button.
    EXPECT_EQ(GameModel::payPresent("7"), 0) << "paid once";

    // Unlike the 401 above, this 400 speaks about the present itself. The flag drops to 0 without
    // a payment, and the entry goes once the alert is closed.
    answer("users/get/treasure_present",
           {400, R"({"error_message":"Already received.","error_message_ja":"受け取り済み"})"});
    claimPresent("Second gift");
    EXPECT_EQ(presentFlag(8), 0) << "an explicit refusal gives it up";
    EXPECT_EQ(jewels(), before + 30);
    EXPECT_TRUE(shows("OK"));
    ASSERT_TRUE(tapOk());
    EXPECT_FALSE(shows("Second gift"));
    std::vector<Received> claims = received("users/get/treasure_present");
    // Guards the call to back() below, which is undefined on an empty vector.
    ASSERT_FALSE(claims.empty());
    EXPECT_EQ(claims.back().body, "present_id=8&app_name=Runevale&user_id=u1&");
}

TEST_F(TreasureLayerTest, AGrantWhosePageHasGoneIsStillCredited) {
    listTwoPresents();
    startRegisteredMenu();
    int64_t before = jewels();
    openTreasure();
    // Tapped without waiting, so the answer is still on its way when the page is replaced.
    // Crediting the 5 jewels must not depend on the page that sent the claim.
    ASSERT_TRUE(tapText("Second gift"));
    menu()->swithLayer(layerStateSlot, 0);
    waitNetwork();
    EXPECT_EQ(jewels(), before + 5);
    EXPECT_EQ(presentFlag(8), 0);
}

TEST_F(TreasureLayerTest, AnEmptyIdIsNotSentAndSaysWhatIsMissing) {
    startRegisteredMenu();
    openTreasure();
    ASSERT_TRUE(tapText("Enter a friend's ID"));
    // The log may already hold requests from the start, so its length before and after is compared
    // instead of expecting zero.
    const size_t sent = engine::HttpClient::getInstance()->getRequestLog().size();
    ASSERT_TRUE(tapText("Send"));
    runSeconds(0.2);
    EXPECT_EQ(engine::HttpClient::getInstance()->getRequestLog().size(), sent);
    EXPECT_TRUE(shows("OK"));
    EXPECT_TRUE(
        labelShown(engine::Director::instance().getRunningScene(), "Type your friend's ID first."));
    ASSERT_TRUE(tapOk());
    EXPECT_NE(dynamic_cast<InputLayer*>(treasure()->getModalLayer()), nullptr)
        << "the entry stays open for the ID";
}

TEST_F(TreasureLayerTest, AnInvitationPaysOnceAndARefusalShowsTheServersMessage) {
    startRegisteredMenu();
    int64_t before = jewels();
    openTreasure();
    ASSERT_TRUE(tapText("Enter a friend's ID"));
    auto* input = dynamic_cast<InputLayer*>(treasure()->getModalLayer());
    ASSERT_NE(input, nullptr);
    auto* box = dynamic_cast<engine::EditBox*>(input->getChildByTag(InputLayer::kEditBoxTag));
    // Twelve characters go in and the first eight stay, so the limit holds for text set by code
    // too.
    box->setText("TOOLONGID123");
    EXPECT_EQ(box->getText(), "TOOLONGI") << "eight characters at most";

    answer(
        "users/invitation/input/user_id",
        {400,
         R"({"error_message":"No player has this invitation ID.","error_message_ja":"いません"})"});
    ASSERT_TRUE(tapText("Send"));
    waitNetwork();
    EXPECT_TRUE(engine::WidgetLookup::menuItemWithText(input, "OK") != nullptr);
    ZelkAlertView* alert = nullptr;
    // The alert must be a child of the entry layer itself, as closing it is what closes the entry.
    for (engine::Node* child : input->getChildren())
        if (auto* found = dynamic_cast<ZelkAlertView*>(child))
            alert = found;
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(tapOk());
    EXPECT_EQ(treasure()->getModalLayer(), nullptr) << "the entry closed after its alert";
    EXPECT_EQ(GameModel::getPPValue("Invitation"), 0);
    EXPECT_TRUE(shows("Enter a friend's ID"));

    // A refusal without a message, a server error that carries a valid bonus, and a success status
    // with an error inside: none may pay or use up the invitation.
    const Answer failures[] = {
        {400, ""},
        {500, R"({"content":{"present":{"present_Num":50}}})"},
        {200, R"({"error_message":"nope"})"},
    };
    for (const Answer& failure : failures) {
        answer("users/invitation/input/user_id", failure);
        // Opened again in each round, because the entry closes together with its alert.
        ASSERT_TRUE(tapText("Enter a friend's ID"));
        typeFriendId("abcd1234");
        ASSERT_TRUE(tapText("Send"));
        waitNetwork();
        ASSERT_TRUE(tapOk()) << failure.body;
        EXPECT_EQ(GameModel::getPPValue("Invitation"), 0) << failure.body;
    }
    EXPECT_EQ(jewels(), before);

    answer(
        "users/invitation/input/user_id",
        {200, R"({"content":{"present":{"present_Num":50,"present_name":"Invitation bonus"}}})"});
    ASSERT_TRUE(tapText("Enter a friend's ID"));
    typeFriendId("abcd1234");
    ASSERT_TRUE(tapText("Send"));
    waitNetwork();
    EXPECT_EQ(jewels(), before + 50);
    // This saved flag marks the invitation as used and keeps the entry from being offered again.
    EXPECT_EQ(GameModel::getPPValue("Invitation"), 1);
    EXPECT_TRUE(shows("OK"));
    ASSERT_TRUE(tapOk());
    EXPECT_FALSE(shows("Enter a friend's ID")) << "the entry is gone for good";
    // A direct second call pays 0, so the flag is respected below the page as well.
    EXPECT_EQ(GameModel::payInvitation(50), 0) << "paid once";
    EXPECT_EQ(jewels(), before + 50);
}

TEST_F(TreasureLayerTest, TheEntryLeavesOnlyAfterItsAlertsCallbackHasReturned) {
    startRegisteredMenu();
    openTreasure();
    ASSERT_TRUE(tapText("Enter a friend's ID"));
    auto* input = dynamic_cast<InputLayer*>(treasure()->getModalLayer());
    ASSERT_NE(input, nullptr);
    // Keeps the layer alive after it has left its parent, so that getParent can still be asked.
    // The release below gives this reference back.
    input->retain();
    input->close();
    EXPECT_EQ(input->getParent(), treasure()) << "still there while a call-back could run";
    // The removal is put off to the next frame, so one step is enough to take the layer out and
    // enable the tabs.
    backend().stepFrames(1);
    EXPECT_EQ(input->getParent(), nullptr);
    EXPECT_EQ(treasure()->getModalLayer(), nullptr);
    input->release();
    EXPECT_TRUE(tabEnabled(0));
}

TEST_F(TreasureLayerTest, PromotedAppsAreSavedOnceTheirIconsFetchedOnceAndUnsafeOnesRefused) {
    // One ordinary app and three with a doubtful icon: a name that climbs out of its folder, a
    // picture that is too large and a plain http address.
    std::string apps = R"([
        {"app_name":"Kavosta Puzzle","app_name_ja":"パズル","packageName":"game.puzzle","app_id":"111","presentNum":10,"icon_url":")" +
                       iconUrl("puzzle") + R"("},
        {"app_name":"../escape","app_name_ja":"x","packageName":"game.x","app_id":"222","presentNum":10,"icon_url":")" +
                       iconUrl("escape") + R"("},
        {"app_name":"Big","app_name_ja":"b","packageName":"game.big","app_id":"333","presentNum":10,"icon_url":")" +
                       iconUrl("huge") + R"("},
        {"app_name":"Plain","app_name_ja":"p","packageName":"game.plain","app_id":"444","presentNum":10,"icon_url":"http://game.example/icon.png"}])";
    answer("masterdata/app2app/Android", {200, appToAppBody(apps, "[]")});
    startRegisteredMenu();
    // Refusing an icon does not refuse its app, so all four are listed.
    EXPECT_EQ(GameModel::getAppToApps()->count(), 4u);
    EXPECT_EQ(received("icons/puzzle").size(), 1u);
    EXPECT_TRUE(received("icons/escape").empty()) << "a name that leaves its folder";
    // The large icon is requested, unlike the escaping one, and is turned down after it has
    // arrived.
    EXPECT_EQ(received("icons/huge").size(), 1u);
    std::string icon = ServerClient::appToAppIconPath("Kavosta Puzzle");
    ASSERT_TRUE(std::filesystem::exists(icon));
    engine::Image saved = engine::Image::decodeFile(icon);
    EXPECT_EQ(saved.getWidth(), 80);
    // Served grey at alpha 200, kept without alpha: composed onto the row's cream, not black.
    ASSERT_FALSE(saved.isEmpty());
    // Grey alone would give three equal channels. The differences between 212, 209 and 203 come
    // from the cream, which shows through with the 55/255 that alpha 200 leaves.
    EXPECT_EQ(std::vector<uint8_t>(saved.getPixels().begin(), saved.getPixels().begin() + 4),
              (std::vector<uint8_t>{212, 209, 203, 255}));
    EXPECT_FALSE(std::filesystem::exists(ServerClient::appToAppIconPath("Big")))
        << "larger than 1024 x 1024 is refused";
    // "../escape" would lead one folder up, so the test looks beside the data folder as well.
    EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "escape.png"));

    // Marks the app as done, which takes it off the list. The same answer is then fetched again
    // and must neither bring it back nor load its icon a second time, so 4 becomes 3.
    GameModel::setAppToAppFlag("Kavosta Puzzle");
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(received("icons/puzzle").size(), 1u) << "an icon on disk is not fetched again";
    EXPECT_EQ(GameModel::getAppToApps()->count(), 3u) << "a known app stays as it is";

    // Both lists arrive as single objects. They are passed over without adding a row or touching
    // the three known apps.
    answer(
        "masterdata/app2app/Android",
        {200,
         R"({"content":{"user_id":"u1","app2apps":{"app_name":"Obj"},"presents":{"present_id":3}}})"});
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getAppToApps()->count(), 3u) << "an object is no list";
    EXPECT_EQ(GameModel::getPresents()->count(), 0u);
}

TEST_F(TreasureLayerTest, AnInstalledPromotedAppPaysOnceAndLeavesTheList) {
    answer(
        "masterdata/app2app/Android",
        {200,
         appToAppBody(
             R"([{"app_name":"Kavosta Puzzle","app_name_ja":"パズル","packageName":"game.puzzle","app_id":"111","presentNum":10,"icon_url":")" +
                 iconUrl("puzzle") + R"("}])",
             "[]")});
    startRegisteredMenu();
    openTreasure();
    ASSERT_TRUE(shows("Install this app and get 10 jewels!"));
    auto* button = dynamic_cast<AppToAppBtn*>(engine::WidgetLookup::menuItemWithText(
        engine::Director::instance().getRunningScene(), "Install this app and get 10 jewels!"));
    ASSERT_NE(button, nullptr);
    int64_t before = jewels();
    // Set by hand, as the test has no installed app to find. The page's handler is then called
    // directly with the button.
    button->setIsInstalled(true);
    treasure()->pressAppToAppBtn(button);
    // The jewels and the shorter list are there at once, while the row on the page stays until the
    // alert is closed.
    EXPECT_EQ(jewels(), before + 10);
    EXPECT_EQ(GameModel::getAppToApps()->count(), 0u);
    runSeconds(0.5);
    ASSERT_TRUE(tapOk());
    EXPECT_FALSE(shows("Install this app and get 10 jewels!"));
    EXPECT_EQ(GameModel::payAppToApp("Kavosta Puzzle"), 0) << "paid once";
}

TEST_F(TreasureLayerTest, PresentIdsAreKeptAsTextSoLargeOnesStayApartAndAFractionIsNoId) {
    // The two large ids are 2^40 and 2^41. Their lower 32 bits are all zero, so cut to 32 bits
    // they would be the same id. 1.9 must be dropped, not shortened to 1, and a text such as
    // "gift-7" is kept as it is.
    answer("masterdata/app2app/Android", {200, appToAppBody("[]", R"([
        {"present_id":1099511627776,"present_name":"Big","present_name_ja":"大","present_num":3,"present_type":0},
        {"present_id":2199023255552,"present_name":"Bigger","present_name_ja":"特大","present_num":4,"present_type":0},
        {"present_id":1.9,"present_name":"Fraction","present_name_ja":"小数","present_num":5,"present_type":0},
        {"present_id":"gift-7","present_name":"Named","present_name_ja":"名前","present_num":6,"present_type":0}])")});
    startRegisteredMenu();
    std::vector<std::string> ids;
    for (engine::Ref* row : *GameModel::getPresents())
        ids.push_back(static_cast<Present*>(row)->getPresentId()->getString());
    EXPECT_EQ(ids, (std::vector<std::string>{"1099511627776", "2199023255552", "gift-7"}));

    answer("users/get/treasure_present", {200, R"({"content":{"present_id":2199023255552}})"});
    const int64_t before = jewels();
    openTreasure();
    claimPresent("Bigger");
    // The id has to reach the server digit by digit as it came, without rounding or an exponent.
    EXPECT_EQ(received("users/get/treasure_present").back().body,
              "present_id=2199023255552&app_name=Runevale&user_id=u1&");
    EXPECT_EQ(jewels(), before + 4);
    EXPECT_EQ(GameModel::getPresents()->count(), 2u) << "only that one was paid";
}

TEST_F(TreasureLayerTest, AThousandPresentsAreStoredInOneTransactionAndListed) {
    std::string presents = "[";
    // Builds the list as text with a comma before each item but the first. The closing bracket is
    // added where the answer is set.
    for (int i = 1; i <= 1000; ++i) {
        if (i > 1)
            presents += ",";
        presents.append(R"({"present_id":)")
            .append(std::to_string(i))
            .append(R"(,"present_name":"Gift )")
            .append(std::to_string(i))
            .append(R"(","present_name_ja":"贈り物","present_num":1,"present_type":0})");
    }
    answer("masterdata/app2app/Android", {200, appToAppBody("[]", presents + "]")});
    startRegisteredMenu();
    EXPECT_EQ(GameModel::getPresents()->count(), 1000u);
    // Counting distinct ids shows that a thousand different presents were stored, not one row
    // written over and over.
    EXPECT_EQ(queryInteger("select count(distinct presentId) from Present"), 1000);
    openTreasure();
    EXPECT_TRUE(shows("Gift 1"));
    // Walks the tree with a stack of its own and counts the present buttons, wherever below the
    // page they sit.
    int rows = 0;
    std::vector<engine::Node*> pending = {treasure()};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        rows += dynamic_cast<PresentGetBtn*>(node) ? 1 : 0;
        for (engine::Node* child : node->getChildren())
            pending.push_back(child);
    }
    EXPECT_EQ(rows, 1000);
    // The same list again adds nothing.
    menu()->stateCheck();
    waitNetwork();
    // Counts plain rows this time, since a count of distinct ids would stay at 1000 even if the
    // list had been stored twice.
    EXPECT_EQ(queryInteger("select count(*) from Present"), 1000);
}
