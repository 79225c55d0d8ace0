/*
 * Offers music and sound effects as two toggles and keeps the stored settings in step with the
 * audio engine. init() builds both through addSwitch(), which picks the starting face from
 * GameModel. A press reads the new index through volumeOf(), sets the volume and stores the same 0
 * or 1.
 */
#include "menu/SettingSoundLayer.h"

#include "data/GameModel.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/MenuItemToggle.h"
#include "menu/SettingBtn.h"
#include "shell/LocalizedString.h"

namespace {

// The toggle has already moved when its callback runs: index 1 is on.
float volumeOf(engine::Ref* sender) {
    // A null sender, or one that is no toggle, counts as off.
    auto* toggle = dynamic_cast<engine::MenuItemToggle*>(sender);
    return toggle && toggle->getSelectedIndex() == 1 ? 1.0f : 0.0f;
}

}  // namespace

SettingSoundLayer* SettingSoundLayer::create() {
    auto* layer = new SettingSoundLayer();
    return engine::finishCreate(layer, layer->init());
}

bool SettingSoundLayer::init() {
    if (!SettingPageLayer::init())
        return false;
    addSwitch(0, kBgmToggleTag, PlayerKeys::kMusic, "SETTING_SOUND_BGM_OFF", kBgmOffTag,
              "SETTING_SOUND_BGM_ON", kBgmOnTag,
              engine::menuHandler(&SettingSoundLayer::pressBGMBtn));
    addSwitch(1, kSeToggleTag, PlayerKeys::kSoundEffects, "SETTING_SOUND_SE_OFF", kSeOffTag,
              "SETTING_SOUND_SE_ON", kSeOnTag, engine::menuHandler(&SettingSoundLayer::pressSEBtn));
    return true;
}

void SettingSoundLayer::addSwitch(int row, int tag, PlayerKey key, const char* offText, int offTag,
                                  const char* onText, int onTag, engine::MenuHandler handler) {
    // The faces get no target or handler of their own: the toggle around them calls the handler.
    SettingBtn* off =
        SettingBtn::create(nullptr, nullptr, LocalizedString(offText, ""), "Icon_Sound_Off.png");
    SettingBtn* on =
        SettingBtn::create(nullptr, nullptr, LocalizedString(onText, ""), "Icon_Sound_On.png");
    if (!off || !on)
        return;
    off->setTag(offTag);
    on->setTag(onTag);
    // The order matters: off must be index 0 and on index 1, as both volumeOf() and the selection
    // below rely on it.
    engine::MenuItemToggle* toggle = engine::MenuItemToggle::create(this, handler, {off, on});
    if (!toggle)
        return;
    toggle->setSelectedIndex(GameModel::getPPValue(key) != 0 ? 1 : 0);
    addItem(toggle, row, tag);
}

void SettingSoundLayer::pressBGMBtn(engine::Ref* sender) {
    float volume = volumeOf(sender);
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.setBackgroundMusicVolume(volume);
    audio.playEffect("System_BtnPush.wav");
    // The cast loses nothing, as volumeOf() gives only 0 or 1; a volume in between, such as 0.5,
    // would be stored as 0, which is off.
    GameModel::setPPValue(PlayerKeys::kMusic, static_cast<int64_t>(volume));
}

void SettingSoundLayer::pressSEBtn(engine::Ref* sender) {
    float volume = volumeOf(sender);
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.setEffectsVolume(volume);
    // Played after the new volume is set, so switching the effects on can be heard at once.
    audio.playEffect("System_BtnPush.wav");
    GameModel::setPPValue(PlayerKeys::kSoundEffects, static_cast<int64_t>(volume));
}
