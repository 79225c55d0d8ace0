/*
 * Builds a battle from an area and a stage, fills the field and brings on the enemies wave by
 * wave, and looks after touches, music and the scene's coming and going. init starts state_ first,
 * because the field, the party meter and the enemies are built from it. adventEnemy turns a wave's
 * records into Enemy nodes and hands their Foe objects to state_; later questions about targets
 * and survivors go to state_, and figureOf leads from a Foe back to its picture. The slot is built
 * only after the scene transition. SlotManager is shared between battles, so this scene registers
 * there in onEnter and onExit clears only its own entries.
 */
#include "battle/MainScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Character.h"
#include "battle/Enemy.h"
#include "battle/LabelOnMeter.h"
#include "battle/Player.h"
#include "battle/StageBar.h"
#include "battle/StoredLevels.h"
#include "data/EnemyData.h"
#include "data/GameModel.h"
#include "data/PartyData.h"
#include "data/Progression.h"
#include "data/WaveData.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/Alerts.h"
#include "kit/ExactType.h"
#include "kit/PlatformServices.h"
#include "kit/ZelkAlertView.h"
#include "service/GameController.h"
#include "service/LocalizedString.h"
#include "slot/SlotArea.h"
#include "slot/SlotDrum.h"
#include "slot/SlotManager.h"
#include "slot/SlotMarkBar.h"

namespace {

// The area whose pictures the caches hold besides what is shown; -1 before the first battle.
int areaOfLastBattle = -1;

// Picture number used in place of the area number in the endless mode, where areaNum_ is 777.
constexpr int kEndlessBackground = 19;
// The endless mode shows this as its number of waves instead of the real limit, kEndlessMaxWave.
constexpr int kEndlessWaveLabel = 777;
constexpr int kEndlessEnemyType = 5;
// Fractions of the window's width, taken by the party records in their order.
constexpr float kPartyX[] = {0.35f, 0.65f, 0.2f, 0.8f};
// High enough that the figures' level labels stand clear of the mark bar's top edge.
constexpr float kFigureY = 0.6f;
constexpr float kEnemyY = 0.73f;
constexpr float kEnemyGrowTime = 0.3f;
constexpr uint8_t kPressedOpacity = 155;
// Entry 0 belongs to wave 1, so the hints end after wave 3.
constexpr const char* kTutorialHints[] = {"TUTORIAL_SLOT_REEL", "TUTORIAL_SLOT_MARK",
                                          "TUTORIAL_SLOT_ALIGN"};

}  // namespace

// A layer that could not be made leaves an empty scene, so the result alone does not tell that a
// battle is running.
engine::Scene* MainScene::scene(int area, int stage) {
    engine::Scene* scene = engine::Scene::create();
    if (MainScene* layer = MainScene::create(area, stage))
        scene->addChild(layer);
    return scene;
}

MainScene* MainScene::running() {
    return dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
}

MainScene* MainScene::create(int area, int stage) {
    auto* layer = new MainScene();
    return engine::finishCreate(layer, layer->init(area, stage));
}

// onExit normally has let go of both already; this covers a battle destroyed while it still holds
// either of them.
MainScene::~MainScene() {
    if (feverDic_)
        feverDic_->release();
    if (slotArea_)
        slotArea_->release();
}

// The order matters: state_ must be started before addField reads the endless flag and the party's
// hit points, and addField must come before adventEnemy, which finds the stage bar by its tag to
// show the wave.
bool MainScene::init(int area, int stage) {
    if (!engine::Layer::init())
        return false;
    PlatformServices::trackPageView("MainScene");
    atackJudgeCnt_ = 0;
    alignCnt_ = 0;
    feverCnt_ = 0;
    feverNum_ = 0;
    areaNum_ = area;
    stageNum_ = stage;
    // The area alone decides the endless mode; the stage number is not looked at.
    const bool endless = area == kEndlessArea;
    // The stored level is raised by one before the lookup, so a stored 0 gets the hit points of
    // level 1.
    const auto hitPoints =
        static_cast<float>(Progression::pointHp(GameModel::getPPValue(PlayerKeys::kLevel) + 1));
    state_.start(endless ? kEndlessMaxWave : GameModel::getStageDataWave(area, stage), endless,
                 hitPoints);
    // Gives amountOfKind a set of levels from the start; playerAtack reads them again when an
    // ordinary turn begins.
    levels_ = readTurnLevels();
    // Comes before the field is built, so the sweep of unused textures cannot meet pictures this
    // battle has just loaded.
    letGoOfOtherAreas();
    addField();
    adventEnemy();
    addParty();
    preloadSpellSheets();
    return true;
}

