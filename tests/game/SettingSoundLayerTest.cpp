/*
 * Checks the sound switches against the stored values and the audio engine, and the rows of the
 * other settings page against platform, language and configuration. The sound tests start the
 * menu, open the page and tap the rows by their text; the other two create SettingOtherLayer
 * directly and need no menu. Audio, device, platform bridge and configuration are shared by the
 * process, so a test clears or sets what it is about to read.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "MenuTest.h"
#include "data/GameModel.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "kit/GameConfig.h"
#include "menu/SettingOtherLayer.h"
#include "menu/SettingSoundLayer.h"
#include "shell/GameController.h"

namespace {

class SettingSoundLayerTest : public MenuTest {
  protected:
    // The base fixture goes first, then the data, then the finished tutorial, so each test starts
    // from a player who may open the settings.
    void SetUp() override {
        MenuTest::SetUp();
        prepareData();
        markTutorialDone();
    }
    // Searches the open page on each call, because a restart builds new switches and an old
    // pointer would no longer fit. The sound page has to be open.
    engine::MenuItemToggle* toggle(int tag) {
        engine::Node* rows = page<SettingSoundLayer>()->getChildByTag(SettingPageLayer::kMenuTag);
        return dynamic_cast<engine::MenuItemToggle*>(rows->getChildByTag(tag));
    }
    void openSound() {
        menu()->swithLayer(layerStateSound, 0);
        // Gives the menu a few frames to bring the page in before a test looks for its rows.
        runSeconds(0.1);
    }
};

}  // namespace

TEST_F(SettingSoundLayerTest, TheMusicSwitchShowsAndStoresItsState) {
    // Stored before the menu starts, so the page has to show this value and not a default.
    GameModel::setPPValue("BGM", 0);
    startMenu();
    openSound();
    // Index 0 is off and 1 is on, the same numbers that are stored under BGM and SE.
    ASSERT_EQ(toggle(SettingSoundLayer::kBgmToggleTag)->getSelectedIndex(), 0u);
    ASSERT_TRUE(tapText("Music: OFF"));
    EXPECT_EQ(toggle(SettingSoundLayer::kBgmToggleTag)->getSelectedIndex(), 1u);
    EXPECT_FLOAT_EQ(engine::AudioEngine::instance().getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(GameModel::getPPValue("BGM"), 1);
}

TEST_F(SettingSoundLayerTest, SwitchingEffectsOffSilencesItsOwnClickAndSurvivesARestart) {
    startMenu();
    openSound();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // Empties the log so that its last entry below comes from the tap and not from opening the
    // page.
    audio.clearCallLog();
    ASSERT_TRUE(tapText("Sound Effects: ON"));
    EXPECT_EQ(GameModel::getPPValue("SE"), 0);
    const auto& calls = audio.getCallLog();
    ASSERT_FALSE(calls.empty());
    // The click is still played, but at volume 0: the switch takes effect before its own sound
    // starts.
    EXPECT_EQ(calls.back().file, "System_BtnPush.wav");
    EXPECT_FLOAT_EQ(calls.back().volume, 0.0f);
    ASSERT_TRUE(tapText("Music: ON"));
    EXPECT_EQ(GameModel::getPPValue("BGM"), 0);

    // What the next start does: the volumes come from the store, and so do the switches.
    engine::Director::instance().reset();
    // Both volumes go back to full by hand, so the zeros after startMenu can only have come from
    // the store.
    audio.setEffectsVolume(1);
    audio.setBackgroundMusicVolume(1);
    startMenu();
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    openSound();
    EXPECT_EQ(toggle(SettingSoundLayer::kBgmToggleTag)->getSelectedIndex(), 0u);
    EXPECT_EQ(toggle(SettingSoundLayer::kSeToggleTag)->getSelectedIndex(), 0u);
}

// The row shows only where it can work: for Japanese players on iOS devices, with the
// messenger's scheme configured.
TEST_F(SettingSoundLayerTest, TheMessengerRowShowsOnlyWhereItCanOpenTheMessenger) {
    const std::filesystem::path configured = dataDir() / "messenger.json";
    std::ofstream(configured) << "{\"messengerShareScheme\": \"messenger://\"}";
    struct Case {
        engine::Platform platform;
        const char* language;
        bool schemeConfigured;
        bool shown;
    };
    // The first four cases each miss one condition: platform, language, platform again, then the
    // scheme. Only the last meets all three.
    for (Case c : {Case{engine::Platform::Android, "ja", true, false},
                   Case{engine::Platform::IPhone, "en", true, false},
                   Case{engine::Platform::Linux, "ja", true, false},
                   Case{engine::Platform::IPhone, "ja", false, false},
                   Case{engine::Platform::IPhone, "ja", true, true}}) {
        if (c.schemeConfigured)
            setenv("KAVOSTA_CONFIG", configured.c_str(), 1);
        else
            unsetenv("KAVOSTA_CONFIG");
        // The configuration is read again after the variable changes, and platform and language
        // are set before the layer is created, since the row is examined straight after that.
        GameConfig::instance().reload();
        engine::Device::setPlatform(c.platform);
        engine::Device::setLanguage(c.language);
        SettingOtherLayer* other = SettingOtherLayer::create();
        auto* rows = dynamic_cast<engine::Menu*>(other->getChildByTag(SettingPageLayer::kMenuTag));
        auto* row =
            dynamic_cast<engine::MenuItem*>(rows->getChildByTag(SettingOtherLayer::kLineTag));
        // The row exists in every case. Hidden means that it is disabled and fully transparent,
        // not that it is left out of the menu.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isEnabled(), c.shown) << c.language << " " << c.schemeConfigured;
        EXPECT_EQ(row->getOpacity(), c.shown ? 255 : 0) << c.language << " " << c.schemeConfigured;
    }
    // Takes the messenger file out of the shared configuration again, so that later tests do not
    // see its scheme.
    unsetenv("KAVOSTA_CONFIG");
    GameConfig::instance().reload();
}

// "Report a Problem" names the platform in its subject, and "Rate" opens that platform's page.
TEST_F(SettingSoundLayerTest, ReportAndRateNameThePlatformTheyRunOn) {
    struct Case {
        engine::Platform platform;
        const char* subject;
        const char* reviewKey;
    };
    for (Case c : {Case{engine::Platform::Android, "subject=Android", "reviewUrlAndroid"},
                   Case{engine::Platform::IPhone, "subject=iOS", "reviewUrlIos"},
                   Case{engine::Platform::Linux, "subject=Linux", "reviewUrlLinux"}}) {
        engine::Device::setPlatform(c.platform);
        // Cleared for each platform, so a subject or address found below belongs to this pass.
        engine::PlatformBridge::instance().clearCallLog();
        SettingOtherLayer* other = SettingOtherLayer::create();
        auto* rows = dynamic_cast<engine::Menu*>(other->getChildByTag(SettingPageLayer::kMenuTag));
        // Both rows are activated before the log is read, so one text holds the mail subject and
        // the review page.
        for (int tag : {SettingOtherLayer::kBugTag, SettingOtherLayer::kReviewTag})
            dynamic_cast<engine::MenuItem*>(rows->getChildByTag(tag))->activate();
        const std::string calls = engine::PlatformBridge::instance().getCallLogText();
        EXPECT_NE(calls.find(c.subject), std::string::npos) << calls;
        // The address is looked up by its key, so the test follows the configuration instead of
        // repeating it.
        EXPECT_NE(calls.find(GameConfig::instance().getString(c.reviewKey)), std::string::npos)
            << calls;
    }
}
