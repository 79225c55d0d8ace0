/*
 * Turns effect numbers into new effect objects and loads sprite sheets ahead of use. Two switches
 * do the lookup: one for single effects, one for composed effects that run several steps on a
 * timeline. Preloading goes through the second switch, since a composed effect itself knows which
 * sheets it needs. No state is kept here, so each successful lookup gives a separate object.
 */
#include "ZREffect/EffectManager.h"

#include "ZREffect/EffectBlastHigher.h"
#include "ZREffect/EffectBlastJunior.h"
#include "ZREffect/EffectBlastMedium.h"
#include "ZREffect/EffectCrossFire.h"
#include "ZREffect/EffectDarkChara.h"
#include "ZREffect/EffectDarkEye.h"
#include "ZREffect/EffectDarkHigher.h"
#include "ZREffect/EffectDarkJunior.h"
#include "ZREffect/EffectDarkMagicCircle.h"
#include "ZREffect/EffectDarkMedium.h"
#include "ZREffect/EffectDarkMokusei.h"
#include "ZREffect/EffectDarkThunder.h"
#include "ZREffect/EffectDarkThunderMagic.h"
#include "ZREffect/EffectDarkThunders.h"
#include "ZREffect/EffectFenix.h"
#include "ZREffect/EffectFenixBurn.h"
#include "ZREffect/EffectFireBurst.h"
#include "ZREffect/EffectFireHigher.h"
#include "ZREffect/EffectFireJunior.h"
#include "ZREffect/EffectFireMedium.h"
#include "ZREffect/EffectIce.h"
#include "ZREffect/EffectIceBreak.h"
#include "ZREffect/EffectIceHigher.h"
#include "ZREffect/EffectIceJunior.h"
#include "ZREffect/EffectIceMedium.h"
#include "ZREffect/EffectIceSwordBurn.h"
#include "ZREffect/EffectIcesBrokenFrozen.h"
#include "ZREffect/EffectLightningHigher.h"
#include "ZREffect/EffectLightningJunior.h"
#include "ZREffect/EffectLightningMedium.h"
#include "ZREffect/EffectMagicCircle.h"
#include "ZREffect/EffectMeteor.h"
#include "ZREffect/EffectMeteorsCircle.h"
#include "ZREffect/EffectPurpleLight.h"
#include "ZREffect/EffectSingleFire.h"
#include "ZREffect/EffectSingleIce.h"
#include "ZREffect/EffectSingleLightning.h"
#include "ZREffect/EffectSingleWater.h"
#include "ZREffect/EffectSingleWind.h"
#include "ZREffect/EffectSlashFire.h"
#include "ZREffect/EffectSowardBurst.h"
#include "ZREffect/EffectSowrd.h"
#include "ZREffect/EffectSwordsRain.h"
#include "ZREffect/EffectThunderMagic.h"
#include "ZREffect/EffectTornado.h"
#include "ZREffect/EffectWaterHigher.h"
#include "ZREffect/EffectWaterJunior.h"
#include "ZREffect/EffectWaterMedium.h"
#include "ZREffect/EffectWindHigher.h"
#include "ZREffect/EffectWindJunior.h"
#include "ZREffect/EffectWindMedium.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

