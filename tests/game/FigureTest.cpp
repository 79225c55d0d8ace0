/*
 * Checks the hero and the party members as figures on the field: their level labels, pictures,
 * poses, lunges, blows, healing and touch areas. Most expectations are read off picture names, in
 * which the middle number is the pose and the last one the facing. Timed movements are sampled at
 * their turning points by running the clock between checks, so the pauses in a test add up to one
 * timeline.
 */
#include <string>

#include "BattleNodeTest.h"
#include "battle/Character.h"
#include "battle/Player.h"
#include "data/GameModel.h"
#include "engine/core/Random.h"
#include "menu/ScaleLabelBMFont.h"

namespace {

class FigureTest : public BattleNodeTest {
  protected:
    // Returns a marker when there is no label, so a missing label shows up as a failed comparison
    // and not as a null dereference.
    static std::string levelText(engine::Node* figure) {
        auto* label =
            static_cast<ScaleLabelBMFont*>(figure->getChildByTag(FigureSprite::kLevelLabelTag));
        return label ? label->getString() : "<none>";
    }
};

}  // namespace

// Levels are stored counting from 0 and shown counting from 1, so a stored 11 reads Lv.12.
TEST_F(FigureTest, BattleFiguresShowTheirLevelsCountedFromOne) {
    GameModel::importMasterData();
    Character* fresh = place(Character::create(charaVersionAttack, charaDirectionBack, false));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(levelText(fresh), "Lv.1");
    EXPECT_EQ(frameShown(fresh), "Character_3_1_3.png");
    GameModel::setPartyLevel(charaVersionGold, 11);
    EXPECT_EQ(levelText(place(Character::create(charaVersionGold, charaDirectionBack, false))),
              "Lv.12");

    // Larger than 32 bits can hold, so a narrowing anywhere between the store and the label would
    // change the text.
    GameModel::setPPValue("Level", 5'000'000'000);
    Player* hero = place(Player::create(2, playerDirectionBack, false));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(levelText(hero), "Lv.5000000001");
    EXPECT_EQ(frameShown(hero), "Player_2_1_3.png");
    engine::Node* label = hero->getChildByTag(FigureSprite::kLevelLabelTag);
    EXPECT_EQ(label->getPosition(), engine::Point(hero->getContentSize().width * 0.5f,
                                                  -hero->getContentSize().height * 0.1f));
    // The long level text must still fit the figure's width. The 0.01 allows for rounding in the
    // scaling.
    EXPECT_LE(label->boundingBox().size.width, hero->getContentSize().width + 0.01f);
}

// The two classes treat a bad number differently: the hero is still made, with colour 0 and one
// log line, while a party member is not made at all.
TEST_F(FigureTest, UnknownColourFallsBackAndUnknownMemberFails) {
    Player* hero = place(Player::create(99, playerDirectionBack, false));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getVersion(), 0);
    EXPECT_EQ(frameShown(hero), "Player_0_1_3.png");
    EXPECT_EQ(logged,
              std::vector<std::string>{"Player: no artwork for colour 99, colour 0 instead"});
    EXPECT_EQ(Character::create(static_cast<charaVersion>(9), charaDirectionBack, false), nullptr);
}

TEST_F(FigureTest, IdleFiguresLoopTheirPosesWithoutALevel) {
    engine::Random::seed(7);
    Character* member = place(Character::create(charaVersionRecover, charaDirectionFront, true));
    EXPECT_EQ(levelText(member), "<none>");
    EXPECT_EQ(frameShown(member), "Character_2_1_0.png");
    runSeconds(1.0);
    // Character 12 of the picture name is the pose digit. Eight samples, 0.4 s apart, cover more
    // than one round of the four-step loop, and searching for "0121" inside them leaves the
    // starting point open.
    std::string seen;
    for (int i = 0; i < 8; ++i) {
        seen += frameShown(member).substr(12, 1);
        runSeconds(0.4);
    }
    EXPECT_NE(seen.find("0121"), std::string::npos) << seen;
}

// A lunge takes 0.15 s out and 0.15 s back, over 10 points. Front and back both move up, and only
// left and right move sideways.
TEST_F(FigureTest, LungeFollowsTheFacing) {
    struct Case {
        charaDirection direction;
        engine::Point peak;
    };
    const Case cases[] = {{charaDirectionFront, {160, 310}},
                          {charaDirectionLeft, {150, 300}},
                          {charaDirectionRight, {170, 300}},
                          {charaDirectionBack, {160, 310}}};
    for (const Case& c : cases) {
        Character* member = place(Character::create(charaVersionAttack, c.direction, false));
        member->atack();
        runSeconds(0.15);
        EXPECT_EQ(member->getPosition(), c.peak) << c.direction;
        runSeconds(0.15);
        EXPECT_EQ(member->getPosition(), engine::Point(160, 300)) << c.direction;
    }
}

