/*
 * Checks the battle meters: the value they keep, the percentage they report, the drawn bar and the
 * text on the labelled kind. Each test places a meter, changes it with addPoint or setPoint, and
 * then reads all of these, because they can differ on purpose: a value may lie below zero while
 * the bar is merely empty, and an animated change moves the value at once but the bar only as
 * frames run. Both calls return whether the meter has reached an end.
 */
#include <string>

#include "BattleNodeTest.h"
#include "battle/LabelOnMeter.h"
#include "battle/StatusMeter.h"
#include "engine/render/LabelBMFont.h"

namespace {

class MeterTest : public BattleNodeTest {
  protected:
    static engine::Node* bar(StatusMeter* meter) {
        return meter->getChildByTag(StatusMeter::kBarTag);
    }
    // The bar shows `share` of its width, its left end staying where a full bar's is.
    static void expectBarShows(StatusMeter* meter, float share) {
        float width = bar(meter)->getContentSize().width;
        EXPECT_FLOAT_EQ(bar(meter)->getScaleX(), share);
        EXPECT_FLOAT_EQ(bar(meter)->getScaleY(), 1);
        // The bar shrinks around its centre, so the centre has to move left to hold the left end.
        // At width 280 and share 0.25 it sits at 35 - 140 = -105, and its left end at -105 - 35 =
        // -140, as with a full bar.
        EXPECT_FLOAT_EQ(bar(meter)->getPositionX(), width * 0.5f * share - width * 0.5f);
    }
    static std::string valueText(LabelOnMeter* meter) {
        return static_cast<engine::LabelBMFont*>(meter->getChildByTag(LabelOnMeter::kValueLabelTag))
            ->getString();
    }
};

}  // namespace

TEST_F(MeterTest, MeterTakesItsBarsSizeAndShowsItsShare) {
    StatusMeter* meter = place(StatusMeter::create(kMeterVerParty, 200, 50));
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->getContentSize(), bar(meter)->getContentSize());
    EXPECT_EQ(meter->getContentSize(), engine::Size(280, 14));
    EXPECT_NE(meter->getChildByTag(StatusMeter::kFrameTag), nullptr);
    // 50 of 200 is 25 percent, which the bar shows as a scale of 0.25.
    EXPECT_FLOAT_EQ(meter->getMeterPercent(), 25);
    expectBarShows(meter, 0.25f);
    EXPECT_EQ(meter->describeState(), (nlohmann::ordered_json{{"meterVer", 1},
                                                              {"meterMaxNum", 200.0f},
                                                              {"meterStatusNum", 50.0f},
                                                              {"meterPercent", 25.0f}}));
}

TEST_F(MeterTest, EnemyMeterEmptiesButKeepsTheValueBelowZero) {
    StatusMeter* meter = place(StatusMeter::create(kMeterVerEnemy, 100, 100));
    EXPECT_FALSE(meter->addPoint(-30, false));
    EXPECT_FLOAT_EQ(meter->getMeterStatusNum(), 70);
    expectBarShows(meter, 0.7f);

    // 70 - 120 leaves -50. The value keeps the overshoot, while the percentage and the bar stop at
    // 0.
    EXPECT_TRUE(meter->addPoint(-120, false));
    EXPECT_FLOAT_EQ(meter->getMeterStatusNum(), -50);
    EXPECT_FLOAT_EQ(meter->getMeterPercent(), 0);
    expectBarShows(meter, 0);

    // setPoint replaces the value instead of adding to it, so the earlier -50 plays no part.
    // Reaching exactly 0 also counts as the end, as the last check shows.
    EXPECT_FALSE(meter->setPoint(40, false));
    EXPECT_FLOAT_EQ(meter->getMeterStatusNum(), 40);
    expectBarShows(meter, 0.4f);
    EXPECT_TRUE(meter->setPoint(0, false));
}

TEST_F(MeterTest, MeterWithoutMaximumShowsEmpty) {
    // With a maximum of 0 the share cannot be had by division, since 0 / 0 is not a number; the
    // meter has to report 0 instead.
    StatusMeter* meter = place(StatusMeter::create(kMeterVerEnemy, 0, 0));
    ASSERT_NE(meter, nullptr);
    EXPECT_FLOAT_EQ(meter->getMeterPercent(), 0);
    expectBarShows(meter, 0);
    EXPECT_TRUE(meter->addPoint(-5, false));
    expectBarShows(meter, 0);
}

