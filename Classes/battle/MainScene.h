#pragma once

#include <cstdint>
#include <string>

#include "ZREffect/EffectManager.h"
#include "battle/model/BattleRules.h"
#include "battle/model/BattleState.h"
#include "engine/scene/Layer.h"
#include "kit/NodeState.h"
#include "slot/SlotBattle.h"

namespace engine {
class Dictionary;
class Scene;
}  // namespace engine
class Enemy;
class SlotArea;

// The battle: one stage of one area, or the endless mode. It owns the field, the heads-up
// display and the slot, and runs the turn as a chain of delayed calls on itself. Each step
// asks the rules (BattleRules) and the battle's state (BattleState) what happens, then
// plays it on the figures, meters and bars, which only show it. While it is on the stage it
// is the slot's SlotBattle.
class MainScene : public engine::Layer, public NodeState, public SlotBattle {
  public:
    static constexpr int kEndlessArea = 777;
    static constexpr int kEndlessStage = 777;
    static constexpr int kEndlessMaxWave = 9999999;
    static constexpr int kLastStage = 4;
    static constexpr int kLastArea = 19;

    static constexpr int kBackgroundTag = 1;
    static constexpr int kEffectTag = 1;
    static constexpr int kSlotAreaTag = 3;
    static constexpr int kSlotMarkBarTag = 4;
    static constexpr int kFeverBoxTag = 5;
    static constexpr int kFeverCounterTag = 6;
    static constexpr int kStageBarTag = 7;
    static constexpr int kPartyMeterTag = 8;
    static constexpr int kPlayerTag = 9;
    static constexpr int kCharacterTag = 10;
    static constexpr int kEnemyTag = 11;
    static constexpr int kPauseItemTag = 12;
    static constexpr int kPauseMenuTag = 13;
    static constexpr int kPauseLayerTag = 14;
    static constexpr int kResultLayerTag = 15;
    static constexpr int kPurchaseLayerTag = 16;

    static constexpr int kFieldZOrder = 2;
    // Above the mark bar (5), which the figures' level labels reach down onto; the figures
    // themselves stand clear of it.
    static constexpr int kFigureZOrder = 6;
    static constexpr int kFeverZOrder = 4;
    // Over the fever overlay, whose glowing frame would cut into its texts.
    static constexpr int kStageBarZOrder = 5;
    static constexpr int kSlotMarkBarZOrder = 5;
    static constexpr int kPauseMenuZOrder = 6;
    static constexpr int kSlotAreaZOrder = 7;
    static constexpr int kEffectZOrder = 8;
    static constexpr int kOverlayZOrder = 8;
    static constexpr int kResultZOrder = 9;

    static engine::Scene* scene(int area, int stage);
    // The running scene's top layer when it is a battle, else null: the one lookup of it.
    static MainScene* running();
    static MainScene* create(int area, int stage);
    using engine::Layer::init;
    virtual bool init(int area, int stage);
    ~MainScene() override;

    virtual int getAreaNum() const { return areaNum_; }
    virtual void setAreaNum(int area) { areaNum_ = area; }
    virtual int getStageNum() const { return stageNum_; }
    virtual void setStageNum(int stage) { stageNum_ = stage; }
    virtual int getMaxWave() const { return state_.maxWave(); }
    virtual void setMaxWave(int waves) { state_.setMaxWave(waves); }
    virtual int getCurrentWave() const { return state_.currentWave(); }
    virtual void setCurrentWave(int wave) { state_.setCurrentWave(wave); }
    virtual int getAtackJudgeCnt() const { return atackJudgeCnt_; }
    virtual void setAtackJudgeCnt(int kind) { atackJudgeCnt_ = kind; }
    virtual int getAlignCnt() const { return alignCnt_; }
    virtual void setAlignCnt(int lines) { alignCnt_ = lines; }
    bool getIsEndless() const override { return state_.isEndless(); }
    virtual void setIsEndless(bool endless) { state_.setEndless(endless); }
    int getFeverCnt() const override { return feverCnt_; }
    virtual void setFeverCnt(int count) { feverCnt_ = count; }
    virtual int getFeverNum() const { return feverNum_; }
    virtual void setFeverNum(int count) { feverNum_ = count; }
    virtual engine::Dictionary* getFeverDic() const { return feverDic_; }
    virtual void setFeverDic(engine::Dictionary* stock);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void backKeyPressed() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    void restartSlot();
    void resetSlot();
    void resetWave();
    void adventEnemy();
    // The living enemy single-target attacks hit: the chosen one, else the leftmost; or null.
    Enemy* getTargetEnemy();
    void tutorialAlert(const std::string& text);
    void tutorialAlertCallBack();
    // The battle's touches and the pause button, always switched together.
    void setBattleTouchEnabled(bool enabled) override;
    engine::Node* getBattleNode() override { return this; }
    // An alert, the pause screen, the result box or the shop covers the battle.
    bool hasOverlayOpen();

