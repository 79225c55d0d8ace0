/*
 * Drives a whole battle from a test: it starts one through the menu, steps frames until something
 * happens, and reads the result from the scene tree or from the platform and audio call logs.
 */
#include "BattleTest.h"

#include <sqlite3.h>

#include "battle/MainScene.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/render/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "kit/ZelkAlertView.h"
#include "shell/GameController.h"
#include "slot/SlotManager.h"

// The slot model is a singleton that outlives the test, so marks left in it would be in view in
// the next one.
void BattleTest::TearDown() {
    SlotManager* model = SlotManager::sharedInstance();
    model->setLeftMarkArray(nullptr);
    model->setCenterMarkArray(nullptr);
    model->setRightMarkArray(nullptr);
    engine::PlatformBridge::instance().clearCallLog();
    MenuTest::TearDown();
}

MainScene* BattleTest::startBattle(int area, int stage) {
    startMenu();
    // Cleared after the menu has started, so that the platform calls counted later belong to the
    // battle.
    engine::PlatformBridge::instance().clearCallLog();
    engine::Director::instance().replaceScene(MainScene::scene(area, stage));
    runSeconds(0.1);
    return battle();
}

// Null while another kind of scene is running.
MainScene* BattleTest::battle() {
    return dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
}

// Time is counted at 60 frames a second, so 30 seconds are at most 1800 frames. The condition is
// tested before each frame and once after the last; if it already holds, no frame passes.
bool BattleTest::runUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (done())
            return true;
        backend().stepFrames(1);
    }
    return done();
}

void BattleTest::closeHint() {
    ASSERT_NE(alertText(), "");
    ASSERT_TRUE(tapText("OK"));
}

// Returns the first label found in an alert's box, or an empty text without a battle or an alert.
std::string BattleTest::alertText() {
    MainScene* scene = battle();
    if (!scene)
        return "";
    for (engine::Node* child : scene->getChildren()) {
        auto* alert = dynamic_cast<ZelkAlertView*>(child);
        if (!alert)
            continue;
        for (engine::Node* part : alert->getChildByTag(ZelkAlertView::kBoxTag)->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(part))
                return label->getString();
        }
    }
    return "";
}

bool BattleTest::pauseButtonTakesTouches() {
    auto* menu = dynamic_cast<engine::Menu*>(battle()->getChildByTag(MainScene::kPauseMenuTag));
    return menu && menu->isTouchEnabled();
}

int BattleTest::platformCalls(const std::string& method) {
    int count = 0;
    for (const engine::PlatformCall& call : engine::PlatformBridge::instance().getCallLog())
        count += call.method == method ? 1 : 0;
    return count;
}

std::string BattleTest::lastPlatformCall(const std::string& method) {
    std::string found;
    for (const engine::PlatformCall& call : engine::PlatformBridge::instance().getCallLog()) {
        if (call.method == method)
            found = call.toString();
    }
    return found;
}

// The last track started, even if it has been stopped since.
std::string BattleTest::lastMusic() {
    std::string music;
    for (const engine::AudioCall& call : engine::AudioEngine::instance().getCallLog()) {
        if (call.operation == engine::AudioOperation::PlayBackgroundMusic)
            music = call.file;
    }
    return music;
}

// sqlite3_open creates a missing file, so a wrong path shows up only when the statement finds no
// table.
void BattleTest::execSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir() / "new.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}
