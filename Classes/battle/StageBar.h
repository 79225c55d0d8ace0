#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "kit/NodeState.h"

class ScaleLabelBMFont;

// The battle's top bar: stage, wave and the gold collected. It also paces the gold action:
// a gain is counted in over about 30 coin steps, and only then does the turn go on.
class StageBar : public engine::Sprite, public NodeState {
  public:
    static constexpr int kGoldLabelTag = 2;
    static constexpr int kGoldIconTag = 3;
    static constexpr int kStageLabelTag = 4;
    static constexpr int kWaveLabelTag = 5;
    static constexpr int kChildZOrder = 1;
    static constexpr int kEndlessArea = 778;
    static constexpr int kEndlessWaves = 777;
    static constexpr float kGoldStepTime = 0.01f;
    static constexpr int64_t kGoldSteps = 30;

    static StageBar* create();
    bool init() override;

    virtual int64_t getGold() { return gold_; }
    virtual void setGold(int64_t gold) { gold_ = gold; }
    virtual int64_t getAddGold() { return addGold_; }
    virtual void setAddGold(int64_t amount) { addGold_ = amount; }
    virtual double getAddDoneGold() { return addDoneGold_; }
    virtual void setAddDoneGold(double amount) { addDoneGold_ = amount; }

    // Area and stage as the player counts them (index + 1); area 778 is the endless mode.
    void setStage(int area, int stage);
    // Total 777 is the endless mode, which has no last wave.
    void setWave(int total, int current);
    // Counts `amount` in (a gain below 30 counts as 30), then runs the gold-counted call-back.
    void addGold(int64_t amount);
    void goldLblAnimation();
    void goldLblAnimationEnd();
    // What runs when a count has ended: the battle's next action. Not run on a bar that has
    // left the scene, since its count stops with it.
    void setGoldCountedCallBack(std::function<void()> callBack) {
        goldCounted_ = std::move(callBack);
    }

    nlohmann::ordered_json describeState() const override;

  protected:
    StageBar() = default;

  private:
    void showGold(int64_t gold);
    void setLabel(int tag, const std::string& text);

    int64_t gold_ = 0;
    int64_t addGold_ = 0;
    double addDoneGold_ = 0;
    std::function<void()> goldCounted_;
};
