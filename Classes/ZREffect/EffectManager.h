#pragma once

class BaseEffect;
class BaseEffectManager;

enum kEffects : int {
    kEffectDarkChara = 0,
    kEffectDarkMagicCircle = 1,
    kEffectDarkMokusei = 2,
    kEffectDarkThunder = 3,
    kEffectPurpleLight = 4,
    kEffectSlashFire = 5,
    kEffectFenix = 6,
    kEffectSowrd = 7,
    kEffectIce = 8,
    kEffectFireJunior = 9,
    kEffectFireMedium = 10,
    kEffectFireHigher = 11,
    kEffectBlastJunior = 12,
    kEffectBlastMedium = 13,
    kEffectBlastHigher = 14,
    kEffectIceJunior = 15,
    kEffectIceMedium = 16,
    kEffectIceHigher = 17,
    kEffectWaterJunior = 18,
    kEffectWaterMedium = 19,
    kEffectWaterHigher = 20,
    kEffectWindJunior = 21,
    kEffectWindMedium = 22,
    kEffectWindHigher = 23,
    kEffectDarkJunior = 24,
    kEffectDarkMedium = 25,
    kEffectDarkHigher = 26,
    kEffectLightningJunior = 27,
    kEffectLightningMedium = 28,
    kEffectLightningHigher = 29,
    kEffectMagicCircle = 30,
};

enum kComboEffects : int {
    kComboEffectSingleFire = 0,
    kComboEffectSingleWind = 1,
    kComboEffectIceSwordBurn = 2,
    kComboEffectSingleWater = 3,
    kComboEffectSingleIce = 4,
    kComboEffectSingleLightning = 5,
    kComboEffectMeteor = 6,
    kComboEffectIceBreak = 7,
    kComboEffectCrossFire = 8,
    kComboEffectTornado = 9,
    kComboEffectSowardBurst = 10,
    kComboEffectFireBurst = 11,
    kComboEffectDarkEye = 12,
    kComboEffectMeteorsCircle = 13,
    kComboEffectDarkThunderMagic = 14,
    kComboEffectIcesBrokenFrozen = 15,
    kComboEffectThunderMagic = 16,
    kComboEffectSwordsRain = 17,
    kComboEffectDarkThunders = 18,
    kComboEffectFenixBurn = 19,
};

// Makes a new effect from its number; the caller adds it to a parent and starts it.
class EffectManager {
  public:
    // Null, with an "enum invalid" log line, for a value outside the enumeration.
    static BaseEffect* getBaseEffect(kEffects kind);
    static BaseEffectManager* getComboEffect(kComboEffects kind);
    // Decodes the sheets of that composed effect into the sprite-frame cache, where they stay.
    static void preloadComboEffect(kComboEffects kind);
};
