/*
 * Runs one parameterised test over a table of effects, with the sheet, frame count, frame delay,
 * running time and blend expected of each. The test first builds the effect from its row and
 * checks its getters while nothing is playing. It then puts the effect on the field, gives it a
 * callback, starts it, and steps to one frame before the end and then one more. The field, the
 * frame counter and the list of callback frames come from EffectTest.
 */
#include <functional>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "EffectTest.h"
#include "ZREffect/BaseEffect.h"
#include "ZREffect/EffectLightSmall.h"
#include "ZREffect/EffectManager.h"
#include "ZREffect/EffectMokusei.h"
#include "ZREffect/EffectThunder.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

// Additive blending adds the effect's colour to what is behind it, so it can only brighten. The
// premultiplied blend below lets the picture's alpha hide the background, which dark artwork needs
// in order to show as dark.
constexpr engine::BlendFunc kLight = engine::BlendFunc::additive();
constexpr engine::BlendFunc kCovering = engine::BlendFunc::premultiplied();

// One row of expectations. The running time is written out rather than computed, so a wrong count
// or delay also shows up as a wrong time: 27 frames of 0.05 s must give 1.35 s.
struct SingleEffectCase {
    // Serves both as the text looked for in the runtime type name and as the test's name suffix,
    // so it must be unique in the table and hold only letters, digits and underscores.
    const char* className;
    // Called inside the test body, after SetUp has launched the application. Building the table
    // creates no effect.
    std::function<BaseEffect*()> make;
    // The common stem of the picture names, without the frame number: "Fire_0" with 10 frames
    // stands for Fire_0_0.png to Fire_0_9.png.
    const char* sheet;
    int frameCount;
    float frameDelay;
    double seconds;
    engine::BlendFunc blend;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const SingleEffectCase& c, std::ostream* out) {
    *out << c.className;
}

// Similar names do not share timings: EffectMokusei and EffectDarkMokusei both have 7 frames, but
// last 0.49 s and 0.35 s. The last three rows call the class's own create() instead of going
// through EffectManager.
const SingleEffectCase kSingleEffects[] = {
    {"EffectDarkChara", [] { return EffectManager::getBaseEffect(kEffectDarkChara); }, "DarkChara",
     4, 0.1f, 0.4, kCovering},
    {"EffectDarkMagicCircle", [] { return EffectManager::getBaseEffect(kEffectDarkMagicCircle); },
     "darkMagicCircle", 11, 0.05f, 0.55, kCovering},
    {"EffectDarkMokusei", [] { return EffectManager::getBaseEffect(kEffectDarkMokusei); },
     "darkmokusei", 7, 0.05f, 0.35, kCovering},
    {"EffectDarkThunder", [] { return EffectManager::getBaseEffect(kEffectDarkThunder); },
     "darkthunder", 8, 0.07f, 0.56, kCovering},
    {"EffectPurpleLight", [] { return EffectManager::getBaseEffect(kEffectPurpleLight); },
     "PurpleLight", 7, 0.08f, 0.56, kLight},
    {"EffectSlashFire", [] { return EffectManager::getBaseEffect(kEffectSlashFire); }, "SlashFire",
     27, 0.05f, 1.35, kLight},
    {"EffectFenix", [] { return EffectManager::getBaseEffect(kEffectFenix); }, "fenix", 17, 0.05f,
     0.85, kLight},
    {"EffectSowrd", [] { return EffectManager::getBaseEffect(kEffectSowrd); }, "sword", 9, 0.05f,
     0.45, kLight},
    {"EffectIce", [] { return EffectManager::getBaseEffect(kEffectIce); }, "ice", 30, 0.05f, 1.5,
     kLight},
    {"EffectFireJunior", [] { return EffectManager::getBaseEffect(kEffectFireJunior); }, "Fire_0",
     10, 0.05f, 0.5, kLight},
    {"EffectFireMedium", [] { return EffectManager::getBaseEffect(kEffectFireMedium); }, "Fire_1",
     10, 0.05f, 0.5, kLight},
    {"EffectFireHigher", [] { return EffectManager::getBaseEffect(kEffectFireHigher); }, "Fire_2",
     8, 0.05f, 0.4, kLight},
    {"EffectBlastJunior", [] { return EffectManager::getBaseEffect(kEffectBlastJunior); },
     "Blast_0", 8, 0.05f, 0.4, kLight},
    {"EffectBlastMedium", [] { return EffectManager::getBaseEffect(kEffectBlastMedium); },
     "Blast_1", 7, 0.05f, 0.35, kLight},
    {"EffectBlastHigher", [] { return EffectManager::getBaseEffect(kEffectBlastHigher); },
     "Blast_2", 10, 0.05f, 0.5, kLight},
    {"EffectIceJunior", [] { return EffectManager::getBaseEffect(kEffectIceJunior); }, "Ice_0", 8,
     0.05f, 0.4, kLight},
    {"EffectIceMedium", [] { return EffectManager::getBaseEffect(kEffectIceMedium); }, "Ice_1", 8,
     0.05f, 0.4, kLight},
    {"EffectIceHigher", [] { return EffectManager::getBaseEffect(kEffectIceHigher); }, "Ice_2", 8,
     0.075f, 0.6, kLight},
    {"EffectWaterJunior", [] { return EffectManager::getBaseEffect(kEffectWaterJunior); },
     "Water_0", 8, 0.05f, 0.4, kLight},
    {"EffectWaterMedium", [] { return EffectManager::getBaseEffect(kEffectWaterMedium); },
     "Water_1", 15, 0.05f, 0.75, kLight},
    {"EffectWaterHigher", [] { return EffectManager::getBaseEffect(kEffectWaterHigher); },
     "Water_2", 7, 0.05f, 0.35, kLight},
    {"EffectWindJunior", [] { return EffectManager::getBaseEffect(kEffectWindJunior); }, "Wind_0",
     8, 0.05f, 0.4, kLight},
    {"EffectWindMedium", [] { return EffectManager::getBaseEffect(kEffectWindMedium); }, "Wind_1",
     8, 0.05f, 0.4, kLight},
    {"EffectWindHigher", [] { return EffectManager::getBaseEffect(kEffectWindHigher); }, "Wind_2",
     15, 0.05f, 0.75, kLight},
    {"EffectDarkJunior", [] { return EffectManager::getBaseEffect(kEffectDarkJunior); }, "Dark_0",
     10, 0.05f, 0.5, kLight},
    {"EffectDarkMedium", [] { return EffectManager::getBaseEffect(kEffectDarkMedium); }, "Dark_1",
     8, 0.05f, 0.4, kLight},
    {"EffectDarkHigher", [] { return EffectManager::getBaseEffect(kEffectDarkHigher); }, "Dark_2",
     10, 0.05f, 0.5, kLight},
    {"EffectLightningJunior", [] { return EffectManager::getBaseEffect(kEffectLightningJunior); },
     "Lightning_0", 8, 0.05f, 0.4, kLight},
    {"EffectLightningMedium", [] { return EffectManager::getBaseEffect(kEffectLightningMedium); },
     "Lightning_1", 7, 0.05f, 0.35, kLight},
    {"EffectLightningHigher", [] { return EffectManager::getBaseEffect(kEffectLightningHigher); },
     "Lightning_2", 15, 0.05f, 0.75, kLight},
    {"EffectMagicCircle", [] { return EffectManager::getBaseEffect(kEffectMagicCircle); },
     "magicCircle", 11, 0.05f, 0.55, kLight},
    {"EffectThunder", []() -> BaseEffect* { return EffectThunder::create(); }, "thunder", 8, 0.07f,
     0.56, kLight},
    {"EffectMokusei", []() -> BaseEffect* { return EffectMokusei::create(); }, "mokusei", 7, 0.07f,
     0.49, kLight},
    {"EffectLightSmall", []() -> BaseEffect* { return EffectLightSmall::create(); }, "lightSmall",
     10, 0.085f, 0.85, kLight},
};

