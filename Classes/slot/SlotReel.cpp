/*
 * Keeps one reel's strip of kinds, scrolls its marks and reports where it stops. The strip in
 * markArray_ and curerntIndex_, the strip position of the window's middle row, decide what is
 * shown; installMark builds the sprites from them. roll moves the index a whole mark at once,
 * while update lets the sprites glide after it. stopRoll reads the three kinds in view from the
 * strip and hands them to SlotManager. replaceMark and resetMark draw new kinds and lay the
 * sprites out again.
 */
#include "slot/SlotReel.h"

#include <algorithm>
#include <string>

#include "battle/MainScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "kit/NodeViewRect.h"
#include "shell/GameController.h"
#include "slot/SlotBar.h"
#include "slot/SlotCurrentMark.h"
#include "slot/SlotManager.h"
#include "slot/SlotMark.h"
#include "slot/SlotMarks.h"
#include "slot/SmallSlotMark.h"

namespace {

// A fixed random source must not hang the draw; after this many refusals the weak attack,
// which every mode allows, is taken.
constexpr int kMaxDraws = 64;
constexpr float kRestartDelay = 1.0f;
constexpr uint8_t kCurrentMarkOpacity = 200;

// Builds a mark just to measure it; 0 means that it could not be created, and init then fails.
float markHeight() {
    SlotMark* mark = SlotMark::create(slotMarkWeakAtack, 0);
    return mark ? mark->getContentSize().height : 0;
}

float barHeight() {
    SlotBar* bar = SlotBar::create();
    return bar ? bar->getContentSize().height : 0;
}

engine::Array* newStrip() {
    engine::Array* strip = engine::Array::create();
    for (int i = 0; i < SlotReel::kStripLength; ++i)
        strip->addObject(createMarkString(SlotReel::changeMarkNum()));
    return strip;
}

}  // namespace

SlotReel* SlotReel::create(const engine::Size& size) {
    auto* reel = new SlotReel();
    return engine::finishCreate(reel, reel->init(size));
}

SlotReel::~SlotReel() {
    if (markArray_)
        markArray_->release();
}

// The size is that of the whole drum, of which the reel takes a third in width. The content height
// must be set from the mark height first, since roll and rollSpeed derive the step from it, and
// the strip must exist before installMark reads its kinds.
bool SlotReel::init(const engine::Size& size) {
    if (!engine::Layer::init())
        return false;
    curerntIndex_ = 1;
    reelIndex_ = 0;
    isRoll_ = false;
    drumSize_ = size;
    float markH = markHeight();
    if (markH <= 0)
        return false;
    setContentSize(engine::Size(size.width / 3, kStripLength * markH));
    setMarkArray(newStrip());
    installMark(size);
    return true;
}

void SlotReel::setMarkArray(engine::Array* marks) {
    engine::assignRetained(markArray_, marks);
}

// One turn is enough for the callers here: the largest sum, in installMark, is 20 + 20 - 1 = 39,
// which becomes 18, and a step back from 0 gives -1, which becomes 20.
int SlotReel::indexCast(int index) {
    if (index < 0)
        return index + kStripLength;
    if (index > kStripLength - 1)
        return index - kStripLength;
    return index;
}

// The limits are running totals out of 10000, so 5800 passes 5712 and gives the strong attack. A
// refused kind is drawn again, which shares its part among the others in proportion: in a fever
// the weak attack rises from 38.08% to 3808 / 9520 = 40%. Without a running battle both flags are
// false and no kind is refused.
int SlotReel::changeMarkNum() {
    auto* battle = dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
    bool endless = battle && battle->getIsEndless();
    bool fever = battle && battle->getFeverCnt() != 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        uint32_t x = engine::Random::uniform32() % 10000;
        if (x < 3808)
            return slotMarkWeakAtack;
        if (x < 5712)
            return slotMarkNormalAtack;
        if (x < 6664)
            return slotMarkStrongAtack;
        if (x < 8092)
            return slotMarkHpCure;
        if (x < 9520) {
            if (!endless)
                return slotMarkGetGold;
        } else if (!fever) {
            return slotMarkSeven;
        }
    }
    return slotMarkWeakAtack;
}

