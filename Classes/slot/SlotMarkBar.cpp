/*
 * Lays out the bar as six equal columns, one for each mark kind, and later animates the large
 * marks in them. init places a frame, a small mark, a large mark and, for kinds 0 to 4, a level
 * label. flashMark and feverCntStock hold no pointers to these: they walk the children, pick out
 * the SlotMark objects by type and then go by kind or by position, so the order in which init adds
 * the marks matters.
 */
#include "slot/SlotMarkBar.h"

#include <string>

#include "data/GameModel.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "menu/ScaleLabelBMFont.h"
#include "slot/SlotMark.h"
#include "slot/SmallSlotMark.h"

namespace {

constexpr float kMarkScale = 0.45f;
constexpr float kLeftMargin = 18;

}  // namespace

SlotMarkBar* SlotMarkBar::create() {
    auto* bar = new SlotMarkBar();
    return engine::finishCreate(bar, bar->init());
}

int SlotMarkBar::getLevel(int kind) {
    if (kind < 0 || kind >= PlayerKeys::kSymbolLevelCount)
        return 0;
    return static_cast<int>(GameModel::getPPValue(PlayerKeys::kSymbolLevels[kind]));
}

bool SlotMarkBar::init() {
    if (!initWithFile("Box_SlotMarkBar.png"))
        return false;
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    for (int i = 0; i < kSlotMarkKinds; ++i) {
        const float x = kLeftMargin + i * width / kSlotMarkKinds;
        auto kind = static_cast<slotMarks>(i);
        engine::Sprite* frame =
            engine::Sprite::create("SlotMarkFrame_" + std::to_string(i) + ".png");
        if (frame) {
            frame->setPosition(x, height * 0.5f);
            addChild(frame, 1, kChildTag);
        }
        if (SmallSlotMark* small = SmallSlotMark::create(kind, i)) {
            const float frameWidth = frame ? frame->getContentSize().width : 0;
            small->setPosition(i * width / kSlotMarkKinds + 0.33f * frameWidth + kLeftMargin,
                               height * 0.8f);
            addChild(small, 1, kChildTag);
        }
        SlotMark* mark = SlotMark::create(kind, i);
        if (mark) {
            mark->setScale(kMarkScale);
            mark->setPosition(x, height * 0.6f);
            addChild(mark, 1, kChildTag);
        }
        if (i < slotMarkSeven && mark) {
            // Fitted inside the tile, so "Lv.301" keeps its last digit clear of the next one.
            const float tileWidth = frame ? frame->getContentSize().width : width / kSlotMarkKinds;
            // The label adds 1 to the stored level, so a stored 0 reads "Lv.1".
            ScaleLabelBMFont* level = ScaleLabelBMFont::create(
                "Lv." + std::to_string(getLevel(i) + 1), "LevelUp_En.fnt", tileWidth - 2, 0.6f);
            if (level) {
                level->setPosition(x, height * 0.22f);
                addChild(level, 1, kChildTag);
            }
        }
    }
    return true;
}

void SlotMarkBar::flashMark(int kind) {
    SlotMark* found = nullptr;
    for (engine::Node* child : getChildren()) {
        auto* mark = dynamic_cast<SlotMark*>(child);
        if (mark && mark->getMarkNum() == kind)
            found = mark;
    }
    if (!found)
        return;
    // ScaleBy multiplies, taking the mark from 0.45 to 1.125. ScaleTo then names the bar's own
    // scale outright, so the mark ends at 0.45 even when two flashes overlap.
    found->runAction(engine::Sequence::create(engine::ScaleBy::create(0.1f, 2.5f),
                                              engine::ScaleTo::create(0.1f, kMarkScale)));
    found->removeFeverNum();
}

void SlotMarkBar::feverCntStock(engine::Dictionary* stock) {
    if (!stock)
        return;
    int count = 0;
    for (engine::Node* child : getChildren()) {
        auto* mark = dynamic_cast<SlotMark*>(child);
        if (!mark)
            continue;
        // init passed the kind as the index too, so the index can be compared with a kind here.
        if (mark->getIndex() != slotMarkSeven) {
            engine::String* value = stock->stringForKey(std::to_string(count));
            // A kind without an entry in the stock counts as 0.
            mark->addFeverNum(value ? value->intValue() : 0);
        }
        // The key is the position among the large marks, which equals the kind because init adds
        // them in kind order; frames, small marks and labels do not advance it.
        ++count;
    }
}
