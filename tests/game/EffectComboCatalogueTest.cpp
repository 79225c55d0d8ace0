/*
 * Plays each combo effect of a table on virtual time and compares what happened with its row: the
 * moment of the callback, the sounds, and the sprite copies made from each sheet. EffectTest's
 * field holds the effect, and its records of callbacks, sounds and copies are what the test reads.
 * The counts include the effects that a combo starts in turn, so changing a nested effect changes
 * the rows of those that use it.
 */
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "EffectTest.h"
#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/EffectManager.h"
#include "ZREffect/EffectMeteor.h"

namespace {

using Counts = std::map<std::string, int>;

// The seconds run from the start of the effect to its callback. The class name also names the
// test, so it has to be unique and made of characters that GoogleTest accepts.
struct ComboEffectCase {
    kComboEffects kind;
    const char* className;
    double seconds;
    Counts sounds;  // plays of each sound
    Counts copies;  // single-sprite copies of each sheet, nested effects' included
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; otherwise failures print the case as raw bytes.
void PrintTo(const ComboEffectCase& c, std::ostream* out) {
    *out << c.className;
}

// Combos built from others add up: the meteor has one slash and one blast, so the circle of nine
// has nine of each. The phoenix has 26 meteors and one slash of its own, hence 27. Inside this
// namespace the table's name hides the enumeration of the same name from here on, so the struct
// that uses the enumeration comes first.
const ComboEffectCase kComboEffects[] = {
    {kComboEffectSingleFire, "EffectSingleFire", 0.5, {{"Effect_Fire_0.wav", 1}}, {{"Fire_0", 1}}},
    {kComboEffectSingleWind, "EffectSingleWind", 0.6, {{"Effect_Wind_1.wav", 1}}, {{"Wind_1", 1}}},
    {kComboEffectIceSwordBurn,
     "EffectIceSwordBurn",
     0.9,
     {{"Effect_Ice_1.wav", 1}, {"Effect_Blast_0.wav", 1}},
     {{"Ice_1", 1}, {"Blast_2", 1}}},
    {kComboEffectSingleWater,
     "EffectSingleWater",
     0.4,
     {{"Effect_Water_0.wav", 1}},
     {{"Water_0", 1}}},
    {kComboEffectSingleIce, "EffectSingleIce", 0.6, {{"Effect_Ice_2.wav", 1}}, {{"Ice_2", 1}}},
    {kComboEffectSingleLightning,
     "EffectSingleLightning",
     0.4,
     {{"Effect_Lightning_0.wav", 1}},
     {{"Lightning_0", 1}}},
    {kComboEffectMeteor,
     "EffectMeteor",
     1.7,
     {{"Effect_Slash_0.wav", 1}, {"Effect_Blast_1.wav", 1}},
     {{"SlashFire", 1}, {"Lightning_1", 1}}},
    {kComboEffectIceBreak,
     "EffectIceBreak",
     1.5,
     {{"Effect_Ice_0.wav", 1}, {"Effect_Ice_2.wav", 1}},
     {{"ice", 1}}},
    {kComboEffectCrossFire,
     "EffectCrossFire",
     0.95,
     {{"Effect_Fire_1.wav", 1}, {"Effect_Blast_1.wav", 1}},
     {{"Fire_1", 2}, {"Blast_1", 1}}},
    // The burst of 15 makes 16 gusts; its thunder cracks once.
    {kComboEffectTornado,
     "EffectTornado",
     1.35,
     {{"Effect_Wind_1.wav", 2}, {"Effect_Lightning_2.wav", 1}},
     {{"Wind_0", 2}, {"Wind_1", 17}}},
    {kComboEffectSowardBurst,
     "EffectSowardBurst",
     1.025,
     {{"Effect_Slash_0.wav", 1}, {"Effect_Wind_0.wav", 1}},
     {{"sword", 1}, {"Water_2", 1}}},
    // A burst of 5: six copies, seven sounds.
    {kComboEffectFireBurst,
     "EffectFireBurst",
     1.75,
     {{"Effect_Fire_1.wav", 1}, {"Effect_Fire_2.wav", 7}, {"Effect_Blast_1.wav", 1}},
     {{"Blast_0", 1}, {"Blast_1", 6}, {"Blast_2", 1}}},
    {kComboEffectDarkEye,
     "EffectDarkEye",
     1.352,
     {{"Effect_Lightning_1.wav", 1}, {"Effect_Dark_2.wav", 1}},
     {{"PurpleLight", 3}, {"Dark_2", 1}}},
    {kComboEffectMeteorsCircle,
     "EffectMeteorsCircle",
     2.35,
     {{"Effect_Slash_0.wav", 9}, {"Effect_Blast_1.wav", 9}},
     {{"SlashFire", 9}, {"Lightning_1", 9}}},
    {kComboEffectDarkThunderMagic,
     "EffectDarkThunderMagic",
     0.96,
     {{"Effect_Lightning_2.wav", 1}, {"Effect_Lightning_0.wav", 1}},
     {{"darkMagicCircle", 1}, {"darkthunder", 1}, {"darkmokusei", 1}}},
    // Eight ice breaks, each with its own two sounds, then the ring.
    {kComboEffectIcesBrokenFrozen,
     "EffectIcesBrokenFrozen",
     2.45,
     {{"Effect_Ice_0.wav", 9 + 8}, {"Effect_Ice_2.wav", 8 + 1}},
     {{"ice", 8}, {"IceRing", 1}}},
    {kComboEffectThunderMagic,
     "EffectThunderMagic",
     1.1,
     {{"Effect_Lightning_2.wav", 1}, {"Effect_Lightning_0.wav", 1}},
     {{"magicCircle", 1}, {"thunder", 1}, {"mokusei", 1}}},
    {kComboEffectSwordsRain,
     "EffectSwordsRain",
     2.5,
     {{"Effect_Slash_0.wav", 12}, {"Effect_Ice_2.wav", 1}, {"Effect_Wind_0.wav", 1}},
     {{"sword", 11 + 1}, {"Water_2", 1}}},
    {kComboEffectDarkThunders,
     "EffectDarkThunders",
     1.96,
     {{"Effect_Dark_3.wav", 1}, {"Effect_Lightning_0.wav", 7}},
     {{"DarkChara", 1}, {"darkthunder", 6}}},
    // Every one of the 26 slashes ends in its own lightning.
    {kComboEffectFenixBurn,
     "EffectFenixBurn",
     4.35,
     {{"Effect_Fenix_0.wav", 1}, {"Effect_Slash_0.wav", 27}, {"Effect_Blast_1.wav", 26}},
     {{"fenix", 1}, {"SlashFire", 26}, {"Lightning_1", 26}}},
};

// EffectTest is already a test fixture, so only the parameter interface is added, not a second
// test base.
class EffectComboCatalogueTest : public EffectTest,
                                 public ::testing::WithParamInterface<ComboEffectCase> {
  protected:
    // A sound that never played has no entry, so comparing whole maps also catches a sound the row
    // does not list.
    Counts soundCounts() const {
        Counts counts;
        for (const auto& [file, frames] : soundFrames)
            counts[file] = static_cast<int>(frames.size());
        return counts;
    }
};

TEST_P(EffectComboCatalogueTest, CallsBackOnceAtItsTimeLeavesAndMadeWhatItsTimelineSays) {
    const ComboEffectCase& c = GetParam();
    BaseEffectManager* effect = EffectManager::getComboEffect(c.kind);
    ASSERT_NE(effect, nullptr);
    // The text of a type's name depends on the compiler, which may decorate it, so the class name
    // is only searched for inside it.
    EXPECT_NE(std::string(typeid(*effect).name()).find(c.className), std::string::npos);
    // Read before the effect runs, because it leaves its parent at the end and may be freed; the
    // pointer is not used after that.
    std::vector<std::string> declaredSheets = effect->sheets();
    field()->addChild(effect);
    effect->setCallBack(noteCallback());
    effect->effectInPosition(engine::Point(160, 300));
    uint64_t start = frame();

    // Stops one frame short, so the single frame played next pins the callback exactly. For 0.4
    // seconds that is 23 frames without a call and the call on the 24th.
    play(framesAfter(c.seconds) - 1);
    EXPECT_TRUE(callbackFrames.empty());
    EXPECT_EQ(effect->getParent(), field());
    play(1);
    EXPECT_EQ(callbackFrames, std::vector<uint64_t>{start + framesAfter(c.seconds)});
    EXPECT_EQ(field()->getChildrenCount(), 0u);
    // One more second, to catch a second callback and any late sound or copy before the totals are
    // compared.
    play(60);
    EXPECT_EQ(callbackFrames.size(), 1u);
    EXPECT_EQ(soundCounts(), c.sounds);
    EXPECT_EQ(copiesMade, c.copies);
    EXPECT_TRUE(missingSounds.empty());
    // What the battle decodes before the first cast is exactly what the timeline plays.
    std::vector<std::string> playedSheets;
    for (const auto& [sheet, copies] : copiesMade)
        playedSheets.push_back(sheet);
    // The played sheets come from a map, already sorted and without repeats, so only the declared
    // ones need sorting. A sheet declared twice fails the comparison.
    std::sort(declaredSheets.begin(), declaredSheets.end());
    EXPECT_EQ(declaredSheets, playedSheets);
}

// Names each test after its effect's class instead of its index, so a failure shows which row it
// belongs to.
INSTANTIATE_TEST_SUITE_P(AllComboEffects, EffectComboCatalogueTest,
                         ::testing::ValuesIn(kComboEffects),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
