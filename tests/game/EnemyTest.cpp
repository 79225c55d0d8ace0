/*
 * Builds enemies from hand-made records and checks their looks, hit points, target mark, attack
 * and touch area. A blow goes through three calls in order: setDamage stores the amount,
 * receiveDamagePre dims and shakes the picture, and receiveDamage takes off the hit points and
 * shows the number. The tests then run the clock and look at the enemy between the steps of its
 * animations.
 */
#include <string>

#include "BattleNodeTest.h"
#include "battle/Enemy.h"
#include "battle/StatusMeter.h"
#include "data/EnemyData.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Scene.h"

namespace {

class EnemyTest : public BattleNodeTest {
  protected:
    static EnemyData* record(int type, int area, int hp, int atack) {
        EnemyData* data = EnemyData::create();
        data->setType(type);
        data->setArea(area);
        data->setHp(hp);
        data->setAtack(atack);
        return data;
    }
    // Type 0, area 0 and an attack of 4 are the defaults here. The position matters to the tests
    // below, which expect the enemy to rest at y = 400.
    Enemy* makeEnemy(int hp = 100) { return place(Enemy::create(record(0, 0, hp, 4)), 160, 400); }
    static engine::Node* picture(Enemy* enemy) { return enemy->getChildByTag(Enemy::kPictureTag); }
    // Compares addresses and never reads through the pointer, so it can also be asked about an
    // enemy that has already left the scene.
    bool onField(Enemy* enemy) const {
        for (engine::Node* child : app.scene->getChildren()) {
            if (child == enemy)
                return true;
        }
        return false;
    }
};

}  // namespace

// The record counts area and type from 0 while the picture names count from 1, so type 3 of area 0
// shows Enemy_1_4.png.
TEST_F(EnemyTest, TakesItsLooksAndNumbersFromTheRecord) {
    Enemy* enemy = place(Enemy::create(record(3, 0, 62, 6)), 160, 400);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(frameShown(picture(enemy)), "Enemy_1_4.png");
    EXPECT_EQ(enemy->getContentSize(), picture(enemy)->getContentSize());
    StatusMeter* meter = enemy->getMeter();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->getMeterVer(), kMeterVerEnemy);
    EXPECT_FLOAT_EQ(meter->getMeterMaxNum(), 62);
    EXPECT_FLOAT_EQ(meter->getMeterStatusNum(), 62);
    EXPECT_EQ(meter->getPosition(), engine::Point(0, enemy->getContentSize().height * 0.6f));
    EXPECT_EQ(enemy->describeState(), (nlohmann::ordered_json{{"hitPoint", 62},
                                                              {"atackPoint", 6},
                                                              {"damage", 0},
                                                              {"isTarget", false},
                                                              {"isDead", false},
                                                              {"isAtack", false}}));
}

// The null record logs one line and area 99 logs two, which makes the three lines expected.
TEST_F(EnemyTest, MissingRecordOrPictureMakesNoEnemy) {
    EXPECT_EQ(Enemy::create(nullptr), nullptr);
    EXPECT_EQ(Enemy::create(record(0, 99, 10, 1)), nullptr);
    // The area's sheet is looked for first, and its absence named by the sheet cache.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0], "Enemy: no enemy record");
    EXPECT_NE(logged[1].find("Enemy_100.plist"), std::string::npos) << logged[1];
    EXPECT_EQ(logged[2], "Enemy: no frame Enemy_100_1.png for type 0 of area 99");
}

// With a maximum of 0, a plain division of status by maximum would give NaN, so the meter must
// report 0 and draw a bar of no width.
TEST_F(EnemyTest, RecordWithoutHitPointsShowsAnEmptyMeter) {
    Enemy* enemy = makeEnemy(0);
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(enemy->getMeter()->getMeterPercent(), 0);
    EXPECT_FLOAT_EQ(enemy->getMeter()->getChildByTag(StatusMeter::kBarTag)->getScaleX(), 0);
}

