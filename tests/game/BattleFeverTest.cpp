/*
 * Plays the battle's fever through the running scene: a number of seven lines starts it, its spins
 * add to a stock of marks by kind, and the last spin turns that stock into an attack on the
 * enemies. The fixture sets the marks and calls playerAtack itself, then reads the outcome from
 * the scene's children, its stock dictionary and the audio log. Tests of the attack skip the spins
 * by writing the stock directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "MarksInView.h"
#include "battle/Enemy.h"
#include "battle/MainScene.h"
#include "battle/ResultLayer.h"
#include "battle/StageBar.h"
#include "battle/StatusMeter.h"
#include "data/GameModel.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/render/LabelBMFont.h"

namespace {

class BattleFever : public BattleTest {
  protected:
    // Stage 1-1 of a player past its hints, so nothing but the battle takes the touches.
    MainScene* startWithoutHints() {
        // Order matters: the win is recorded in the data just prepared, and the battle has to find
        // it there when it starts, or a hint would take the touches.
        prepareData();
        markFirstStageWon();
        return startBattle(0, 0);
    }

    // The line count travels as text and sets the number of spins, 4 plus the lines: 1 gives 5
    // spins, 5 give 9.
    static void startFever(MainScene* scene, int sevenLines) {
        scene->sevenFever(nullptr, engine::String::createWithFormat("%d", sevenLines));
    }

    // One fever spin stopping on these marks, as the slot's judging hands it over.
    void spin(MainScene* scene, const std::string& left, const std::string& centre,
              const std::string& right) {
        // The marks go in first, because playerAtack judges what is in view when it is called.
        setMarksInView(left, centre, right);
        scene->playerAtack();
        runSeconds(0.5);
    }

    // A missing counter reads "(none)", so a comparison fails with a readable text instead of a
    // null access.
    static std::string counterText(MainScene* scene) {
        auto* counter =
            dynamic_cast<engine::LabelBMFont*>(scene->getChildByTag(MainScene::kFeverCounterTag));
        return counter ? counter->getString() : "(none)";
    }

    // Counts for kinds 0 to 5 in order; -1 stands for a kind without an entry, which keeps it
    // apart from an empty stock of 0.
    static std::vector<int64_t> stock(MainScene* scene) {
        std::vector<int64_t> counts;
        for (int kind = 0; kind <= 5; ++kind) {
            engine::String* count = scene->getFeverDic()->stringForKey(std::to_string(kind));
            counts.push_back(count ? count->int64Value() : -1);
        }
        return counts;
    }

    // The fever's attack phase with this stock, as the last spin starts it.
    static void releaseStock(MainScene* scene, const std::vector<int64_t>& counts) {
        // The fever starts before the stock is written, since a start begins from an empty stock
        // and would wipe the counts.
        startFever(scene, 1);
        for (int kind = 0; kind <= 5; ++kind)
            scene->getFeverDic()->setObject(
                engine::String::create(std::to_string(counts[static_cast<std::size_t>(kind)])),
                std::to_string(kind));
        // With one spin left, the next playerAtack attacks instead of stocking, so the counts
        // written above go into the attack unchanged.
        scene->setFeverCnt(1);
        scene->playerAtack();
    }

    // Fallen enemies are included as long as they are still children of the scene.
    std::vector<Enemy*> enemies(MainScene* scene) {
        std::vector<Enemy*> found;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* enemy = dynamic_cast<Enemy*>(child))
                found.push_back(enemy);
        }
        return found;
    }

    // FeverNum keeps the fever's total while FeverCnt counts down with each spin, so only FeverNum
    // tells that the attack phase is over too.
    bool feverOver(MainScene* scene) { return scene->getFeverNum() == 0; }

    // A fever attack kills the wave: the next wave comes 0.3 s after the fever's end, the
    // clear of the last wave 0.8 s after it.
    void wipeOutWithAFever(bool lastWave) {
        MainScene* scene = startWithoutHints();
        // Moving the counter to the maximum makes the enemies already on the field count as the
        // last wave, without playing the earlier ones.
        if (lastWave)
            scene->setCurrentWave(scene->getMaxWave());
        const int wave = scene->getCurrentWave();
        // 100 weak marks at 1 each, doubled, deal 200 damage, enough to fell this stage's first
        // wave.
        releaseStock(scene, {100, 0, 0, 0, 0, 0});
        ASSERT_TRUE(runUntil([&] { return feverOver(scene); }, 30));
        for (Enemy* enemy : enemies(scene))
            EXPECT_TRUE(enemy->getIsDead());
        // The checks straddle the due time by 0.05 s: for a delay of 0.3 s they fall at 0.25 s and
        // 0.35 s, so coming too early fails as well as coming too late.
        runSeconds((lastWave ? 0.8 : 0.3) - 0.05);
        EXPECT_EQ(scene->getCurrentWave(), wave);
        EXPECT_EQ(scene->getChildByTag(MainScene::kResultLayerTag), nullptr);
        runSeconds(0.1);
        if (lastWave)
            EXPECT_NE(dynamic_cast<ResultLayer*>(scene->getChildByTag(MainScene::kResultLayerTag)),
                      nullptr);
        else
            EXPECT_EQ(scene->getCurrentWave(), wave + 1);
    }
};

}  // namespace

TEST_F(BattleFever, OneSevenLineGivesFiveSpinsOfWhichTheLastIsNotUsed) {
    MainScene* scene = startWithoutHints();
    ASSERT_NE(scene, nullptr);
    startFever(scene, 1);
    EXPECT_EQ(scene->getFeverNum(), 5);
    EXPECT_EQ(scene->getFeverCnt(), 5);
    EXPECT_EQ(counterText(scene), "0 / 5");
    ASSERT_NE(scene->getChildByTag(MainScene::kFeverBoxTag), nullptr);
    EXPECT_EQ(scene->getChildByTag(MainScene::kFeverBoxTag)->getZOrder(), MainScene::kFeverZOrder);
    EXPECT_EQ(lastMusic(), "BGM_Fever.mp3");
    EXPECT_TRUE(scene->isTouchEnabled());

    for (int spun = 1; spun <= 4; ++spun) {
        spin(scene, "012", "031", "014");
        EXPECT_EQ(counterText(scene), std::to_string(spun) + " / 5");
        EXPECT_EQ(scene->getFeverCnt(), 5 - spun);
    }
    // One spin holds three marks each of kinds 0 and 1 and one each of 2, 3 and 4. The bottom row
    // of zeros doubles them to 6, 6, 2, 2, 2, and four spins add up to these numbers.
    EXPECT_EQ(stock(scene), (std::vector<int64_t>{24, 24, 8, 8, 8, 0}));

    // The fifth spin starts the attack; its nine strong symbols are not stocked.
    setMarksInView("222", "222", "222");
    // Called directly and not through spin, so no frame passes before the checks: the box and the
    // counter have to go in the same call.
    scene->playerAtack();
    EXPECT_EQ(stock(scene), (std::vector<int64_t>{24, 24, 8, 8, 8, 0}));
    EXPECT_EQ(scene->getChildByTag(MainScene::kFeverBoxTag), nullptr);
    EXPECT_EQ(scene->getChildByTag(MainScene::kFeverCounterTag), nullptr);
}

TEST_F(BattleFever, FiveSevenLinesGiveNineSpins) {
    MainScene* scene = startWithoutHints();
    startFever(scene, 5);
    EXPECT_EQ(scene->getFeverNum(), 9);
    EXPECT_EQ(counterText(scene), "0 / 9");
}

TEST_F(BattleFever, ASpinIsStockedWithTheLinesOfEveryKindLookedAtSoFar) {
    struct Case {
        const char* name;
        const char* left;
        const char* centre;
        const char* right;
        std::vector<int64_t> stocked;
    };
    const Case cases[] = {
        {"a weak line doubles the three normal symbols too",
         "012",
         "031",
         "014",
         {6, 6, 2, 2, 2, 0}},
        {"no line: the symbols as they are", "012", "340", "123", {2, 2, 2, 2, 1, 0}},
        {"a cure line doubles cure and gold, not the kinds before it",
         "031",
         "232",
         "030",
         {3, 1, 2, 6, 0, 0}},
        {"nine weak symbols: five lines", "000", "000", "000", {288, 0, 0, 0, 0, 0}},
        {"sevens in a fever are stocked under their own kind",
         "555",
         "555",
         "555",
         {0, 0, 0, 0, 0, 288}},
    };
    MainScene* scene = startWithoutHints();
    for (const Case& c : cases) {
        // Each case starts a new fever, and the expected stocks hold one spin only because that
        // start empties the stock.
        startFever(scene, 1);
        spin(scene, c.left, c.centre, c.right);
        EXPECT_EQ(stock(scene), c.stocked) << c.name;
        EXPECT_EQ(scene->getFeverNum(), 5) << c.name << ": sevens start no fever in a fever";
    }
}

TEST_F(BattleFever, TheStockHitsEveryEnemyDoubledAndAnEmptyGoldStockStillCountsThirty) {
    prepareData();
    markFirstStageWon();
    // Changed before the battle starts, so that the enemies are created with it. 1000 hit points
    // outlast the 20 damage, which leaves all three standing to be measured.
    execSql("UPDATE EnemyData SET hp = 1000 WHERE area = 0");
    MainScene* scene = startBattle(0, 0);
    scene->adventEnemy();  // the next wave's pair joins the slime: three targets
    runSeconds(0.5);
    ASSERT_EQ(enemies(scene).size(), 3u);
    releaseStock(scene, {10, 0, 0, 0, 0, 0});
    // One frame is enough for the damage to be set on the enemies; their hit points are read only
    // once the fever is over.
    runSeconds(1.0 / 60);
    // Ten weak symbols, doubled once, at a fresh player's 1 a symbol.
    for (Enemy* enemy : enemies(scene))
        EXPECT_EQ(enemy->getDamage(), 20);
    ASSERT_TRUE(runUntil([&] { return feverOver(scene); }, 30));
    for (Enemy* enemy : enemies(scene))
        EXPECT_EQ(enemy->getHitPoint(), 1000 - 20);
    auto* bar = dynamic_cast<StageBar*>(scene->getChildByTag(MainScene::kStageBarTag));
    EXPECT_EQ(bar->getGold(), 30);
    // The enemies do not strike after a fever: the party's hit points stay whole.
    runSeconds(2);
    auto* meter = dynamic_cast<StatusMeter*>(scene->getChildByTag(MainScene::kPartyMeterTag));
    EXPECT_EQ(meter->getMeterStatusNum(), meter->getMeterMaxNum());
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(lastMusic(), "BGM_Battle.mp3") << "wave 2 of 3 is on the field";
}

TEST_F(BattleFever, AFeverThatWipesOutAnEarlierWaveBringsTheNextOneSoon) {
    wipeOutWithAFever(false);
}

TEST_F(BattleFever, AFeverThatWipesOutTheLastWaveEndsInAClear) {
    wipeOutWithAFever(true);
}