// Single effects only. A class without an enumerator, such as EffectIceRing, can't be had by
// number; EffectIcesBrokenFrozen calls its create() directly.
BaseEffect* EffectManager::getBaseEffect(kEffects kind) {
    // There is no default label, so a compiler with switch warnings on can point out an enumerator
    // that has no case. A new enumerator needs its case here and its header above.
    switch (kind) {
        case kEffectDarkChara:
            return EffectDarkChara::create();
        case kEffectDarkMagicCircle:
            return EffectDarkMagicCircle::create();
        case kEffectDarkMokusei:
            return EffectDarkMokusei::create();
        case kEffectDarkThunder:
            return EffectDarkThunder::create();
        case kEffectPurpleLight:
            return EffectPurpleLight::create();
        case kEffectSlashFire:
            return EffectSlashFire::create();
        case kEffectFenix:
            return EffectFenix::create();
        // Both enumerations count from 0, so a number means nothing without its type: 7 is
        // EffectSowrd here but EffectIceBreak in getComboEffect().
        case kEffectSowrd:
            return EffectSowrd::create();
        case kEffectIce:
            return EffectIce::create();
        case kEffectFireJunior:
            return EffectFireJunior::create();
        case kEffectFireMedium:
            return EffectFireMedium::create();
        case kEffectFireHigher:
            return EffectFireHigher::create();
        case kEffectBlastJunior:
            return EffectBlastJunior::create();
        case kEffectBlastMedium:
            return EffectBlastMedium::create();
        case kEffectBlastHigher:
            return EffectBlastHigher::create();
        // The three ice grades differ only in what their constructors pass on: Junior uses sheet
        // Ice_0, Medium Ice_1 and Higher Ice_2.
        case kEffectIceJunior:
            return EffectIceJunior::create();
        case kEffectIceMedium:
            return EffectIceMedium::create();
        case kEffectIceHigher:
            return EffectIceHigher::create();
        case kEffectWaterJunior:
            return EffectWaterJunior::create();
        case kEffectWaterMedium:
            return EffectWaterMedium::create();
        case kEffectWaterHigher:
            return EffectWaterHigher::create();
        case kEffectWindJunior:
            return EffectWindJunior::create();
        case kEffectWindMedium:
            return EffectWindMedium::create();
        case kEffectWindHigher:
            return EffectWindHigher::create();
        case kEffectDarkJunior:
            return EffectDarkJunior::create();
        case kEffectDarkMedium:
            return EffectDarkMedium::create();
        case kEffectDarkHigher:
            return EffectDarkHigher::create();
        // The lightning grades follow the same pattern, with Lightning_0, Lightning_1 and
        // Lightning_2.
        case kEffectLightningJunior:
            return EffectLightningJunior::create();
        case kEffectLightningMedium:
            return EffectLightningMedium::create();
        case kEffectLightningHigher:
            return EffectLightningHigher::create();
        case kEffectMagicCircle:
            return EffectMagicCircle::create();
    }
    // Reached only when no case matched, for example with 31 cast to kEffects. The cast to int
    // makes the argument fit %d.
    engine::log("Assert failed: enum invalid (EffectManager::getBaseEffect, %d)",
                static_cast<int>(kind));
    // In spite of the log wording, execution goes on, so a caller that takes numbers from data has
    // to check for null.
    return nullptr;
}

// Composed effects come back as BaseEffectManager, which has effectInPosition() and sheets(); the
// two lookups are therefore kept apart.
BaseEffectManager* EffectManager::getComboEffect(kComboEffects kind) {
    switch (kind) {
        case kComboEffectSingleFire:
            return EffectSingleFire::create();
        case kComboEffectSingleWind:
            return EffectSingleWind::create();
        case kComboEffectIceSwordBurn:
            return EffectIceSwordBurn::create();
        case kComboEffectSingleWater:
            return EffectSingleWater::create();
        case kComboEffectSingleIce:
            return EffectSingleIce::create();
        case kComboEffectSingleLightning:
            return EffectSingleLightning::create();
        // One meteor; kComboEffectMeteorsCircle below makes a ring out of this same class.
        case kComboEffectMeteor:
            return EffectMeteor::create();
        case kComboEffectIceBreak:
            return EffectIceBreak::create();
        case kComboEffectCrossFire:
            return EffectCrossFire::create();
        case kComboEffectTornado:
            return EffectTornado::create();
        case kComboEffectSowardBurst:
            return EffectSowardBurst::create();
        case kComboEffectFireBurst:
            return EffectFireBurst::create();
        case kComboEffectDarkEye:
            return EffectDarkEye::create();
        case kComboEffectMeteorsCircle:
            return EffectMeteorsCircle::create();
        case kComboEffectDarkThunderMagic:
            return EffectDarkThunderMagic::create();
        // Builds on EffectIceBreak, so its sheet list also has to name the sheet that the nested
        // effect draws from.
        case kComboEffectIcesBrokenFrozen:
            return EffectIcesBrokenFrozen::create();
        case kComboEffectThunderMagic:
            return EffectThunderMagic::create();
        case kComboEffectSwordsRain:
            return EffectSwordsRain::create();
        case kComboEffectDarkThunders:
            return EffectDarkThunders::create();
        case kComboEffectFenixBurn:
            return EffectFenixBurn::create();
    }
    // The same fallback as in getBaseEffect(); the method name in the text tells the two log lines
    // apart.
    engine::log("Assert failed: enum invalid (EffectManager::getComboEffect, %d)",
                static_cast<int>(kind));
    return nullptr;
}

// Call this before the effect is first shown, so that the loading doesn't fall into the animation.
void EffectManager::preloadComboEffect(kComboEffects kind) {
    // The object is made only to be asked for its sheets: it gets no parent here and its sequence
    // isn't started.
    BaseEffectManager* effect = getComboEffect(kind);
    // An unknown number has already been logged by getComboEffect(), so nothing more is reported
    // and nothing is loaded.
    if (!effect)
        return;
    // Sheet names carry no extension. For kComboEffectIceSwordBurn the list is Ice_1 and Blast_2,
    // so Ice_1.plist and Blast_2.plist are loaded. A sheet left out of sheets() is not preloaded.
    for (const std::string& sheet : effect->sheets())
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet + ".plist");
}
