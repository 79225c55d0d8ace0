/*
 * Checks how the slot's three reels roll, stop and show their marks, on a slot area hung under the
 * probe battle. Set-up builds the area, registers it with the shared manager and keeps its drum;
 * each test then rolls, stops or forces reels. What a reel shows is compared from up to three
 * sides: its strip array with its index, the sprites found by their position, and the mark arrays
 * a stopped reel hands to the manager. Animation and rolling need virtual time, so a test must
 * advance it before looking at where the marks stand.
 */
#include <array>
#include <cmath>

#include "SlotTestFixture.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/render/SpriteBatchNode.h"
#include "slot/SlotArea.h"
#include "slot/SlotCurrentMark.h"
#include "slot/SlotDrum.h"
#include "slot/SlotManager.h"
#include "slot/SlotMark.h"
#include "slot/SlotReel.h"

namespace {

class SlotReelTest : public SlotTest {
  protected:
    // The base set-up comes first because it makes the battle that the area is added to. The
    // manager is told of the area before a test can stop a reel and hand marks over.
    void SetUp() override {
        SlotTest::SetUp();
        area = SlotArea::create();
        battle->addChild(area, 7, 3);
        SlotManager::sharedInstance()->setSlotArea(area);
        drum = area->getDrum();
    }

    static int stripAt(SlotReel* reel, int position) {
        return reel->getMarkArray()->at<engine::String>(position)->intValue();
    }
    static std::array<int, 3> managerRows(engine::Array* marks) {
        return {marks->at<engine::String>(0)->intValue(), marks->at<engine::String>(1)->intValue(),
                marks->at<engine::String>(2)->intValue()};
    }
    // The large mark drawn in a row of the window, found by where it stands.
    static SlotMark* markInRow(SlotReel* reel, int row) {
        // Rolling moves the batch rather than the single marks, so a mark's place in the window is
        // its own y plus the batch's. Rows are 50 high above a margin of 10, which puts the
        // centres at 35, 85 and 135.
        auto* batch =
            dynamic_cast<engine::SpriteBatchNode*>(reel->getChildByTag(SlotReel::kMarkBatchTag));
        const float rowCentre = 10 + 50 * row + 25;
        for (engine::Node* child : batch->getChildren()) {
            if (std::fabs(child->getPositionY() + batch->getPositionY() - rowCentre) < 0.01f)
                return dynamic_cast<SlotMark*>(child);
        }
        // Null means no mark stands within a hundredth of a point of the row's centre, so a window
        // stopped between two rows fails here as well.
        return nullptr;
    }
    // Every row shows the strip position the reel's index says it shows.
    static void expectWindowMatchesStrip(SlotReel* reel) {
        // The index names the middle row. With index 0 the rows show strip positions 20, 0 and 1,
        // and indexCast is what turns the -1 into 20.
        for (int row = 0; row < 3; ++row) {
            SlotMark* mark = markInRow(reel, row);
            ASSERT_NE(mark, nullptr) << "row " << row;
            EXPECT_EQ(mark->getMarkNum(),
                      stripAt(reel, SlotReel::indexCast(reel->getCurerntIndex() - 1 + row)))
                << "row " << row;
        }
    }

    SlotArea* area = nullptr;
    SlotDrum* drum = nullptr;
};

}  // namespace

TEST_F(SlotReelTest, IndexCastCorrectsByOneTurn) {
    // The strip has 21 positions, so one turn is added or taken away: -1 becomes 20 and 39 becomes
    // 18. The inputs stay within that one turn on either side.
    const std::array<std::array<int, 2>, 7> cases = {
        {{-1, 20}, {0, 0}, {1, 1}, {20, 20}, {21, 0}, {30, 9}, {39, 18}}};
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(SlotReel::indexCast(index), expected) << index;
}

TEST_F(SlotReelTest, DrumAndReelGeometryFollowTheAssets) {
    EXPECT_EQ(drum->getContentSize(), engine::Size(240, 170));
    EXPECT_EQ(drum->getPosition(), engine::Point(40, 60));
    for (int i = 0; i < 3; ++i) {
        SlotReel* reel = drum->getReel(i);
        ASSERT_NE(reel, nullptr);
        EXPECT_EQ(reel->getReelIndex(), i);
        // A reel is as high as its whole strip, 1050 points, while the drum shows 170 of them:
        // three rows of 50 and a margin of 10 below and above.
        EXPECT_EQ(reel->getContentSize(), engine::Size(80, 21 * 50));
        EXPECT_EQ(reel->getPosition(), engine::Point(80.0f * i, 0));
        EXPECT_EQ(reel->getMarkArray()->count(), 21u);
    }
    EXPECT_EQ(drum->getViewRect(), engine::Rect(40, 60, 240, 170));
}