void MainScene::letGoOfOtherAreas() {
    if (areaNum_ == areaOfLastBattle)
        return;
    areaOfLastBattle = areaNum_;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // In the endless mode areaNum_ is 777 and matches none of the areas 0 to 19, so the frames of
    // all of them are dropped.
    for (int area = 0; area <= kLastArea; ++area)
        if (area != areaNum_)
            frames.removeSpriteFramesFromFile(Enemy::sheetOfArea(area));
    engine::TextureCache::instance().removeUnusedTextures();
}

void MainScene::addField() {
    const engine::Size window = engine::Director::instance().getWinSize();
    const int background = state_.isEndless() ? kEndlessBackground : areaNum_;
    if (engine::Sprite* sprite =
            engine::Sprite::create("Background_" + std::to_string(background) + ".png")) {
        sprite->setPosition(window.width / 2, window.height / 2);
        addChild(sprite, kFieldZOrder, kBackgroundTag);
    }
    const char* banner = engine::Device::isJapanese() ? "Banner.png" : "Banner_En.png";
    if (engine::Sprite* sprite = engine::Sprite::create(banner)) {
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition(0, 0);
        addChild(sprite, kFieldZOrder, kBackgroundTag);
    }
    if (StageBar* bar = StageBar::create()) {
        bar->setPosition(window.width * 0.42f,
                         window.height - bar->getContentSize().height * 0.65f);
        addChild(bar, kStageBarZOrder, kStageBarTag);
        // Areas and stages count from 0 inside the program and from 1 on the bar.
        bar->setStage(areaNum_ + 1, stageNum_ + 1);
        // The bar is this scene's child, so it never counts for a battle that has gone.
        bar->setGoldCountedCallBack([this] { playerAtack(); });
    }
    engine::MenuItemImage* pause = engine::MenuItemImage::create(
        "Icon_Menu.png", "Icon_Menu.png", this, engine::menuHandler(&MainScene::pressBtn));
    if (pause) {
        // Both states of the button use the same picture, so the lower opacity is what marks it as
        // pressed.
        pause->getSelectedImage()->setOpacity(kPressedOpacity);
        const engine::Size size = pause->getContentSize();
        pause->setPosition(window.width - size.width * 0.5f, window.height - size.height * 0.5f);
        pause->setTag(kPauseItemTag);
        // Escape pauses; the phone's back key still does nothing in a battle.
        pause->setKeyShortcut(engine::KeyShortcut::Back);
        engine::Menu* menu = engine::Menu::create();
        // With the menu at the origin, the item's position, worked out in window coordinates,
        // holds unchanged.
        menu->setPosition(0, 0);
        menu->addChild(pause);
        addChild(menu, kPauseMenuZOrder, kPauseMenuTag);
    }
    const PartyHitPoints& party = state_.party();
    if (LabelOnMeter* meter =
            LabelOnMeter::create(kMeterVerParty, party.maximum(), party.current())) {
        meter->setPosition(window.width * 0.5f, 250);
        addChild(meter, kFieldZOrder, kPartyMeterTag);
    }
    if (SlotMarkBar* marks = SlotMarkBar::create()) {
        marks->setPosition(window.width * 0.5f, 280);
        addChild(marks, kSlotMarkBarZOrder, kSlotMarkBarTag);
    }
}