int SlotReel::kindAt(int position) const {
    auto* mark = markArray_ ? markArray_->at<engine::String>(position) : nullptr;
    return mark ? mark->intValue() : slotMarkWeakAtack;
}

// Removing and then inserting at the same position keeps the strip's length and the other marks'
// places. The strip must exist.
void SlotReel::setKindAt(int position, int kind) {
    markArray_->removeObjectAtIndex(position);
    markArray_->insertObject(createMarkString(kind), position);
}

// Row 1 is curerntIndex_ itself, with the neighbours below and above it; at index 0 the bottom row
// is strip position 20.
int SlotReel::kindInRow(int row) const {
    return kindAt(indexCast(curerntIndex_ - 1 + row));
}

engine::SpriteBatchNode* SlotReel::markBatch() const {
    return dynamic_cast<engine::SpriteBatchNode*>(getChildByTag(kMarkBatchTag));
}

// Throws away the children and rebuilds them for the present index. installIndex_ and both offsets
// are reset together because the new marks start in their rows with the batch at 0; an old offset
// would shift them at the next update.
void SlotReel::installMark(const engine::Size& size) {
    removeAllChildren();
    installIndex_ = curerntIndex_;
    alignedY_ = 0;
    distanceToGo_ = 0;
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create("SlotMark.png", 29);
    engine::Node* miniStrip = engine::Node::create();
    if (!batch)
        return;
    batch->setPosition(0, 0);
    addChild(batch, 1, kMarkBatchTag);
    miniStrip->setPosition(0, 0);
    addChild(miniStrip, 1, kMiniStripTag);

    const float reelWidth = getContentSize().width;
    const float markH = markHeight();
    const float barH = barHeight();
    // The 21 small marks share the height left between the two bars: 440 points with bars of 10
    // give cells of 20.
    const float cell = (size.height - 2 * barH) / kStripLength;
    for (int i = 0; i < kStripLength; ++i) {
        // The large marks start from the bottom row in view, the small ones from strip position 0.
        // With curerntIndex_ at 5, large mark 0 shows strip position 4 and small mark 0 shows
        // position 0.
        auto kind = static_cast<slotMarks>(kindAt(indexCast(i + curerntIndex_ - 1)));
        if (SlotMark* mark = SlotMark::create(kind, i)) {
            mark->setPosition(reelWidth / 2, i * markH + markH / 2 + barH);
            mark->setScale(0);
            mark->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.4f),
                                                     engine::ScaleTo::create(0.1f, 0.7f),
                                                     engine::ScaleTo::create(0.1f, 1.0f)));
            batch->addChild(mark, 1, kMarkTag);
        }
        SmallSlotMark* small = SmallSlotMark::create(static_cast<slotMarks>(kindAt(i)), i);
        if (!small)
            continue;
        small->setScale(cell / small->getContentSize().height);
        small->setPosition(cell / 2, i * cell + cell / 2 + barH);
        miniStrip->addChild(small, 1, kMarkTag);
        // The casts let the three highlights wrap: at index 0 they lie on 20, 0 and 1.
        bool inView = i == indexCast(curerntIndex_) || i == indexCast(curerntIndex_ + 1) ||
                      i == indexCast(curerntIndex_ - 1);
        if (!inView)
            continue;
        if (SlotCurrentMark* current = SlotCurrentMark::create()) {
            current->setPosIndex(i);
            current->setPosition(small->getPosition());
            current->setOpacity(kCurrentMarkOpacity);
            addChild(current, 1, kCurrentMarkTag);
        }
    }
    for (float y : {size.height - barH / 2, barH / 2}) {
        if (SlotBar* bar = SlotBar::create()) {
            bar->setPosition(reelWidth / 2, y);
            addChild(bar, 1, kBarTag);
        }
    }
}