TEST_F(SlotReelTest, FreshReelShowsPositionsZeroToTwoWithItsHighlights) {
    SlotReel* reel = drum->getReel(0);
    run(0.4);  // the marks' pop-in
    EXPECT_EQ(reel->getCurerntIndex(), 1);
    expectWindowMatchesStrip(reel);
    std::vector<int> highlighted;
    for (engine::Node* child : reel->getChildren()) {
        if (auto* current = dynamic_cast<SlotCurrentMark*>(child))
            highlighted.push_back(current->getPosIndex());
    }
    // Comparing the whole vector checks the number and the child order of the highlights as well
    // as their positions.
    EXPECT_EQ(highlighted, (std::vector<int>{0, 1, 2}));
}

TEST_F(SlotReelTest, StartingMovesAStepAtOnceAndStoppingHandsTheWindowOver) {
    SlotReel* reel = drum->getReel(1);
    // No time passes between start and stop. The index still goes from 1 to 2, because the first
    // step is taken inside startRoll, and so the window handed over holds positions 1, 2 and 3.
    // The second stopRoll finds nothing rolling, returns false and must not play the stop sound
    // again.
    reel->startRoll();
    EXPECT_TRUE(reel->getIsRoll());
    EXPECT_TRUE(reel->stopRoll());
    EXPECT_FALSE(reel->stopRoll());
    EXPECT_EQ(reel->getCurerntIndex(), 2);
    engine::Array* centre = SlotManager::sharedInstance()->getCenterMarkArray();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(managerRows(centre),
              (std::array<int, 3>{stripAt(reel, 1), stripAt(reel, 2), stripAt(reel, 3)}));
    EXPECT_EQ(playedCount("Slot_Stop.wav"), 1);
}

TEST_F(SlotReelTest, RollsSeventyMarksInThreeSecondsAndLongRollsStayAligned) {
    SlotReel* reel = drum->getReel(2);
    run(0.4);
    reel->startRoll();
    run(3.0);  // the first step at once, then 70 more
    // From index 1, 71 steps lead to 72, which is three turns and 9. The remainder is taken first
    // because indexCast corrects by a single turn.
    EXPECT_EQ(reel->getCurerntIndex(), SlotReel::indexCast((1 + 71) % 21));

    // A minute of rolling, sixty-six turns of the strip: the batch stays within one strip
    // height and the rows still show exactly the strip positions around the index.
    backend().stepSeconds(60);
    // The stop is followed by a short run so that the batch has come to rest in its rows before
    // positions are compared.
    reel->stopRoll();
    run(0.1);
    auto* batch =
        dynamic_cast<engine::SpriteBatchNode*>(reel->getChildByTag(SlotReel::kMarkBatchTag));
    // Wrapped before a step once past one strip height, so at most one mark further down.
    EXPECT_GE(batch->getPositionY(), -reel->getContentSize().height - 50 - 0.01f);
    EXPECT_LE(batch->getPositionY(), 0);
    expectWindowMatchesStrip(reel);
}

TEST_F(SlotReelTest, MarksMoveTheSameDistanceEveryFrameAndStopInTheirRows) {
    SlotReel* reel = drum->getReel(1);
    run(0.4);
    reel->startRoll();
    auto* batch =
        dynamic_cast<engine::SpriteBatchNode*>(reel->getChildByTag(SlotReel::kMarkBatchTag));
    const float height = reel->getContentSize().height;
    // 50 points every 3/70 s: 19.44 points a frame at 60 frames a second.
    const float perFrame = reel->rollSpeed() / 60;
    EXPECT_NEAR(perFrame, 19.44f, 0.01f);
    float previous = batch->getPositionY();
    // 200 frames cover about 3889 points, more than three strip heights of 1050, so the jump back
    // to the top is met several times.
    for (int frame = 0; frame < 200; ++frame) {
        run(1.0 / 60);
        // The batch moves down, so the difference is positive except in a frame with the jump:
        // there it is 19.44 - 1050, and adding the height gives 19.44 again.
        float moved = previous - batch->getPositionY();
        if (moved < 0)  // brought back up by one strip height
            moved += height;
        ASSERT_NEAR(moved, perFrame, 0.01f) << "frame " << frame;
        previous = batch->getPositionY();
    }
    reel->stopRoll();
    run(0.1);
    expectWindowMatchesStrip(reel);
    // Compared without tolerance afterwards, since a stopped batch must not be moved at all.
    const float stopped = batch->getPositionY();
    run(0.5);
    EXPECT_EQ(batch->getPositionY(), stopped);
}