// The fixture already brings in GoogleTest's Test base, so only the parameter interface is added
// here. TestWithParam would bring in a second Test base.
class EffectSingleCatalogueTest : public EffectTest,
                                  public ::testing::WithParamInterface<SingleEffectCase> {};

// Traced for a 0.56 s effect: 33.6 frames round up to 34, so after 33 frames the last picture is
// still showing and no callback has run, and frame 34 brings the callback and the removal.
TEST_P(EffectSingleCatalogueTest, ShowsItsSheetFromTheFirstFrameToTheLastAndCallsBackOnTime) {
    const SingleEffectCase& c = GetParam();
    BaseEffect* effect = c.make();
    ASSERT_NE(effect, nullptr);
    // typeid of the dereferenced pointer gives the dynamic class. The text of name() depends on
    // the compiler and may carry extra characters, so the class name is searched for instead of
    // compared whole.
    EXPECT_NE(std::string(typeid(*effect).name()).find(c.className), std::string::npos);
    EXPECT_EQ(effect->getEffectName(), c.sheet);
    EXPECT_EQ(effect->getFrameCount(), c.frameCount);
    EXPECT_FLOAT_EQ(effect->getFrameDelay(), c.frameDelay);
    // The delay is a float, so the total differs slightly from the decimal value in the table.
    EXPECT_NEAR(effect->getAnimationTime(), c.seconds, 1e-6);
    EXPECT_EQ(effect->getBlendFunc(), c.blend);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    std::string stem = std::string(c.sheet) + "_";
    // The first picture must be in place before the effect is started.
    EXPECT_EQ(effect->getSpriteFrame(), frames.spriteFrameByName(stem + "0.png"));

    field()->addChild(effect);
    effect->setCallBack(noteCallback());
    effect->effectInPosition(engine::Point(160, 284));
    // Read before any stepping, as the base that the expected callback frame is counted from.
    uint64_t start = frame();
    play(framesAfter(c.seconds) - 1);
    EXPECT_TRUE(callbackFrames.empty());
    // Pictures are numbered from 0, so a sheet of 4 frames ends on number 3.
    EXPECT_EQ(effect->getSpriteFrame(),
              frames.spriteFrameByName(stem + std::to_string(c.frameCount - 1) + ".png"));
    play(1);
    // Comparing the whole list also catches a callback that runs twice or not at all.
    EXPECT_EQ(callbackFrames, std::vector<uint64_t>{start + framesAfter(c.seconds)});
    // By now the effect has taken itself off the field. The test holds no reference of its own, so
    // it does not use the pointer again.
    EXPECT_EQ(field()->getChildrenCount(), 0u);
}

// The generator replaces GoogleTest's default index suffix, so a failing row is named by its
// class.
INSTANTIATE_TEST_SUITE_P(AllSingleEffects, EffectSingleCatalogueTest,
                         ::testing::ValuesIn(kSingleEffects),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
