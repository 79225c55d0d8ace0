#pragma once

#include "kit/NodeState.h"
#include "menu/ListBtn.h"

// A stage of an area's stage list; pressing it starts the stage's battle for a heart.
class StageBtn : public ListBtn, public NodeState {
  public:
    static constexpr int kMarkTag = 7;
    static constexpr int kBossTag = 8;
    static constexpr int kWavesTag = 5;
    static constexpr int kBossStage = 4;
    // Points of gold frame around the picture (Box_StageBtn 300 x 80, StageBtnBg 288 x 68).
    static constexpr float kFrameInset = 6;

    static StageBtn* create(engine::Ref* target, engine::MenuHandler selector, int area, int stage);
    virtual bool initWithTarget(engine::Ref* target, engine::MenuHandler selector, int area,
                                int stage);

    virtual int getStageNum() { return stageNum_; }
    virtual void setStageNum(int stage) { stageNum_ = stage; }
    virtual int getAreaNum() { return areaNum_; }
    virtual void setAreaNum(int area) { areaNum_ = area; }

    nlohmann::ordered_json describeState() const override;

  protected:
    StageBtn() = default;

  private:
    using engine::MenuItemImage::initWithTarget;

    int stageNum_ = 0;
    int areaNum_ = 0;
};