// Follows a blow from the dimming to the end of its animations. At 0.4 s after the hit the number
// is gone but the enemy is still there, killed or not. At 0.8 s a killed enemy has left the scene
// and a survivor remains.
TEST_F(EnemyTest, DamageLowersHitPointsAndKillsAtZeroOrBelow) {
    struct Case {
        long long damage;
        int hitPoint;
        bool dies;
    };
    // Against 100 hit points, 99 is the largest blow survived and 100 the smallest that kills. A
    // blow of 150 leaves -50, as hit points are not held at 0.
    const Case cases[] = {{30, 70, false}, {99, 1, false}, {100, 0, true}, {150, -50, true}};
    for (const Case& c : cases) {
        // A new enemy for each case, so damage from one does not carry into the next.
        Enemy* enemy = makeEnemy();
        enemy->targeted();
        enemy->setDamage(c.damage);
        enemy->receiveDamagePre();
        EXPECT_EQ(picture(enemy)->getOpacity(), Enemy::kHitOpacity);
        runSeconds(0.4);
        EXPECT_EQ(picture(enemy)->getPosition(), engine::Point(0, 0)) << "the shake ends in place";

        enemy->receiveDamage();
        EXPECT_EQ(picture(enemy)->getOpacity(), 255);
        EXPECT_EQ(enemy->getChildByTag(Enemy::kTargetMarkTag), nullptr);
        auto* label =
            static_cast<engine::LabelBMFont*>(enemy->getChildByTag(Enemy::kDamageLabelTag));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::to_string(c.damage));
        EXPECT_EQ(enemy->getHitPoint(), c.hitPoint);
        // The meter takes the same number as the hit points, even when it is negative.
        EXPECT_FLOAT_EQ(enemy->getMeter()->getMeterStatusNum(), static_cast<float>(c.hitPoint));
        // The stored damage is used up by the blow, so it cannot count a second time.
        EXPECT_EQ(enemy->getDamage(), 0);
        EXPECT_EQ(enemy->getIsDead(), c.dies) << c.damage;
        EXPECT_EQ(enemy->getIsTarget(), !c.dies) << "a hit takes the mark, not the choice";

        runSeconds(0.4);
        EXPECT_EQ(enemy->getChildByTag(Enemy::kDamageLabelTag), nullptr)
            << "the number floats away";
        EXPECT_TRUE(onField(enemy)) << "a dying enemy blinks first";
        runSeconds(0.4);
        EXPECT_EQ(onField(enemy), !c.dies) << c.damage;
        // A survivor is taken away by hand, so the next case does not find it in the scene.
        if (onField(enemy))
            enemy->removeFromParent();
    }
}

// No damage is set here. The call must still restore the opacity, but it leaves the mark, the
// choice, the hit points and the meter as they were, and shows no number.
TEST_F(EnemyTest, ZeroDamageOnlyUndoesTheDimming) {
    Enemy* enemy = makeEnemy();
    enemy->targeted();
    enemy->receiveDamagePre();
    enemy->receiveDamage();
    EXPECT_EQ(picture(enemy)->getOpacity(), 255);
    EXPECT_EQ(enemy->getChildByTag(Enemy::kDamageLabelTag), nullptr);
    EXPECT_NE(enemy->getChildByTag(Enemy::kTargetMarkTag), nullptr);
    EXPECT_TRUE(enemy->getIsTarget());
    EXPECT_EQ(enemy->getHitPoint(), 100);
    EXPECT_FLOAT_EQ(enemy->getMeter()->getMeterStatusNum(), 100);
}

TEST_F(EnemyTest, DamageNumberShowsAtOneSizeWhateverTheEnemysScale) {
    Enemy* small = makeEnemy();
    small->setScale(0.5f);
    small->setDamage(5);
    small->receiveDamage();
    engine::Node* label = small->getChildByTag(Enemy::kDamageLabelTag);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getScale(), 2.4f);
    EXPECT_EQ(label->getPosition(), engine::Point(0, -10));
}

TEST_F(EnemyTest, TargetMarkAttackAndTouch) {
    Enemy* enemy = makeEnemy();
    enemy->targeted();
    // Targeting twice must not stack a second mark.
    enemy->targeted();
    int marks = 0;
    for (engine::Node* child : enemy->getChildren())
        marks += child->getTag() == Enemy::kTargetMarkTag;
    EXPECT_EQ(marks, 1);
    engine::Node* mark = enemy->getChildByTag(Enemy::kTargetMarkTag);
    // Half of a 2.8 s turn is 180 degrees. The tolerance of 1 allows for time advancing in whole
    // frames.
    runSeconds(1.4);
    EXPECT_NEAR(mark->getRotation(), 180, 1) << "one turn every 2.8 s";
    enemy->untargeted();
    EXPECT_FALSE(enemy->getIsTarget());
    EXPECT_EQ(enemy->getChildByTag(Enemy::kTargetMarkTag), nullptr);

    // The attack is a dip of 10 points, 0.1 s down and 0.1 s back.
    enemy->atack();
    EXPECT_TRUE(enemy->getIsAtack());
    runSeconds(0.1);
    EXPECT_FLOAT_EQ(enemy->getPositionY(), 390);
    runSeconds(0.1);
    EXPECT_FLOAT_EQ(enemy->getPositionY(), 400);

    // The touch area reaches half the width to each side and follows the scale. At full size 0.45
    // of the width is inside 0.5. At scale 0.5 the limit is 0.25, so 0.45 misses and 0.2 hits.
    const engine::Size& size = enemy->getContentSize();
    EXPECT_TRUE(enemy->checkTouched(engine::Point(160 + size.width * 0.45f, 400)));
    enemy->setScale(0.5f);
    EXPECT_FALSE(enemy->checkTouched(engine::Point(160 + size.width * 0.45f, 400)));
    EXPECT_TRUE(
        enemy->checkTouched(engine::Point(160 + size.width * 0.2f, 400 - size.height * 0.2f)));
}
