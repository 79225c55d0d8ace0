#include "service/DataStartUp.h"

#include "data/GameModel.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "service/ServerClient.h"

namespace {

constexpr const char* kMusic[] = {"BGM_Battle.mp3", "BGM_Boss_0.mp3", "BGM_Boss_1.mp3",
                                  "BGM_Clear.mp3",  "BGM_Fever.mp3",  "BGM_Start.mp3"};

constexpr const char* kEffects[] = {
    "Slot_Align.wav",         "Slot_Gold.wav",          "Slot_Recover.wav",
    "Slot_Start.wav",         "Slot_Stop.wav",          "System_AdventEnemy.wav",
    "System_Alert.wav",       "System_BtnPush.wav",     "System_Cancel.wav",
    "System_Damage.wav",      "System_Dead.wav",        "System_GameStart.wav",
    "System_Recover.wav",     "System_StageClear.wav",  "Effect_Blast_0.wav",
    "Effect_Blast_1.wav",     "Effect_Blast_2.wav",     "Effect_Dark_0.wav",
    "Effect_Dark_1.wav",      "Effect_Dark_2.wav",      "Effect_Dark_3.wav",
    "Effect_Dark_4.wav",      "Effect_Fenix_0.wav",     "Effect_Fire_0.wav",
    "Effect_Fire_1.wav",      "Effect_Fire_2.wav",      "Effect_Ice_0.wav",
    "Effect_Ice_1.wav",       "Effect_Ice_2.wav",       "Effect_Lightning_0.wav",
    "Effect_Lightning_1.wav", "Effect_Lightning_2.wav", "Effect_Slash_0.wav",
    "Effect_Water_0.wav",     "Effect_Water_1.wav",     "Effect_Water_2.wav",
    "Effect_Wind_0.wav",      "Effect_Wind_1.wav",      "Effect_Wind_2.wav"};

// The monsters' sheets are one per area, loaded by the battle (Enemy, MainScene).
constexpr const char* kSheets[] = {"Player.plist", "Character.plist", "SlotMark.plist"};

}  // namespace

void DataStartUp::run() {
    // The launch has checked the file and stored the master data; this is the same step for
    // a start that comes here first, and costs one empty transaction otherwise.
    GameModel::importMasterData();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.setBackgroundMusicVolume(static_cast<float>(GameModel::getPPValue(PlayerKeys::kMusic)));
    audio.setEffectsVolume(static_cast<float>(GameModel::getPPValue(PlayerKeys::kSoundEffects)));
    ServerClient::instance()->requestAddUser();
    for (const char* music : kMusic)
        audio.preloadBackgroundMusic(music);
    for (const char* effect : kEffects)
        audio.preloadEffect(effect);
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
}
