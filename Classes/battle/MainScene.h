#pragma once

#include <cstdint>
#include <string>

#include "ZREffect/EffectManager.h"
#include "engine/scene/Layer.h"
#include "kit/NodeState.h"

namespace engine {
class Dictionary;
class Scene;
}  // namespace engine
class Enemy;
class SlotArea;

// The battle: one stage of one area, or the endless mode. It owns the field, the heads-up
// display and the slot, and runs the turn as a chain of delayed calls on itself.
class MainScene : public engine::Layer, public NodeState {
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
    static MainScene* create(int area, int stage);
    using engine::Layer::init;
    virtual bool init(int area, int stage);
    ~MainScene() override;

    virtual int getAreaNum() const { return areaNum_; }
    virtual void setAreaNum(int area) { areaNum_ = area; }
    virtual int getStageNum() const { return stageNum_; }
    virtual void setStageNum(int stage) { stageNum_ = stage; }
    virtual int getMaxWave() const { return maxWave_; }
    virtual void setMaxWave(int waves) { maxWave_ = waves; }
    virtual int getCurrentWave() const { return currentWave_; }
    virtual void setCurrentWave(int wave) { currentWave_ = wave; }
    virtual int getAtackJudgeCnt() const { return atackJudgeCnt_; }
    virtual void setAtackJudgeCnt(int kind) { atackJudgeCnt_ = kind; }
    virtual int getAlignCnt() const { return alignCnt_; }
    virtual void setAlignCnt(int lines) { alignCnt_ = lines; }
    virtual bool getIsEndless() const { return isEndless_; }
    virtual void setIsEndless(bool endless) { isEndless_ = endless; }
    virtual int getFeverCnt() const { return feverCnt_; }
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
    void setBattleTouchEnabled(bool enabled);
    // An alert, the pause screen, the result box or the shop covers the battle.
    bool hasOverlayOpen();

    // The turn (attack resolution): the next symbol kind in view becomes its action.
    virtual void playerAtack();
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
    virtual void sevenFever(engine::Node* node, engine::Ref* lines);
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

    // Damage, healing or gold of `count` symbols: doubled per aligned line, times the base
    // value of one symbol, raised by `percent`, through single precision as the game has
    // always computed it.
    static int64_t actionAmount(int count, int alignCnt, int64_t base, int percent);
    // The same for a kind 0..4 with the stored levels of the player and the party.
    int64_t amountOfKind(int kind, int count) const;

    SlotArea* getSlotArea() const { return slotArea_; }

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
    static int countOf(engine::Ref* count);
    // Of the marks in view: the lines of three of the kind, and the cells showing it.
    static int linesOfKind(int kind);
    static int cellsOfKind(int kind);
    using Action = void (MainScene::*)(engine::Node*, engine::Ref*);
    // The action of a kind 0..4: the three attacks, the healing, the gold.
    static Action actionOfKind(int kind);
    // Steps 3, 5, 6 and 7 of a continue: touches, music, full hit points, a new turn.
    void resumeAfterDefeat();
    void showFeverCounter();
    // The music of an area's last stage's last wave, or of any other stage's.
    const char* lastWaveMusic() const;
    // Runs `step` on this scene after `delay` seconds.
    void later(float delay, void (MainScene::*step)());
    bool anyEnemyAlive();

    int areaNum_ = 0;
    int stageNum_ = 0;
    int maxWave_ = 0;
    int currentWave_ = 0;
    int atackJudgeCnt_ = 0;
    int alignCnt_ = 0;
    bool isEndless_ = false;
    int feverCnt_ = 0;
    int feverNum_ = 0;
    engine::Dictionary* feverDic_ = nullptr;
    SlotArea* slotArea_ = nullptr;
};