// Takes one step in the bookkeeping without moving the picture: the index already names the row
// the marks will reach, and the glide is left to update.
void SlotReel::roll() {
    curerntIndex_ = indexCast(curerntIndex_ + 1);
    engine::SpriteBatchNode* batch = markBatch();
    if (!batch)
        return;
    const float height = reelHeight();
    // The target drops by one mark while the distance above it grows by the same amount, so their
    // sum, where the batch stands, does not jump.
    alignedY_ -= height / kStripLength;
    distanceToGo_ += height / kStripLength;
    float batchY = batch->getPositionY();
    // Brought back by one strip height, so hours of rolling keep the numbers small.
    if (batchY <= -height) {
        // The batch and its target rise by a strip height while the marks inside drop by the same,
        // so nothing moves on screen. distanceToGo_ is relative to the target and needs no change.
        batchY += height;
        alignedY_ += height;
        batch->setPositionY(batchY);
        for (engine::Node* mark : batch->getChildren())
            mark->setPositionY(mark->getPositionY() - height);
    }
    for (engine::Node* mark : batch->getChildren()) {
        // A mark that has sunk below the reel's bottom edge goes back on top, a full strip higher,
        // so 21 sprites serve endless scrolling.
        if (mark->getPositionY() + batchY < 0)
            mark->setPositionY(mark->getPositionY() + height);
    }
    engine::Node* miniStrip = getChildByTag(kMiniStripTag);
    for (engine::Node* child : getChildren()) {
        auto* current = dynamic_cast<SlotCurrentMark*>(child);
        if (!current)
            continue;
        // The mini strip stands still and the highlights climb it instead, jumping from position
        // 20 to 0. Their height is copied from the small mark with that index.
        current->setPosIndex(indexCast(current->getPosIndex() + 1));
        for (engine::Node* small : miniStrip->getChildren()) {
            auto* mark = dynamic_cast<SmallSlotMark*>(small);
            if (mark && mark->getIndex() == current->getPosIndex())
                current->setPositionY(mark->getPositionY());
        }
    }
}

void SlotReel::update(float dt) {
    if (isRoll_) {
        stepClock_ += dt;
        // Steps follow elapsed time, not frames: a frame of 0.1 s takes two steps of about 0.043 s
        // and carries some 0.014 s over. The epsilon lets a step that rounding leaves a hair short
        // still count in this frame.
        while (stepClock_ + engine::kTimeEpsilon >= kStepTime) {
            stepClock_ -= kStepTime;
            roll();
        }
    }
    // In one kStepTime the speed covers exactly the one mark that roll adds, so the distance does
    // not pile up while rolling. The clamp keeps a long frame from carrying the marks past their
    // rows.
    distanceToGo_ = std::max(0.0, distanceToGo_ - static_cast<double>(rollSpeed()) * dt);
    if (engine::SpriteBatchNode* batch = markBatch())
        batch->setPositionY(alignedY_ + static_cast<float>(distanceToGo_));
    // A stopped reel glides on at the same speed until its marks sit in their rows.
    if (!isRoll_ && distanceToGo_ <= 0)
        unscheduleUpdate();
}

void SlotReel::startRoll() {
    // The first step is taken at once to give update a mark's distance to glide; otherwise the
    // reel would stand still until the clock reached its first step.
    roll();
    stepClock_ = 0;
    scheduleUpdate();
    isRoll_ = true;
    for (engine::Node* child : getChildren()) {
        if (auto* bar = dynamic_cast<SlotBar*>(child))
            bar->roll();
    }
}

