/*
 * Checks the bar that shows stage, wave and gold during a battle. Added gold is counted up over
 * time: the label climbs coin by coin, while the stored amount changes and the callback fires when
 * the count is finished. The tests therefore look once in the middle of a count and again after a
 * second, when it has ended. The captions are read through child tags and checked for their text
 * and their place inside the bar.
 */
#include <cstdint>
#include <string>

#include "BattleNodeTest.h"
#include "battle/StageBar.h"
#include "engine/platform/AudioEngine.h"
#include "menu/ScaleLabelBMFont.h"

namespace {

class StageBarTest : public BattleNodeTest {
  protected:
    StageBar* makeBar() {
        StageBar* bar = place(StageBar::create(), 134, 548);
        bar->setGoldCountedCallBack([this] { ++counted; });
        return bar;
    }
    static std::string text(StageBar* bar, int tag) {
        auto* label = static_cast<ScaleLabelBMFont*>(bar->getChildByTag(tag));
        // A missing label gives a text of its own, so it cannot be mistaken for an empty caption.
        return label ? label->getString() : "<none>";
    }
    int counted = 0;
};

}  // namespace

TEST_F(StageBarTest, GoldIsCountedInAboutThirtyCoinStepsThenTheTurnGoesOn) {
    struct Case {
        int64_t gain;
        int64_t added;
        int steps;
    };
    // Gains below 30 are raised to 30, one gold a step. Larger ones take coins of a thirtieth,
    // rounded down: 3010 needs thirty coins of 100 and a last step for the remaining 10.
    const Case cases[] = {{0, 30, 30},  {17, 30, 30},     {29, 30, 30},
                          {31, 31, 31}, {3000, 3000, 30}, {3010, 3010, 31}};
    for (const Case& c : cases) {
        StageBar* bar = makeBar();
        bar->setGold(500);
        counted = 0;
        // Cleared for each case, so the coin sounds counted below belong to this gain alone.
        engine::AudioEngine::instance().clearCallLog();
        bar->addGold(c.gain);
        runSeconds(0.1);
        EXPECT_EQ(counted, 0) << c.gain << ": still counting";
        EXPECT_EQ(bar->getGold(), 500);
        int64_t shown = std::stoll(text(bar, StageBar::kGoldLabelTag));
        EXPECT_GT(shown, 500);
        EXPECT_LT(shown, 500 + c.added);
        runSeconds(1);
        EXPECT_EQ(counted, 1) << c.gain;
        EXPECT_EQ(bar->getGold(), 500 + c.added) << c.gain;
        EXPECT_EQ(text(bar, StageBar::kGoldLabelTag), std::to_string(500 + c.added));
        EXPECT_EQ(effectPlays("Slot_Gold.wav"), c.steps) << c.gain;
    }
}

TEST_F(StageBarTest, CountsAddUpAndStopWithTheBar) {
    StageBar* bar = makeBar();
    // 34 is added as it is and 17 counts as 30, which makes 64.
    bar->addGold(34);
    runSeconds(1);
    bar->addGold(17);
    runSeconds(1);
    EXPECT_EQ(bar->getGold(), 64);
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(bar->describeState(),
              (nlohmann::ordered_json{{"gold", 64}, {"addGold", 30}, {"addDoneGold", 30.0}}));

    // Retained because leaving the parent could otherwise free the bar, whose gold is still read
    // afterwards. It is removed a tenth of a second into the count, so neither the 300 nor the
    // callback may arrive.
    bar->retain();
    bar->addGold(300);
    runSeconds(0.1);
    bar->removeFromParent();
    runSeconds(1);
    EXPECT_EQ(counted, 2) << "a bar that left the battle calls nothing";
    EXPECT_EQ(bar->getGold(), 64);
    bar->release();
}

TEST_F(StageBarTest, StageAndWaveCaptions) {
    StageBar* bar = makeBar();
    EXPECT_EQ(text(bar, StageBar::kStageLabelTag), "");
    EXPECT_EQ(text(bar, StageBar::kWaveLabelTag), "");
    EXPECT_EQ(text(bar, StageBar::kGoldLabelTag), "0");
    EXPECT_NE(bar->getChildByTag(StageBar::kGoldIconTag), nullptr);

    bar->setStage(6, 3);
    EXPECT_EQ(text(bar, StageBar::kStageLabelTag), "STAGE 6-3");
    // The total comes first and the current wave second. With the endless values used below, the
    // caption drops the total.
    bar->setWave(5, 2);
    EXPECT_EQ(text(bar, StageBar::kWaveLabelTag), "BATTLE 2/5");
    bar->setStage(778, 778);
    EXPECT_EQ(text(bar, StageBar::kStageLabelTag), "STAGE ENDLESS");
    bar->setWave(777, 12);
    EXPECT_EQ(text(bar, StageBar::kWaveLabelTag), "BATTLE 12");
}

TEST_F(StageBarTest, CaptionsStayInsideTheBar) {
    StageBar* bar = makeBar();
    bar->setStage(778, 778);
    bar->setWave(777, 1234);
    bar->addGold(99999999);
    runSeconds(1);
    // A child's bounding box is in the bar's own coordinates, so the allowed area starts at the
    // origin whatever the bar's position.
    const engine::Rect inside(engine::Point(), bar->getContentSize());
    for (int tag : {StageBar::kStageLabelTag, StageBar::kWaveLabelTag, StageBar::kGoldLabelTag}) {
        engine::Rect box = bar->getChildByTag(tag)->boundingBox();
        EXPECT_GE(box.getMinX(), inside.getMinX()) << tag;
        EXPECT_LE(box.getMaxX(), inside.getMaxX()) << tag;
        EXPECT_GE(box.getMinY(), inside.getMinY()) << tag;
        EXPECT_LE(box.getMaxY(), inside.getMaxY()) << tag;
    }
    engine::Rect stage = bar->getChildByTag(StageBar::kStageLabelTag)->boundingBox();
    engine::Rect wave = bar->getChildByTag(StageBar::kWaveLabelTag)->boundingBox();
    engine::Rect gold = bar->getChildByTag(StageBar::kGoldLabelTag)->boundingBox();
    EXPECT_LE(stage.getMaxX(), wave.getMinX());
    EXPECT_LE(wave.getMaxX(), gold.getMinX());
}
