/*
 * Runs the three reels as one unit: startSlot sets them rolling, and a touch or stopReel stops one
 * at a time. After each successful stop slotStateCheck looks for a reel still rolling, and once
 * there is none it passes the spin to SlotManager::slotJudge. Drawing is clipped to the view
 * rectangle, which also decides which touches count.
 */
#include "slot/SlotDrum.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "kit/NodeViewRect.h"
#include "slot/SlotBar.h"
#include "slot/SlotManager.h"
#include "slot/SlotReel.h"

SlotDrum* SlotDrum::create() {
    auto* drum = new SlotDrum();
    return engine::finishCreate(drum, drum->init());
}

bool SlotDrum::init() {
    if (!engine::Layer::init())
        return false;
    engine::Sprite* area = engine::Sprite::create("Slot_Area.png");
    SlotBar* bar = SlotBar::create();
    if (!area || !bar)
        return false;
    const engine::Size areaSize = area->getContentSize();
    // The drum is as tall as the area plus a bar above and below: with three 50-point rows and
    // 10-point bars, 150 + 2 * 10 = 170.
    setContentSize(
        engine::Size(areaSize.width, areaSize.height + 2 * bar->getContentSize().height));
    const engine::Size size = getContentSize();
    area->setPosition(size.width / 2, size.height / 2);
    addChild(area, 1, kAreaTag);
    for (int i = 0; i < kReelCount; ++i) {
        SlotReel* reel = SlotReel::create(size);
        if (!reel)
            return false;
        // Reels start at 0, one third and two thirds of the width.
        reel->setPosition(i * size.width / kReelCount, 0);
        reel->setReelIndex(i);
        addChild(reel, 1, kReelTag);
    }
    return true;
}

SlotReel* SlotDrum::getReel(int index) const {
    int seen = 0;
    for (engine::Node* child : getChildren()) {
        auto* reel = dynamic_cast<SlotReel*>(child);
        // Reels share one tag, so they are told apart by their order among the children. They are
        // added left to right with equal z, and seen advances only for a child that is a reel.
        if (reel && seen++ == index)
            return reel;
    }
    return nullptr;
}

int SlotDrum::nextRollingReel() const {
    for (int i = 0; i < kReelCount; ++i) {
        SlotReel* reel = getReel(i);
        if (reel && reel->getIsRoll())
            return i;
    }
    return -1;
}

engine::KeyShortcut SlotDrum::getKeyShortcut() const {
    return nextRollingReel() >= 0 ? engine::KeyShortcut::Confirm : engine::KeyShortcut::None;
}

engine::Point SlotDrum::getKeyShortcutPoint() const {
    const engine::Rect view = getViewRect();
    // With no reel rolling, -1 is raised to 0 and the point falls on the left reel.
    const int reel = std::max(nextRollingReel(), 0);
    // The point is the centre of the reel's third: for reel 1 in a view 300 wide, 300 * 1.5 / 3 =
    // 150 from the left edge.
    return {view.origin.x + view.size.width * (static_cast<float>(reel) + 0.5f) / kReelCount,
            view.getMidY()};
}

void SlotDrum::startSlot() {
    for (int i = 0; i < kReelCount; ++i) {
        if (SlotReel* reel = getReel(i))
            reel->startRoll();
    }
}

bool SlotDrum::touchChcek(const engine::Point& point) {
    if (!getViewRect().containsPoint(point))
        return false;
    for (int i = 0; i < kReelCount; ++i) {
        SlotReel* reel = getReel(i);
        // If the touched reel's stopRoll returns false, the loop finds nothing to do and stopReel
        // below tries the reels from the left. A touch on the drum returns true even when no reel
        // stops.
        if (reel && reel->touchChcek(point) && reel->stopRoll()) {
            slotStateCheck();
            return true;
        }
    }
    stopReel();
    return true;
}

void SlotDrum::stopReel() {
    for (int i = 0; i < kReelCount; ++i) {
        SlotReel* reel = getReel(i);
        // The check runs only after a stopRoll that returned true, so a call that stops nothing
        // does not judge the spin again.
        if (reel && reel->stopRoll()) {
            slotStateCheck();
            return;
        }
    }
}

void SlotDrum::slotStateCheck() {
    for (int i = 0; i < kReelCount; ++i) {
        SlotReel* reel = getReel(i);
        if (reel && reel->getIsRoll())
            return;
    }
    SlotManager::sharedInstance()->slotJudge();
}

void SlotDrum::replaceMark() {
    for (int i = 0; i < kReelCount; ++i) {
        if (SlotReel* reel = getReel(i))
            reel->replaceMark();
    }
}

void SlotDrum::resetReel() {
    for (int i = 0; i < kReelCount; ++i) {
        if (SlotReel* reel = getReel(i))
            reel->resetMark();
    }
}

engine::Rect SlotDrum::getViewRect() const {
    return nodeViewRect(this);
}

void SlotDrum::visit(engine::Renderer* renderer, const engine::AffineTransform& parentToWorld,
                     uint8_t parentOpacity, engine::Color3B parentColor) {
    if (!isVisible() || !renderer)
        return engine::Layer::visit(renderer, parentToWorld, parentOpacity, parentColor);
    // The scissor has to enclose the whole visit of the children and be popped afterwards, or it
    // would go on clipping whatever is drawn next.
    renderer->pushScissor(getViewRect());
    engine::Layer::visit(renderer, parentToWorld, parentOpacity, parentColor);
    renderer->popScissor();
}