// The result is fixed here, although the marks may still be gliding: the kinds come from the
// index, which already names the final rows. A second call returns false before it touches
// SlotManager, so one roll is reported once.
bool SlotReel::stopRoll() {
    if (!isRoll_)
        return false;
    engine::AudioEngine::instance().playEffect("Slot_Stop.wav");
    isRoll_ = false;
    engine::logDebug("リール%d %d%d%d", reelIndex_, kindInRow(0), kindInRow(1), kindInRow(2));
    engine::Array* inView = engine::Array::create();
    for (int row = 0; row < 3; ++row)
        inView->addObject(createMarkString(kindInRow(row)));
    SlotManager* model = SlotManager::sharedInstance();
    // setReelIndex must have been called for the other reels by now: 0 is the left one, 1 the
    // centre, and any other value counts as the right one.
    if (reelIndex_ == 0)
        model->setLeftMarkArray(inView);
    else if (reelIndex_ == 1)
        model->setCenterMarkArray(inView);
    else
        model->setRightMarkArray(inView);
    for (engine::Node* child : getChildren()) {
        if (auto* bar = dynamic_cast<SlotBar*>(child))
            bar->stop();
    }
    return true;
}

// Redraws the three marks in view except the sevens, which stay in place; the other 18 positions
// are kept. The delay outlasts the 0.3 s in which installMark pops the marks in, so rolling starts
// with them at full size.
void SlotReel::replaceMark() {
    for (int row = 0; row < 3; ++row) {
        int position = indexCast(curerntIndex_ - 1 + row);
        if (kindAt(position) != slotMarkSeven)
            setKindAt(position, changeMarkNum());
    }
    installMark(drumSize_);
    runAction(engine::Sequence::create(engine::DelayTime::create(kRestartDelay),
                                       engine::CallFunc::create(this, &SlotReel::startRoll)));
}

// Replaces the whole strip but keeps curerntIndex_, and does not start the reel.
void SlotReel::resetMark() {
    setMarkArray(newStrip());
    installMark(drumSize_);
}

engine::Rect SlotReel::getViewRect() const {
    return nodeViewRect(this);
}

bool SlotReel::touchChcek(const engine::Point& point) const {
    return getViewRect().containsPoint(point);
}

// Changes the strip and the existing sprites in place, without installMark, so the batch's
// position and any glide under way are left alone.
void SlotReel::setKindsInView(const std::array<int, 3>& kinds) {
    engine::SpriteBatchNode* batch = markBatch();
    engine::Node* miniStrip = getChildByTag(kMiniStripTag);
    for (int row = 0; row < 3; ++row) {
        const int position = indexCast(curerntIndex_ - 1 + row);
        const int kind = kinds[row];
        setKindAt(position, kind);
        engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(
            "Slot_Mark_" + std::to_string(kind) + ".png");
        // Undoes the layout's shift to find the sprite for a strip position. With installIndex_ 8,
        // position 2 gives 2 - 8 + 1 = -5, cast to 16, and mark 16 was indeed laid out from 16 + 8
        // - 1 = 23, cast to 2.
        const int batchIndex = indexCast(position - installIndex_ + 1);
        for (engine::Node* child : batch ? batch->getChildren() : std::vector<engine::Node*>()) {
            auto* mark = dynamic_cast<SlotMark*>(child);
            if (mark && mark->getIndex() == batchIndex && frame) {
                mark->setMarkNum(kind);
                mark->setSpriteFrame(frame);
            }
        }
        for (engine::Node* child :
             miniStrip ? miniStrip->getChildren() : std::vector<engine::Node*>()) {
            auto* small = dynamic_cast<SmallSlotMark*>(child);
            if (small && small->getIndex() == position) {
                small->setMarkNum(kind);
                small->setTexture(engine::TextureCache::instance().addImage(
                    "SlotMarkSmall_" + std::to_string(kind) + ".png"));
            }
        }
    }
}

nlohmann::ordered_json SlotReel::describeState() const {
    nlohmann::ordered_json strip = nlohmann::ordered_json::array();
    for (int i = 0; i < kStripLength; ++i)
        strip.push_back(kindAt(i));
    return {{"reelIndex", reelIndex_},
            {"curerntIndex", curerntIndex_},
            {"isRoll", isRoll_},
            {"markArray", strip},
            {"inView", {kindInRow(0), kindInRow(1), kindInRow(2)}}};
}