TEST_F(MeterTest, AnimatedChangeSlidesTheBarOverAFewTenthsOfASecond) {
    StatusMeter* meter = place(StatusMeter::create(kMeterVerExp, 100, 100));
    meter->addPoint(-50, true);
    EXPECT_FLOAT_EQ(meter->getMeterPercent(), 50);
    // No frame has run yet, so the bar is still full although the percentage is already 50.
    expectBarShows(meter, 1);
    runSeconds(0.15);
    EXPECT_GT(bar(meter)->getScaleX(), 0.5f);
    EXPECT_LT(bar(meter)->getScaleX(), 1);
    runSeconds(0.2);
    expectBarShows(meter, 0.5f);

    meter->addPoint(-25, true);
    runSeconds(0.1);
    // A direct change in the middle of a slide has to win. The frames that follow would pull the
    // bar down towards 0.25 if the old slide were still running.
    meter->setPoint(100, false);
    runSeconds(0.3);
    expectBarShows(meter, 1);
}

TEST_F(MeterTest, PartyMeterStaysWithinZeroAndMaximumWhicheverPrecisionIsAdded) {
    struct Case {
        float start;
        long double delta;
        float value;
        bool atEnd;
        const char* text;
    };
    // 80 + 50 is held at 100 and 100 - 120 at 0, and both count as an end. 100 - 99.5 leaves 0.5,
    // which is not an end although the text drops the fraction and reads 0/100.
    const Case cases[] = {
        {80, 50, 100, true, "100/100"},  {100, -120, 0, true, "0/100"},
        {100, -30, 70, false, "70/100"}, {100, -99.5, 0.5f, false, "0/100"},
        {50, -50, 0, true, "0/100"},     {99, 1, 100, true, "100/100"},
    };
    for (const Case& c : cases) {
        LabelOnMeter* precise = place(LabelOnMeter::create(kMeterVerParty, 100, c.start));
        EXPECT_EQ(precise->addPoint(c.delta, false), c.atEnd)
            << c.start << " + " << double(c.delta);
        EXPECT_FLOAT_EQ(precise->getMeterStatusNum(), c.value);
        EXPECT_EQ(valueText(precise), c.text);

        LabelOnMeter* single = place(LabelOnMeter::create(kMeterVerParty, 100, c.start));
        // The same change is made through the base type with a float. The text must still follow,
        // so this call has to reach the label as the long double one does.
        StatusMeter* asMeter = single;
        EXPECT_EQ(asMeter->addPoint(static_cast<float>(c.delta), false), c.atEnd);
        EXPECT_FLOAT_EQ(single->getMeterStatusNum(), c.value);
        EXPECT_EQ(valueText(single), c.text);
        expectBarShows(single, c.value / 100);
    }
}

TEST_F(MeterTest, PartyMeterCaptionsAndSetPoint) {
    LabelOnMeter* meter = place(LabelOnMeter::create(kMeterVerParty, 2489, 2489));
    ASSERT_NE(meter, nullptr);
    const engine::Size& size = meter->getContentSize();
    auto* caption =
        static_cast<engine::LabelBMFont*>(meter->getChildByTag(LabelOnMeter::kCaptionTag));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "HP");
    EXPECT_EQ(caption->getPosition(), engine::Point(-size.width * 0.45f, -size.height * 0.1f));
    EXPECT_EQ(valueText(meter), "2489/2489");
    engine::Node* value = meter->getChildByTag(LabelOnMeter::kValueLabelTag);
    // Anchored at its right edge, the text grows to the left as it gets longer and keeps its
    // distance from the meter's end.
    EXPECT_EQ(value->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(value->getPosition(), engine::Point(size.width * 0.49f, -size.height * 0.1f));

    // The suffixes choose the overload: L passes a long double and f a float.
    EXPECT_FALSE(meter->setPoint(1000.0L, false));
    EXPECT_EQ(valueText(meter), "1000/2489");
    EXPECT_TRUE(meter->setPoint(-3.0f, false));
    EXPECT_FLOAT_EQ(meter->getMeterPercent(), 0);
    // Unlike addPoint on this meter, setPoint does not hold the value at 0: the text shows -3
    // while the percentage stays at 0.
    EXPECT_EQ(valueText(meter), "-3/2489");
}
