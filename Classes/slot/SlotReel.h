#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "kit/NodeState.h"

namespace engine {
class Array;
class SpriteBatchNode;
}  // namespace engine

// One reel: a strip of 21 marks scrolling down one mark a step while it rolls, with a
// mini strip of the same marks at its left edge and a bar above and below.
class SlotReel : public engine::Layer, public NodeState {
  public:
    static constexpr int kStripLength = 21;
    static constexpr float kStepTime = 3.0f / 70.0f;
    static constexpr int kBarTag = 1;
    static constexpr int kMarkBatchTag = 2;
    static constexpr int kMiniStripTag = 3;
    static constexpr int kCurrentMarkTag = 4;
    static constexpr int kMarkTag = 1;

    static SlotReel* create(const engine::Size& size);
    using engine::Layer::init;
    virtual bool init(const engine::Size& size);
    ~SlotReel() override;

    virtual int getReelIndex() const { return reelIndex_; }
    virtual void setReelIndex(int index) { reelIndex_ = index; }
    virtual int getCurerntIndex() const { return curerntIndex_; }
    virtual void setCurerntIndex(int index) { curerntIndex_ = index; }
    virtual engine::Array* getMarkArray() const { return markArray_; }
    virtual void setMarkArray(engine::Array* marks);
    virtual bool getIsRoll() const { return isRoll_; }
    virtual void setIsRoll(bool rolling) { isRoll_ = rolling; }

    // A strip position corrected by one turn: -1..39 map into 0..20.
    static int indexCast(int index);
    // One mark kind drawn with the slot's weights: no gold in the endless mode, no new
    // seven during a fever.
    static int changeMarkNum();

    void installMark(const engine::Size& size);
    void roll();
    void startRoll();
    // False when the reel was not rolling.
    bool stopRoll();
    void replaceMark();
    void resetMark();
    engine::Rect getViewRect() const;
    bool touchChcek(const engine::Point& point) const;

    // The kind shown in a row (0 bottom) of the window.
    int kindInRow(int row) const;
    // Puts these kinds, bottom row first, into the strip cells in view, on the reel and
    // on its mini strip.
    void setKindsInView(const std::array<int, 3>& kinds);

    nlohmann::ordered_json describeState() const override;

    // Moves the marks at a steady speed, one mark every kStepTime; steps due inside a
    // frame are taken with the rest of that frame's time, so every frame moves the same.
    void update(float dt) override;
    // Points the marks travel per second while rolling.
    float rollSpeed() const { return reelHeight() / kStripLength / kStepTime; }

  protected:
    SlotReel() = default;

  private:
    int kindAt(int position) const;
    void setKindAt(int position, int kind);
    engine::SpriteBatchNode* markBatch() const;
    float reelHeight() const { return getContentSize().height; }

    int reelIndex_ = 0;
    int curerntIndex_ = 1;
    engine::Array* markArray_ = nullptr;
    bool isRoll_ = false;
    engine::Size drumSize_;
    // curerntIndex when the marks were last laid out: batch mark i shows strip position
    // indexCast(i + installIndex_ - 1).
    int installIndex_ = 1;
    // Time since the last step; where the batch stands when the marks sit in the rows the
    // index says (whole marks, so it never drifts), and how far above that it still is.
    double stepClock_ = 0;
    float alignedY_ = 0;
    double distanceToGo_ = 0;
};
