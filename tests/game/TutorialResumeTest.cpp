#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "battle/Arrow.h"
#include "battle/ClearReward.h"
#include "data/GameModel.h"
#include "data/TutorialProgress.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "menu/AreaLayer.h"
#include "menu/CharacterLayer.h"
#include "menu/SlotLayer.h"
#include "menu/SlotLevelUpBtn.h"
#include "menu/TabBtn.h"
#include "shell/LocalizedString.h"

namespace {

constexpr int64_t kClearGold = 21;
constexpr const char* kTutorialTexts[] = {"TUTORIAL_FIRST",    "TUTORIAL_SLOT_LEVEL",
                                          "SLOT_MARK_LEVELUP", "TUTORIAL_PARTY",
                                          "PARTY_LEVELUP",     "TUTORIAL_END"};
// What a player meets from a first start on, each alert by its text's key, each arrow by
// what the player taps beside it.
const std::vector<std::string> kWholeTutorial = {
    "TUTORIAL_FIRST",    "arrow: stage 1-1", "TUTORIAL_SLOT_LEVEL", "arrow: fire symbol",
    "SLOT_MARK_LEVELUP", "arrow: party tab", "TUTORIAL_PARTY",      "arrow: Milo",
    "PARTY_LEVELUP",     "TUTORIAL_END"};

std::vector<std::string> from(size_t step) {
    return {kWholeTutorial.begin() + static_cast<std::ptrdiff_t>(step), kWholeTutorial.end()};
}

struct Interruption {
    const char* name;
    // Stored before the first launch: what an older version may have left.
    std::function<void()> storedBefore;
    // The player's steps taken before the game is killed.
    size_t stepsBeforeQuit;
    // What the relaunched game leads through.
    std::vector<std::string> afterRelaunch;
};

void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

class TutorialResumeTest : public MenuTest, public ::testing::WithParamInterface<Interruption> {
  protected:
    static engine::Node* arrowOn(engine::Node* page) {
        if (!page)
            return nullptr;
        for (engine::Node* child : page->getChildren())
            if (dynamic_cast<Arrow*>(child))
                return child;
        return nullptr;
    }
    static std::string alertKey() {
        const std::string shown = alertMessage();
        for (const char* key : kTutorialTexts)
            if (shown == LocalizedString(key, ""))
                return key;
        return shown;
    }
    SlotLevelUpBtn* fireSymbol() {
        engine::Node* list = page<SlotLayer>()->getChildByTag(LevelUpLayer::kMenuTag);
        for (engine::Node* child : list->getChildren())
            if (auto* button = dynamic_cast<SlotLevelUpBtn*>(child);
                button && button->getSlotMarkNum() == slotMarkWeakAtack)
                return button;
        return nullptr;
    }
    // A new process: the menu built anew over what is stored.
    void relaunch() {
        engine::Director::instance().replaceScene(MenuScene::scene());
        runSeconds(0.1);
    }
    // The player's next tap where the game leads; "" on a menu that leads nowhere.
    std::string step() {
        std::string key = alertKey();
        if (key != "(none)") {
            EXPECT_TRUE(tapText("OK")) << key;
            runSeconds(0.5);
            return key;
        }
        if (arrowOn(page<AreaLayer>())) {
            // Won through the battle's own store; the battle returns to a new menu.
            EXPECT_TRUE(ClearReward::store(0, 0, kClearGold).stored);
            relaunch();
            return "arrow: stage 1-1";
        }
        if (arrowOn(page<SlotLayer>()) && tabEnabled(tabBtnIndexParty) &&
            !tabEnabled(tabBtnIndexSlot)) {
            tap(engine::Point(tabBtnIndexParty * 64 + 32, 75));
            runSeconds(0.5);
            return "arrow: party tab";
        }
        if (arrowOn(page<SlotLayer>())) {
            EXPECT_TRUE(tapText(std::to_string(fireSymbol()->getPrice()) + " G"));
            runSeconds(0.5);
            return "arrow: fire symbol";
        }
        if (arrowOn(page<CharacterLayer>())) {
            EXPECT_TRUE(tapText("Milo"));
            runSeconds(0.5);
            return "arrow: Milo";
        }
        return "";
    }
    std::vector<std::string> playToTheEnd() {
        std::vector<std::string> met;
        for (std::string next = step(); !next.empty() && met.size() < 20; next = step())
            met.push_back(next);
        return met;
    }
};

}  // namespace