void MainScene::addParty() {
    const engine::Size window = engine::Director::instance().getWinSize();
    const auto colour = static_cast<int>(GameModel::getPPValue(PlayerKeys::kPlayerColor));
    if (Player* hero = Player::create(colour, playerDirectionBack, false)) {
        hero->setPosition(window.width * 0.5f, window.height * kFigureY);
        addChild(hero, kFigureZOrder, kPlayerTag);
    }
    // Without party data the hero stands alone.
    engine::Array* party = GameModel::getPartyDatas();
    if (!party)
        return;
    std::size_t index = 0;
    for (engine::Ref* object : *party) {
        auto* record = dynamic_cast<PartyData*>(object);
        if (!record)
            continue;
        // The first four records get the places in kPartyX; any further one is put at x 0. The
        // index goes up before the figure is made, so a member that cannot be made leaves its
        // place empty, while an entry that is no PartyData uses up none.
        const float x = index < std::size(kPartyX) ? window.width * kPartyX[index] : 0;
        ++index;
        // The ability type becomes the figure's version, which playerAtack compares with the
        // ability of a symbol kind to choose who makes the attack move.
        Character* member = Character::create(static_cast<charaVersion>(record->getAbilityType()),
                                              charaDirectionBack, false);
        if (!member)
            continue;
        member->setPosition(x, window.height * kFigureY);
        addChild(member, kFigureZOrder, kCharacterTag);
    }
}

// Passing null lets go of the stock held so far, as onExit does.
void MainScene::setFeverDic(engine::Dictionary* stock) {
    engine::assignRetained(feverDic_, stock);
}

void MainScene::onEnter() {
    // Registered before the base class enters, so code that runs during Layer::onEnter already
    // finds this battle in the manager.
    SlotManager::sharedInstance()->setSlotBattle(this);
    engine::Layer::onEnter();
    engine::AudioEngine::instance().playBackgroundMusic(
        state_.isEndless() ? "BGM_Boss_1.mp3" : "BGM_Battle.mp3", true);
}

void MainScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    setTouchMode(engine::TouchMode::OneByOne);
    // The first wave's hint may be open already; its OK turns the touches on then.
    if (!hasOverlayOpen())
        setBattleTouchEnabled(true);
    setBackKeyEnabled(true);
    SlotArea* area = SlotArea::create();
    if (!area) {
        engine::log("MainScene: the slot area could not be built");
        return;
    }
    addChild(area, kSlotAreaZOrder, kSlotAreaTag);
    // This reference is held besides the child list's, so onExit can still compare the area with
    // the manager's and ask it for its drum.
    engine::assignRetained(slotArea_, area);
    SlotManager* model = SlotManager::sharedInstance();
    model->setSlotArea(area);
    if (SlotDrum* drum = model->getSlotDrum())
        drum->startSlot();
}

void MainScene::onExit() {
    engine::Layer::onExit();
    engine::AudioEngine::instance().stopBackgroundMusic();
    setFeverDic(nullptr);
    SlotManager* model = SlotManager::sharedInstance();
    if (slotArea_) {
        // Another battle may have registered its own slot by now, so an entry is cleared only
        // while it is still this scene's. The drum is compared before the area is released, since
        // the area is what knows it.
        if (model->getSlotArea() == slotArea_)
            model->setSlotArea(nullptr);
        if (model->getSlotDrum() == slotArea_->getDrum())
            model->setSlotDrum(nullptr);
        slotArea_->release();
        slotArea_ = nullptr;
    }
    if (model->getSlotBattle() == this)
        model->setSlotBattle(nullptr);
}

void MainScene::backKeyPressed() {}

// The drum is asked first, in world coordinates, and a touch it takes never changes the target.
// The enemies are tested in this layer's own coordinates.
bool MainScene::touchBegan(engine::Touch* touch) {
    const engine::Point world = touch->getLocation();
    SlotDrum* drum = SlotManager::sharedInstance()->getSlotDrum();
    if (drum && drum->touchChcek(world))
        return true;
    const engine::Point point = convertToNodeSpace(world);
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (!isExactly<Enemy>(child))
            continue;
        auto* enemy = static_cast<Enemy*>(child);
        // Each enemy loses its mark before it is tested, so a touch beside all of them clears the
        // choice and single attacks go back to the leftmost enemy.
        enemy->untargeted();
        if (enemy->checkTouched(point))
            enemy->targeted();
    }
    return true;
}