TEST_F(FigureTest, VictoryTurnsAboutThenLungesTwice) {
    Player* hero = place(Player::create(1, playerDirectionBack, false));
    hero->winAction();
    // Moves the samples to 0.05, 0.15, 0.25 and 0.35 s, away from the moments when the picture
    // changes. Character 11 is the facing digit.
    runSeconds(0.05);
    std::string turn;
    for (int i = 0; i < 4; ++i) {
        turn += frameShown(hero).substr(11, 1);
        runSeconds(0.1);
    }
    EXPECT_EQ(turn, "1023");
    // The clock now stands at 0.55 s, the peak of the first lunge. The second peak is at 0.85 s
    // and the hero is back in place at 1.0 s.
    runSeconds(0.1);
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 310));
    runSeconds(0.3);
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 310)) << "the second lunge";
    runSeconds(0.15);
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 300));
}

// The shake is over by 0.25 s. The number starts out invisible, is fully shown at 0.5 s and has
// been removed by 0.9 s.
TEST_F(FigureTest, HeroTakesABlow) {
    Player* hero = place(Player::create(0, playerDirectionBack, false));
    hero->recieveAtack(12);
    EXPECT_EQ(effectPlays("System_Damage.wav"), 1);
    auto* label = static_cast<engine::LabelBMFont*>(hero->getChildByTag(Player::kHitLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "12");
    EXPECT_EQ(label->getOpacity(), 0);
    runSeconds(0.2);
    EXPECT_FLOAT_EQ(hero->getPositionY(), 295) << "shaken down";
    runSeconds(0.05);
    EXPECT_FLOAT_EQ(hero->getPositionY(), 300);
    runSeconds(0.25);
    EXPECT_EQ(label->getOpacity(), 255);
    runSeconds(0.4);
    EXPECT_EQ(hero->getChildByTag(Player::kHitLabelTag), nullptr);
}

TEST_F(FigureTest, HealingSparkleSitsOnTheHero) {
    Player* hero = place(Player::create(0, playerDirectionBack, false));
    engine::Node* sparkle = engine::Node::create();
    // A value the hero's centre cannot have, so the check below also proves that the callback ran,
    // and did so within the call.
    engine::Point startedAt(-1, -1);
    hero->recoverHP(sparkle, [&](engine::Point at) { startedAt = at; });
    EXPECT_EQ(sparkle->getParent(), hero);
    EXPECT_EQ(sparkle->getTag(), Player::kSparkleTag);
    EXPECT_EQ(sparkle->getZOrder(), Player::kSparkleZOrder);
    EXPECT_FLOAT_EQ(sparkle->getScale(), 0.5f);
    EXPECT_EQ(sparkle->getOpacity(), 200);
    EXPECT_EQ(startedAt, engine::Point(hero->getContentSize().width * 0.5f,
                                       hero->getContentSize().height * 0.5f));
    // Without a sparkle the call only logs, and it accepts an empty callback too.
    hero->recoverHP(nullptr, nullptr);
    EXPECT_EQ(logged.back(), "Player: no healing sparkle to show");
}

TEST_F(FigureTest, TouchAreasAndJump) {
    Player* hero = place(Player::create(0, playerDirectionFront, true));
    Character* member = place(Character::create(charaVersionExp, charaDirectionFront, true));
    const engine::Size size = hero->getContentSize();
    // At 0.4 of the width from the centre, the point is inside the full half width of 0.5 but
    // outside the 0.25 left at half scale.
    engine::Point nearEdge(160 + size.width * 0.4f, 300);
    EXPECT_TRUE(hero->checkTouched(nearEdge));
    hero->setScale(0.5f);
    member->setScale(0.5f);
    EXPECT_FALSE(hero->checkTouched(nearEdge)) << "the hero counts its scale";
    EXPECT_TRUE(member->checkTouched(nearEdge)) << "a party member does not";

    hero->jump();
    runSeconds(0.1);
    EXPECT_FLOAT_EQ(hero->getPositionY(), 305);
    runSeconds(0.1);
    EXPECT_FLOAT_EQ(hero->getPositionY(), 300);
    // Neither the touch checks nor the jump counts as a tap.
    EXPECT_EQ(hero->describeState(),
              (nlohmann::ordered_json{{"version", 0}, {"diraction", 0}, {"tapCount", 0}}));
}
