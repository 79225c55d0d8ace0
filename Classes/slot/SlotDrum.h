#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/KeyShortcut.h"

class SlotReel;

// The window of the slot: three reels side by side behind the drum picture, clipped to
// the drum so only three rows show. On the desktop Space and Enter tap the next reel to
// stop, the leftmost one still rolling, as a finger on it would.
class SlotDrum : public engine::Layer, public engine::KeyShortcutTarget {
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

    engine::KeyShortcut getKeyShortcut() const override;
    engine::Point getKeyShortcutPoint() const override;

    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentToWorld,
               uint8_t parentOpacity, engine::Color3B parentColor) override;

  protected:
    SlotDrum() = default;

  private:
    // The leftmost reel still rolling, or -1.
    int nextRollingReel() const;
};
