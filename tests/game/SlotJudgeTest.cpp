/*
 * Tests how a stopped slot window is judged: which lines light up, and whether the battle gets an
 * attack or a fever turn. Each test sets a window on the fixture, calls slotJudge on the shared
 * SlotManager, and runs the clock until the delayed turn arrives. The manager works on the area
 * registered with it, so SetUp registers a new one for each test.
 */
#include <string>
#include <vector>

#include "SlotTestFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Sprite.h"
#include "slot/SlotArea.h"
#include "slot/SlotManager.h"

namespace {

struct JudgeCase {
    // The three texts are the reels, read from the bottom row up, and 5 is the seven. feverLines
    // is the number of lines of sevens, as text.
    const char* name;
    const char* left;
    const char* centre;
    const char* right;
    int pictures;
    const char* feverLines;  // null: a plain attack turn
};

class SlotJudgeTest : public SlotTest {
  protected:
    void SetUp() override {
        SlotTest::SetUp();
        area = SlotArea::create();
        battle->addChild(area, 7, 3);
        SlotManager::sharedInstance()->setSlotArea(area);
    }
    // Every lit line adds one child with the same tag, so counting the tag counts the lines.
    int pictures() const {
        int count = 0;
        for (engine::Node* child : area->getChildren())
            count += child->getTag() == SlotArea::kLineTag;
        return count;
    }
    SlotArea* area = nullptr;
};

// A line needs three equal symbols on a row or a diagonal. In the last case the first characters
// 4, 4, 4 fill the bottom row, and the first of 401, the second of 442 and the third of 434 make
// the rising diagonal: two lines. The sevens in 503, 145 and 524 share no line, so that turn is a
// plain attack.
const JudgeCase kCases[] = {
    {"nine sevens", "555", "555", "555", 5, "5"},
    {"nine weak attacks", "000", "000", "000", 5, nullptr},
    {"sevens on the middle row", "051", "152", "253", 1, "1"},
    {"sevens off the judged lines", "503", "145", "524", 0, nullptr},
    {"nothing aligned", "012", "340", "123", 0, nullptr},
    {"bottom row and rising diagonal", "401", "442", "434", 2, nullptr},
};

}  // namespace

TEST_F(SlotJudgeTest, LightsTheAlignedLinesAndHandsTheTurnToTheBattle) {
    for (const JudgeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The area and the battle serve all cases, so the traces of the previous one go first. The
        // sound count cannot be reset here, so it is compared with its value before.
        area->slotLampReset();
        battle->attacks.clear();
        battle->fevers.clear();
        battle->setTouchEnabled(true);
        const int alignsBefore = playedCount("Slot_Align.wav");

        setWindow(c.left, c.centre, c.right);
        SlotManager::sharedInstance()->slotJudge();

        EXPECT_EQ(pictures(), c.pictures);
        EXPECT_EQ(playedCount("Slot_Align.wav") - alignsBefore, c.pictures);
        EXPECT_FALSE(battle->isTouchEnabled());
        const double judged = battle->clock;
        // Long enough for both outcomes, the attack after 0.2 seconds and the fever after 0.8.
        run(1.0);
        if (c.feverLines) {
            EXPECT_TRUE(battle->attacks.empty());
            EXPECT_EQ(battle->fevers, std::vector<std::string>{c.feverLines});
        } else {
            ASSERT_EQ(battle->attacks.size(), 1u);
            // Time moves in frames, so the attack may come up to a sixtieth of a second off; the
            // tiny extra allows for rounding.
            EXPECT_NEAR(battle->attacks[0] - judged, 0.2, 1.0 / 60 + 1e-9);
            EXPECT_TRUE(battle->fevers.empty());
        }
    }
}

TEST_F(SlotJudgeTest, FeverStartsAfterEightTenthsOfASecond) {
    setWindow("555", "555", "555");
    SlotManager::sharedInstance()->slotJudge();
    // Stops just short of 0.8 seconds; the next step reaches 0.85.
    run(0.75);
    EXPECT_TRUE(battle->fevers.empty());
    run(0.1);
    EXPECT_EQ(battle->fevers, std::vector<std::string>{"5"});
}

TEST_F(SlotJudgeTest, LampResetRemovesEveryLinePictureAndToleratesNone) {
    area->slotLampReset();
    EXPECT_EQ(pictures(), 0);
    for (int line = 0; line < 5; ++line)
        area->slotLampLighting(line);
    EXPECT_EQ(pictures(), 5);
    area->slotLampReset();
    EXPECT_EQ(pictures(), 0);
}

TEST_F(SlotJudgeTest, LinePicturesSitOnTheirRowsAndTheRisingOneIsMirrored) {
    // The rows are 50 apart. Both diagonals are centred on the middle row, so 145 appears three
    // times.
    const float expectedY[] = {95, 145, 145, 195, 145};
    for (int line = 0; line < 5; ++line) {
        area->slotLampReset();
        area->slotLampLighting(line);
        auto* picture = dynamic_cast<engine::Sprite*>(area->getChildByTag(SlotArea::kLineTag));
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getPositionY(), expectedY[line]) << line;
        EXPECT_EQ(picture->isFlipX(), line == 1) << line;
        // A new picture starts invisible and fades in; only the last one is left to be checked
        // after the run.
        EXPECT_EQ(picture->getOpacity(), 0);
    }
    run(0.3);
    EXPECT_EQ(area->getChildByTag(SlotArea::kLineTag)->getOpacity(), 255);
}

TEST_F(SlotJudgeTest, AnAreaThatGoesUnregistersItselfAndItsDrum) {
    SlotManager* model = SlotManager::sharedInstance();
    EXPECT_EQ(model->getSlotDrum(), area->getDrum());
    battle->removeChild(area);
    // Drops what the pool still holds, so the area is really gone and the manager must hold null
    // instead of an old pointer.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(model->getSlotArea(), nullptr);
    EXPECT_EQ(model->getSlotDrum(), nullptr);
}