    // The turn (attack resolution): the next symbol kind in view becomes its action.
    void playerAtack() override;
    void lowMagicEffect(engine::Node* node, engine::Ref* count);
    void middleMagicEffect(engine::Node* node, engine::Ref* count);
    void highMagicEffect(engine::Node* node, engine::Ref* count);
    void recoverEffect(engine::Node* node, engine::Ref* count);
    void goldEffect(engine::Node* node, engine::Ref* count);
    void singleEnemyEffectIn(Enemy* enemy, kComboEffects kind);
    // Decodes the attack spells' and the heal's sheets now, so no first cast stalls its frame.
    static void preloadSpellSheets();
    void singleEnemyReciveAtack(engine::Node* node, engine::Ref* enemy);
    void allEnemyEffectIn(int64_t damage, kComboEffects kind);
    void allEnemyReciveAtack();
    void enemyAtack();

    // The fever: spins whose symbols are stocked, then released at once.
    void sevenFever(engine::Node* node, engine::Ref* lines) override;
    void stockFever();
    void feverAtack();
    void endFever();

    // The end of a battle, the continue after a defeat, and the pause.
    virtual void gameClear();
    virtual void gameOver();
    void continueGame();
    // The continue question's cancel: says the battle and its gold are lost, then the menu.
    void giveUp();
    void tutorialResumeGame();
    void buyJewel();
    // After the third loss in a row on a stage: replaying a cleared one makes stronger.
    void suggestReplay();
    void endGame();
    void pauseGame();
    void resumeGame();
    void pressBtn(engine::Ref* sender);

    SlotArea* getSlotArea() const { return slotArea_; }
    const BattleState& getBattleState() const { return state_; }
    BattleState& getBattleState() { return state_; }

    nlohmann::ordered_json describeState() const override;

  protected:
    MainScene() = default;

  private:
    // A battle in another area than the last one lets go of the pictures nothing shows (the
    // last area's backdrop, the menu's strips) and of other areas' monsters; battles of one
    // area one after another decode nothing again.
    void letGoOfOtherAreas();
    void addField();
    void addParty();
    void magicAttack(int kind, engine::Ref* count);
    // The number a count argument (a decimal string) holds; 0 for anything else.
    static int countFromText(engine::Ref* count);
    // The amount of `count` marks of a kind 0..4 with the levels read at the turn's start.
    int64_t amountOfKind(int kind, int count) const;
    // The figure on the field that shows `foe`, or null.
    Enemy* figureOf(const Foe* foe);
    // The party meter shows the party's hit points.
    void showPartyHitPoints(bool animate);
    using KindAction = void (MainScene::*)(engine::Node*, engine::Ref*);
    // The action of a kind 0..4: the three attacks, the healing, the gold.
    static KindAction actionOfKind(int kind);
    // Steps 3, 5, 6 and 7 of a continue: touches, music, full hit points, a new turn.
    void resumeAfterDefeat();
    void showFeverCounter();
    // The music of an area's last stage's last wave, or of any other stage's.
    const char* lastWaveMusic() const;
    // Runs `step` on this scene after `delay` seconds.
    void callAfter(float delay, void (MainScene::*step)());
    bool anyEnemyAlive();

    int areaNum_ = 0;
    int stageNum_ = 0;
    int atackJudgeCnt_ = 0;
    int alignCnt_ = 0;
    int feverCnt_ = 0;
    int feverNum_ = 0;
    engine::Dictionary* feverDic_ = nullptr;
    SlotArea* slotArea_ = nullptr;
    BattleState state_;
    TurnLevels levels_;
};
