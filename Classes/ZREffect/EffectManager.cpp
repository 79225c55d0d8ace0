#include "EffectManager.h"

#include "EffectBlastHigher.h"
#include "EffectBlastJunior.h"
#include "EffectBlastMedium.h"
#include "EffectCrossFire.h"
#include "EffectDarkChara.h"
#include "EffectDarkEye.h"
#include "EffectDarkHigher.h"
#include "EffectDarkJunior.h"
#include "EffectDarkMagicCircle.h"
#include "EffectDarkMedium.h"
#include "EffectDarkMokusei.h"
#include "EffectDarkThunder.h"
#include "EffectDarkThunderMagic.h"
#include "EffectDarkThunders.h"
#include "EffectFenix.h"
#include "EffectFenixBurn.h"
#include "EffectFireBurst.h"
#include "EffectFireHigher.h"
#include "EffectFireJunior.h"
#include "EffectFireMedium.h"
#include "EffectIce.h"
#include "EffectIceBreak.h"
#include "EffectIceHigher.h"
#include "EffectIceJunior.h"
#include "EffectIceMedium.h"
#include "EffectIceSwordBurn.h"
#include "EffectIcesBrokenFrozen.h"
#include "EffectLightningHigher.h"
#include "EffectLightningJunior.h"
#include "EffectLightningMedium.h"
#include "EffectMagicCircle.h"
#include "EffectMeteor.h"
#include "EffectMeteorsCircle.h"
#include "EffectPurpleLight.h"
#include "EffectSingleFire.h"
#include "EffectSingleIce.h"
#include "EffectSingleLightning.h"
#include "EffectSingleWater.h"
#include "EffectSingleWind.h"
#include "EffectSlashFire.h"
#include "EffectSowardBurst.h"
#include "EffectSowrd.h"
#include "EffectSwordsRain.h"
#include "EffectThunderMagic.h"
#include "EffectTornado.h"
#include "EffectWaterHigher.h"
#include "EffectWaterJunior.h"
#include "EffectWaterMedium.h"
#include "EffectWindHigher.h"
#include "EffectWindJunior.h"
#include "EffectWindMedium.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

BaseEffect* EffectManager::getBaseEffect(kEffects kind) {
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
        case kEffectLightningJunior:
            return EffectLightningJunior::create();
        case kEffectLightningMedium:
            return EffectLightningMedium::create();
        case kEffectLightningHigher:
            return EffectLightningHigher::create();
        case kEffectMagicCircle:
            return EffectMagicCircle::create();
    }
    engine::log("Assert failed: enum invalid (EffectManager::getBaseEffect, %d)",
                static_cast<int>(kind));
    return nullptr;
}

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
    engine::log("Assert failed: enum invalid (EffectManager::getComboEffect, %d)",
                static_cast<int>(kind));
    return nullptr;
}

void EffectManager::preloadComboEffect(kComboEffects kind) {
    BaseEffectManager* effect = getComboEffect(kind);
    if (!effect)
        return;
    for (const std::string& sheet : effect->sheets())
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet + ".plist");
}