TEST_F(SlotReelTest, TouchesStopOneReelEachAndTheThirdStopJudgesOnce) {
    drum->startSlot();
    run(0.5);
    // The drum starts at x 40 and each reel is 80 wide, so x 240 is the middle of the third reel
    // and x 80 that of the first. A touch at x 20 lies left of the drum and is not taken.
    const engine::Point rightReel(40 + 200, 140);
    const engine::Point leftReel(40 + 40, 140);
    EXPECT_FALSE(drum->touchChcek(engine::Point(20, 140)));
    EXPECT_TRUE(drum->touchChcek(rightReel));
    EXPECT_FALSE(drum->getReel(2)->getIsRoll());
    // The right reel has stopped: a second touch on it stops the leftmost rolling one.
    EXPECT_TRUE(drum->touchChcek(rightReel));
    EXPECT_FALSE(drum->getReel(0)->getIsRoll());
    EXPECT_TRUE(drum->getReel(1)->getIsRoll());
    // The left reel already stands still, so this touch falls through to the centre one, the last
    // still rolling.
    EXPECT_TRUE(drum->touchChcek(leftReel));
    EXPECT_FALSE(drum->getReel(1)->getIsRoll());
    // Nothing rolls: the touch is used up and judges nothing more.
    EXPECT_TRUE(drum->touchChcek(leftReel));
    run(1.0);
    // The drawn marks decide whether the stop ends in an attack or a fever, so the two are counted
    // together.
    EXPECT_EQ(battle->attacks.size() + battle->fevers.size(), 1u);
}

TEST_F(SlotReelTest, ForcedMarksAreWhatTheStoppedReelShows) {
    drum->startSlot();
    run(0.7);
    const std::array<int, 3> kinds = {4, 5, 3};
    SlotReel* reel = drum->getReel(0);
    // Forced while the reel is rolling, so the stop has to keep these kinds in view. They are
    // given bottom row first, the order in which the manager's array and markInRow count.
    reel->setKindsInView(kinds);
    reel->stopRoll();
    run(0.2);
    EXPECT_EQ(managerRows(SlotManager::sharedInstance()->getLeftMarkArray()), kinds);
    for (int row = 0; row < 3; ++row) {
        SlotMark* mark = markInRow(reel, row);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getMarkNum(), kinds[row]);
    }
}

TEST_F(SlotReelTest, EndlessDrawsNoGoldAndFeverDrawsNoNewSeven) {
    battle->setIsEndless(true);
    // Draws are random, so a kind's absence is shown by repetition: a kind drawn once in a hundred
    // would slip through 3000 draws less than once in a trillion runs.
    for (int i = 0; i < 3000; ++i)
        ASSERT_NE(SlotReel::changeMarkNum(), 4);
    battle->setIsEndless(false);
    battle->setFeverCnt(1);
    for (int i = 0; i < 3000; ++i)
        ASSERT_NE(SlotReel::changeMarkNum(), 5);
}

TEST_F(SlotReelTest, RedrawKeepsSevensInViewAndRollsAgainASecondLater) {
    // During a fever no new seven is drawn, so the middle row cannot turn into a 5 by chance and
    // the two sevens found afterwards are the kept ones.
    battle->setFeverCnt(1);
    SlotReel* reel = drum->getReel(0);
    reel->setKindsInView({5, 0, 5});
    reel->replaceMark();
    EXPECT_EQ(reel->kindInRow(0), 5);
    EXPECT_NE(reel->kindInRow(1), 5);
    EXPECT_EQ(reel->kindInRow(2), 5);
    // 57 frames, then 6 more: the reel is looked at just before and just after the one-second
    // mark.
    run(0.95);
    EXPECT_FALSE(reel->getIsRoll());
    run(0.1);
    EXPECT_TRUE(reel->getIsRoll());
}
