#pragma once

#include "engine/scene/Layer.h"

class SlotReel;

// The window of the slot: three reels side by side behind the drum picture, clipped to
// the drum so only three rows show.
class SlotDrum : public engine::Layer {
  public:
    static constexpr int kReelCount = 3;
    static constexpr int kAreaTag = 2;
    static constexpr int kReelTag = 3;

    static SlotDrum* create();
    bool init() override;

    void startSlot();
    // True when the point (window coordinates) lies on the drum; then it has stopped the
    // touched reel, or the leftmost one still rolling.
    bool touchChcek(const engine::Point& point);
    void stopReel();
    // Judges the spin once the last reel has stopped.
    void slotStateCheck();
    void replaceMark();
    void resetReel();
    engine::Rect getViewRect() const;

    // Reel 0 left to 2 right, or null.
    SlotReel* getReel(int index) const;

    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentToWorld,
               uint8_t parentOpacity, engine::Color3B parentColor) override;

  protected:
    SlotDrum() = default;
};
