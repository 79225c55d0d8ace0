/*
 * Draws one slot mark and, on request, a fever count on top of it. The kind given to create
 * selects the sprite frame. addFeverNum creates the count label on first use and updates it
 * afterwards, and removeFeverNum takes it away.
 */
#include "slot/SlotMark.h"

#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "menu/ScaleLabelBMFont.h"

SlotMark* SlotMark::create(slotMarks kind, int index) {
    auto* mark = new SlotMark();
    return engine::finishCreate(mark, mark->init(kind, index));
}

bool SlotMark::init(slotMarks kind, int index) {
    markNum_ = kind;
    index_ = index;
    feverNum_ = 0;
    // Kind 5 loads the frame "Slot_Mark_5.png", so each kind in use needs a frame named by its
    // number.
    return initWithSpriteFrameName("Slot_Mark_" + std::to_string(kind) + ".png");
}

void SlotMark::addFeverNum(int count) {
    // A count of 0 leaves a label already shown untouched; removeFeverNum is what removes it.
    if (count == 0)
        return;
    auto* label = dynamic_cast<ScaleLabelBMFont*>(getChildByTag(kFeverLabelTag));
    if (!label) {
        const engine::Size size = getContentSize();
        // Three and four digits shrink to stay inside the mark bar's 32-point tile, where
        // the marks stand at 0.45.
        label = ScaleLabelBMFont::create("", "Eisu.fnt", size.width * kFeverLabelWidth, 4);
        if (!label)
            return;
        label->setPosition(size.width * 0.5f, size.height * 0.45f);
        addChild(label, 0, kFeverLabelTag);
    }
    label->setString(std::to_string(count));
    // The label hops only when the count changes. The moves cancel out (10 - 10 + 5 - 5 + 3 - 3 =
    // 0), so it ends where it began after 0.42 seconds.
    if (count != feverNum_) {
        label->runAction(
            engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Point(0, 10)),
                                     engine::MoveBy::create(0.1f, engine::Point(0, -10)),
                                     engine::MoveBy::create(0.07f, engine::Point(0, 5)),
                                     engine::MoveBy::create(0.07f, engine::Point(0, -5)),
                                     engine::MoveBy::create(0.04f, engine::Point(0, 3)),
                                     engine::MoveBy::create(0.04f, engine::Point(0, -3))));
    }
    feverNum_ = count;
}

void SlotMark::removeFeverNum() {
    // feverNum_ keeps the last count, so adding that same count again shows the label without a
    // hop.
    removeChildByTag(kFeverLabelTag);
}

nlohmann::ordered_json SlotMark::describeState() const {
    return {{"markNum", markNum_}, {"index", index_}, {"feverNum", feverNum_}};
}