void MainScene::touchMoved(engine::Touch*) {}

void MainScene::touchEnded(engine::Touch*) {}

// Opens the player's next turn. enemyAtack comes here directly while foes still stand, and by way
// of resetWave when a new wave is due.
void MainScene::restartSlot() {
    engine::AudioEngine::instance().playEffect("Slot_Start.wav");
    // A wave's hint opened just before stays in charge; its OK turns the touches on.
    if (!hasOverlayOpen())
        setBattleTouchEnabled(true);
    SlotManager* model = SlotManager::sharedInstance();
    if (SlotDrum* drum = model->getSlotDrum())
        drum->replaceMark();
    if (SlotArea* area = model->getSlotArea())
        area->slotLampReset();
}

void MainScene::resetSlot() {
    if (SlotDrum* drum = SlotManager::sharedInstance()->getSlotDrum())
        drum->resetReel();
}

void MainScene::resetWave() {
    adventEnemy();
    restartSlot();
}

void MainScene::adventEnemy() {
    engine::AudioEngine::instance().playEffect("System_AdventEnemy.wav");
    std::vector<EnemyData*> records;
    // This is the wave number before beginWave and picks the rows; the bar, the music and the hint
    // use the number read again after beginWave.
    const int wave = state_.currentWave();
    if (!state_.isEndless()) {
        engine::Array* rows = GameModel::getWaveDatas(stageNum_, wave);
        const std::size_t count = rows ? rows->count() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            auto* row = rows->at<WaveData>(i);
            if (!row)
                continue;
            EnemyData* record = GameModel::getEnemy(row->getType(), areaNum_);
            if (!record) {
                engine::log("MainScene: no enemy of type %d in area %d; it is left out",
                            row->getType(), areaNum_);
                continue;
            }
            records.push_back(record);
        }
    } else {
        // The remainder is 0 or 1, so an endless wave has two or three enemies.
        const int count = static_cast<int>(engine::Random::uniform32() % 2) + 2;
        // The range of areas moves up with the wave: at wave 3 the base is 0 and areas 0 to 4 can
        // come, at wave 12 it is 7 and areas 7 to 11 can come. From wave 24 on, the cap in the
        // loop makes every draw kLastArea. Each enemy draws for itself, so one wave can mix areas.
        const int base = std::max(wave - 5, 0);
        for (int i = 0; i < count; ++i) {
            const int area =
                std::min(base + static_cast<int>(engine::Random::uniform32() % 5), kLastArea);
            EnemyData* record = GameModel::getEnemy(kEndlessEnemyType, area);
            if (!record) {
                engine::log("MainScene: no enemy of type %d in area %d; it is left out",
                            kEndlessEnemyType, area);
                continue;
            }
            records.push_back(record);
        }
    }
    std::vector<Enemy*> enemies;
    for (EnemyData* record : records) {
        if (Enemy* enemy = Enemy::create(record))
            enemies.push_back(enemy);
        else
            engine::log("MainScene: an enemy of area %d could not be made; it is left out",
                        areaNum_);
    }
    // Spaced by the enemies that came, so a missing one leaves no gap.
    const engine::Size window = engine::Director::instance().getWinSize();
    // The extra one leaves equal margins at both sides: in a window 640 wide, three enemies stand
    // at 160, 320 and 480. It also keeps the divisor above 0 when no enemy came.
    const float spacing = window.width / static_cast<float>(enemies.size() + 1);
    std::vector<std::shared_ptr<Foe>> foes;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Enemy* enemy = enemies[i];
        enemy->setPosition(spacing * static_cast<float>(i + 1), window.height * kEnemyY);
        enemy->setScale(0);
        // All enemies share one tag, so a lookup by tag cannot tell them apart; figureOf goes by
        // the Foe instead.
        addChild(enemy, kFieldZOrder, kEnemyTag);
        enemy->runAction(engine::ScaleTo::create(kEnemyGrowTime, 1.0f));
        // Figure and state_ share the same Foe object, and figureOf relies on that when it
        // compares addresses.
        foes.push_back(enemy->getFoe());
    }
    state_.beginWave(std::move(foes));
    const int current = state_.currentWave();
    if (auto* bar = dynamic_cast<StageBar*>(getChildByTag(kStageBarTag)))
        bar->setWave(state_.isEndless() ? kEndlessWaveLabel : state_.maxWave(), current);
    // Reaching the last wave changes the music; for the endless mode that would be wave 9999999.
    if (state_.maxWave() == current) {
        engine::AudioEngine::instance().playBackgroundMusic(lastWaveMusic(), true);
    }
    // The flag asked for is always the one of area 0, stage 0, whichever stage is being fought.
    // Until it is set, waves 1 to 3 show entries 0 to 2, and the check on both ends keeps the
    // index inside the table.
    if (!GameModel::getStageDataClearFlag(0, 0) && current >= 1 &&
        current <= static_cast<int>(std::size(kTutorialHints))) {
        tutorialAlert(LocalizedString(kTutorialHints[current - 1], ""));
    }
}