// Killed at any step, or left by an older version in a state it could not go on from, the
// relaunched game leads through every step still ahead, and each gift is paid exactly once.
TEST_P(TutorialResumeTest, ARelaunchLeadsThroughWhatIsLeftAndPaysEachGiftOnce) {
    const Interruption& interruption = GetParam();
    prepareData();
    if (interruption.storedBefore)
        interruption.storedBefore();
    startMenu();
    for (size_t k = 0; k < interruption.stepsBeforeQuit; ++k)
        ASSERT_EQ(step(), kWholeTutorial[k]) << k;
    relaunch();
    EXPECT_EQ(playToTheEnd(), interruption.afterRelaunch);

    EXPECT_EQ(GameModel::getPPValue("WeakAtackLevel"), 1);
    EXPECT_EQ(GameModel::getPartyLevel(0), 1);
    // The slot step's 30 gold pay the fire symbol's first level (or pay it back when it was
    // bought before); the end adds 5000, once.
    EXPECT_EQ(GameModel::getPPValue("Gold"), 100 + kClearGold + 5000);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 5 + 3) << "Milo's jewel and the end's 3, once";
    const TutorialProgress done = TutorialProgress::load();
    EXPECT_TRUE(done.welcomeSeen && done.firstStageCleared && done.slotLevelUpDone &&
                done.partyLevelUpDone);
    EXPECT_TRUE(GameModel::getStageDataUnlockFlag(0, 0));

    // Once through, a later start leads nowhere and pays nothing.
    relaunch();
    EXPECT_EQ(playToTheEnd(), std::vector<std::string>{});
    for (int index = 0; index < TabBtn::kTabCount; ++index)
        EXPECT_TRUE(tabEnabled(index)) << index;
    EXPECT_EQ(GameModel::getPPValue("Gold"), 100 + kClearGold + 5000);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, TutorialResumeTest,
    ::testing::Values(
        Interruption{"QuitOnTheWelcome", nullptr, 0, kWholeTutorial},
        Interruption{"QuitAfterTheWelcome", nullptr, 1, from(1)},
        Interruption{"QuitAfterClearingStageOneOne", nullptr, 2, from(2)},
        Interruption{"QuitOnTheSlotStepsArrow", nullptr, 3, from(2)},
        Interruption{"QuitAfterTheSlotLevelUp", nullptr, 4, from(5)},
        Interruption{"QuitOnTheArrowToTheParty", nullptr, 5, from(5)},
        Interruption{"QuitOnThePartyStepsArrow", nullptr, 7, from(5)},
        // The level-up has paid the end's purse with it: nothing is left to lead to.
        Interruption{"QuitAfterThePartyLevelUp", nullptr, 8, {}},
        // An older version unlocked stage 1-1 with the welcome open and kept no progress.
        Interruption{"AnOlderVersionsQuitOnTheWelcome",
                     [] {
                         GameModel::setAreaDataUnlockFlag(0, true);
                         GameModel::setStageDataUnlockFlag(0, 0, true);
                     },
                     0, kWholeTutorial},
        // An older version's first start killed between its two unlocks.
        Interruption{"KilledBetweenTheTwoUnlocks",
                     [] { GameModel::setAreaDataUnlockFlag(0, true); }, 0, kWholeTutorial},
        // The fire symbol levelled, for its 30 gold, on the free slot page an older version
        // left before 1-1.
        Interruption{
            "ASymbolLevelledBeforeStageOneOne",
            [] {
                GameModel::setAreaDataUnlockFlag(0, true);
                GameModel::setStageDataUnlockFlag(0, 0, true);
                GameModel::setPPValue("WeakAtackLevel", 1);
                GameModel::addPPValue("Gold", -30);
            },
            0,
            {"TUTORIAL_FIRST", "arrow: stage 1-1", "TUTORIAL_SLOT_LEVEL", "arrow: party tab",
             "TUTORIAL_PARTY", "arrow: Milo", "PARTY_LEVELUP", "TUTORIAL_END"}}),
    [](const ::testing::TestParamInfo<Interruption>& info) { return info.param.name; });
