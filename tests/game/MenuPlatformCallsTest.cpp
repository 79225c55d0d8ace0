/*
 * Checks what the menu asks of the platform side by reading the call log after a page change or a
 * tap. The fixture prepares the data and marks the tutorial done before each test, so startMenu
 * lands on the slot page and not on the area list. A test then usually clears the log, drives one
 * page or button, and compares the logged arguments in order. Without the clearing, calls from the
 * launch or an earlier page would be compared too.
 */
#include <string>
#include <vector>

#include "MenuTest.h"
#include "data/GameModel.h"
#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformBridge.h"

namespace {

// What the menu pages ask of the platform side: advertisements, leaderboards, links and
// analytics, as the call log records them.
class MenuPlatformCallsTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        prepareData();
        markTutorialDone();
    }
    void open(layerState state) {
        menu()->swithLayer(state, 0);
        // Lets the new page settle, so that the calls it makes are in the log when a test reads
        // it.
        runSeconds(0.1);
    }
    // The calls to `method` since the last look, each as its log line after the method.
    std::vector<std::string> calls(const std::string& method) {
        std::vector<std::string> found;
        for (const engine::PlatformCall& call : engine::PlatformBridge::instance().getCallLog())
            if (call.method == method) {
                std::string line = call.toString();
                // Cuts just behind the method name, so a call with the arguments 0 0 1 comes back
                // as those numbers with a leading space. Expected lines have to begin with that
                // space.
                found.push_back(line.substr(line.find(method) + method.size()));
            }
        return found;
    }
    void forget() { engine::PlatformBridge::instance().clearCallLog(); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(MenuPlatformCallsTest, TheInPageAdvertisementFollowsThePage) {
    startMenu();
    struct Case {
        layerState state;
        bool shown;
    };
    const Case cases[] = {
        {layerStateCharacter, true}, {layerStateArea, false},     {layerStateSlot, true},
        {layerStateStage, false},    {layerStateSetting, true},   {layerStatePurchase, false},
        {layerStateSound, true},     {layerStateTreasure, false}, {layerStateScore, true},
        {layerStateOther, true},
    };
    for (const Case& c : cases) {
        forget();
        open(c.state);
        // Each page change is expected to log 0 0 1 first, and 110 110 0 after it only on a page
        // that shows the advertisement. A page marked false must therefore leave exactly one line.
        Lines expected = {" 0 0 1"};
        if (c.shown)
            expected.push_back(" 110 110 0");
        EXPECT_EQ(calls("showAstForiPhoneAtHeight"), expected) << c.state;
    }
}

TEST_F(MenuPlatformCallsTest, TheBackKeyAsksForTheExitAdvertisementAndTheMenuStays) {
    startMenu();
    forget();
    backend().backKey();
    runSeconds(0.1);
    EXPECT_EQ(calls("showExitAd").size(), 1u);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->getLayerState(), layerStateSlot);
}

TEST_F(MenuPlatformCallsTest, TheSlotPageAsksForAnInterstitialOutsideTheTutorial) {
    startMenu();
    // The log is not cleared before this look, because the call under test is made while startMenu
    // opens the first page.
    EXPECT_EQ(calls("showInterstitial"), Lines{" 0"});
    open(layerStateSetting);
    forget();
    ASSERT_TRUE(tapText("Recommended Apps"));
    EXPECT_EQ(calls("showInterstitial"), Lines{" 1"});
}

TEST_F(MenuPlatformCallsTest, SettingsRowsOpenTheirLeaderboardsAndLinks) {
    startMenu();
    open(layerStateScore);
    forget();
    ASSERT_TRUE(tapText("Level Ranking"));
    ASSERT_TRUE(tapText("Endless Ranking"));
    // The extra parentheses around the list keep the macro from splitting it at its commas.
    EXPECT_EQ(calls("showScore"),
              (Lines{R"( "kavosta.leaderboard.level")", R"( "kavosta.leaderboard.endless")"}));

    open(layerStateOther);
    forget();
    ASSERT_TRUE(tapText("Our Website"));
    ASSERT_TRUE(tapText("Rate This Game"));
    ASSERT_TRUE(tapText("Report a Problem"));
    // The desktop side knows no app version: the subject keeps an empty one.
    EXPECT_EQ(calls("openURL"),
              (Lines{R"( "https://www.kavosta.invalid/?la=en")",
                     R"( "https://store.kavosta.invalid/review/kavosta")",
                     R"( "mailto:support@kavosta.invalid?subject=iOS%20ver%20%20Kavosta")"}));
}

TEST_F(MenuPlatformCallsTest, RefillsAndPartyLevelUpsAreReported) {
    engine::Clock::set(1'767'000'000);
    // The recover time is derived from the clock, so the clock is set first. With no heart left,
    // starting the stage has to go through the jewel refill, and the three jewels must cover both
    // that and the party level-up further down.
    GameModel::setPPValue("RecoverTime", engine::Clock::now() + 3000);
    GameModel::setPPValue("Heart", 0);
    GameModel::setPPValue("Jewel", 3);
    startMenu();
    open(layerStateStage);
    forget();
    ASSERT_TRUE(tapText("Stage 1 - 1"));
    // Two buttons labelled OK have to be answered in turn. tapText runs half a second after each
    // tap, which gives the second one time to appear.
    ASSERT_TRUE(tapText("OK"));
    ASSERT_TRUE(tapText("OK"));
    open(layerStateCharacter);
    ASSERT_TRUE(tapText("Milo"));
    EXPECT_EQ(calls("trackLog"),
              (Lines{R"( "Event" "useJewel" "recoverHeart" "recoverHeart")",
                     R"( "Event" "useJewel" "partyLevelUp" "partyLevelUp use 1")"}));
}