Enemy* MainScene::getTargetEnemy() {
    return figureOf(state_.target());
}

// Null is accepted, so getTargetEnemy can pass on a missing target without a check of its own.
Enemy* MainScene::figureOf(const Foe* foe) {
    if (!foe)
        return nullptr;
    for (engine::Node* child : getChildren()) {
        if (isExactly<Enemy>(child) && static_cast<Enemy*>(child)->getFoe().get() == foe)
            return static_cast<Enemy*>(child);
    }
    return nullptr;
}

bool MainScene::anyEnemyAlive() {
    return state_.anyFoeStanding();
}

// Call this after the party's hit points have changed: the meter is given the resulting value, not
// the difference. The cast selects the long double overload of setPoint.
void MainScene::showPartyHitPoints(bool animate) {
    if (auto* meter = dynamic_cast<LabelOnMeter*>(getChildByTag(kPartyMeterTag)))
        meter->setPoint(static_cast<long double>(state_.party().current()), animate);
}

// Touches stay off until tutorialAlertCallBack turns them on again, so the slot and the pause
// button cannot be used under the hint.
void MainScene::tutorialAlert(const std::string& text) {
    setBattleTouchEnabled(false);
    Alerts::show(alertCallback(&MainScene::tutorialAlertCallBack), nullptr, this, text,
                 alertTypeOk);
}

void MainScene::tutorialAlertCallBack() {
    setBattleTouchEnabled(true);
}

void MainScene::setBattleTouchEnabled(bool enabled) {
    setTouchEnabled(enabled);
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kPauseMenuTag)))
        menu->setTouchEnabled(enabled);
}

bool MainScene::hasOverlayOpen() {
    for (int tag : {kPauseLayerTag, kResultLayerTag, kPurchaseLayerTag}) {
        if (getChildByTag(tag))
            return true;
    }
    // Alerts are recognised by their type, the other overlays by their tags.
    for (engine::Node* child : getChildren()) {
        if (dynamic_cast<ZelkAlertView*>(child))
            return true;
    }
    return false;
}

const char* MainScene::lastWaveMusic() const {
    return stageNum_ == kLastStage ? "BGM_Boss_1.mp3" : "BGM_Boss_0.mp3";
}

void MainScene::callAfter(float delay, void (MainScene::*step)()) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create(this, step)));
}

// ordered_json keeps the keys in the order written here.
nlohmann::ordered_json MainScene::describeState() const {
    return {{"areaNum", areaNum_},
            {"stageNum", stageNum_},
            {"maxWave", state_.maxWave()},
            {"currentWave", state_.currentWave()},
            {"atackJudgeCnt", atackJudgeCnt_},
            {"alignCnt", alignCnt_},
            {"isEndless", state_.isEndless()},
            {"feverCnt", feverCnt_},
            {"feverNum", feverNum_},
            {"partyHitPoints", state_.party().current()},
            {"gold", state_.gold().total()}};
}
