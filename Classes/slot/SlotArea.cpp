/*
 * Builds the slot's part of the battle screen and shows which lines came out aligned. init places
 * the frame, drum and lamps and registers the drum with SlotManager, though not the area itself.
 * After a spin, SlotManager::slotJudge calls slotLampLighting once for each aligned line, and
 * slotLampReset clears those pictures again. The destructor withdraws the registrations that still
 * point here.
 */
#include "slot/SlotArea.h"

#include "engine/action/FadeIn.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "slot/SlotDrum.h"
#include "slot/SlotManager.h"

namespace {

constexpr float kTextureBottom = 50;
constexpr float kDrumBottom = 60;
constexpr float kLampHeights[] = {55, 95, 145, 195, 235};
constexpr float kLineFadeTime = 0.2f;
// Centres of the bottom, middle and top rows with the drum at 60, 10-point bars and
// 50-point marks.
constexpr float kRowLineY[] = {95, 145, 195};

}  // namespace

SlotArea* SlotArea::create() {
    auto* area = new SlotArea();
    return engine::finishCreate(area, area->init());
}

SlotArea::~SlotArea() {
    SlotManager* model = SlotManager::sharedInstance();
    // Another area or drum may have been registered in the meantime, so each pointer is cleared
    // only if it is still this object's own.
    if (model->getSlotArea() == this)
        model->setSlotArea(nullptr);
    if (drum_) {
        if (model->getSlotDrum() == drum_)
            model->setSlotDrum(nullptr);
        drum_->release();
    }
}

bool SlotArea::init() {
    if (!engine::Layer::init())
        return false;
    const engine::Size window = engine::Director::instance().getWinSize();
    engine::Sprite* texture = engine::Sprite::create("SlotTexture.png");
    SlotDrum* drum = SlotDrum::create();
    if (!texture || !drum)
        return false;
    const engine::Size textureSize = texture->getContentSize();
    texture->setPosition(textureSize.width / 2, kTextureBottom + textureSize.height / 2);
    addChild(texture, 1, kTextureTag);

    drum->setPosition((window.width - drum->getContentSize().width) / 2, kDrumBottom);
    addChild(drum, 3, kDrumTag);
    // This reference, released in the destructor, keeps drum_ valid there for the comparison with
    // the registered drum.
    drum->retain();
    drum_ = drum;
    SlotManager::sharedInstance()->setSlotDrum(drum);

    for (float y : kLampHeights) {
        // Each of the five heights gets a lamp at both edges, ten in all. Lamps of one side share
        // a tag.
        for (auto [x, tag] : {std::pair{window.width * 0.035f, kLeftLampTag},
                              std::pair{window.width * 0.967f, kRightLampTag}}) {
            if (engine::Sprite* lamp = engine::Sprite::create("SlotLamp.png")) {
                lamp->setPosition(x, y);
                addChild(lamp, 2, tag);
            }
        }
    }
    return true;
}

void SlotArea::slotLampLighting(int line) {
    if (line < 0 || line > 4)
        return;
    engine::AudioEngine::instance().playEffect("Slot_Align.wav");
    const bool slant = line == 1 || line == 4;
    engine::Sprite* picture =
        engine::Sprite::create(slant ? "Slot_Align_Slant.png" : "Slot_Align_Straight.png");
    if (!picture)
        return;
    float y = 0;
    if (slant) {
        engine::Node* texture = getChildByTag(kTextureTag);
        y = kTextureBottom + (texture ? texture->getContentSize().height / 2 : 0);
    } else {
        y = kRowLineY[line == 0 ? 0 : line - 1];
    }
    picture->setPosition(picture->getContentSize().width / 2, y);
    // Both slants use one picture, mirrored for the rising line.
    picture->setFlipX(line == 1);
    picture->setOpacity(0);
    addChild(picture, 4, kLineTag);
    picture->runAction(engine::FadeIn::create(kLineFadeTime));
}

void SlotArea::slotLampReset() {
    // Several aligned lines leave several pictures under the same tag, so removal repeats until
    // none is found.
    while (engine::Node* picture = getChildByTag(kLineTag))
        removeChild(picture);
}
