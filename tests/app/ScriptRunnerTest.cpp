/*
 * Runs whole scripts through Script::parse and ScriptRunner on a headless backend and checks what
 * they leave behind: button presses, a dumped node tree and a screenshot. The fixture's run joins
 * the two steps, so its error may come from either. Each test starts with one button in the middle
 * of the window, a press count of zero and no output folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Script.h"
#include "ScriptRunner.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/TestApplication.h"

namespace fs = std::filesystem;

namespace {

class ScriptRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. The folder is removed
        // but not made here, so the dump and screenshot commands have to make the folders on their
        // paths.
        dir_ = fs::temp_directory_path() / ("kavosta-runner-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        engine::FileUtils::instance().setResourceRoot(KAVOSTA_SOURCE_DIR "/Resources");
        engine::FileUtils::instance().setSearchPaths({"HD"});
        engine::Director& director = engine::Director::instance();
        director.reset();
        director.setContentScaleFactor(2);
        director.setDesignResolutionSize(320, 568);
        backend_ = std::make_unique<engine::HeadlessBackend>();
        ASSERT_TRUE(backend_->isReady());
        ASSERT_TRUE(backend_->launch(app_));
        addPlayButton();
    }
    // One button labelled "Play" in the middle of the window, counting its presses.
    void addPlayButton() {
        // The callback holds a bare pointer to the fixture, so the button may be pressed only
        // while the fixture lives.
        engine::MenuItemImage* button = engine::MenuItemImage::create(
            "Box_OkBtn.png", "Box_OkBtn.png", "", [this](engine::MenuItem*) { ++presses_; });
        engine::LabelBMFont* caption = engine::LabelBMFont::create("Play", "LevelUp.fnt");
        ASSERT_NE(button, nullptr);
        ASSERT_NE(caption, nullptr);
        caption->setPosition(button->getContentSize().width / 2,
                             button->getContentSize().height / 2);
        button->addChild(caption);
        button->setPosition(160, 284);
        engine::Menu* menu = engine::Menu::createWithItems({button});
        // With the menu at (0, 0) the button's own position is also its place in the window: (160,
        // 284) is the middle of 320 by 568, where the scripts tap.
        menu->setPosition(0, 0);
        app_.scene->addChild(menu);
    }
    void TearDown() override {
        engine::Director::instance().reset();
        backend_.reset();
        engine::AutoreleasePool::instance().drain();
        fs::remove_all(dir_);
    }
    bool run(const std::string& source, std::string& error) {
        Script script;
        // A script with a bad line runs none of its commands, not even those above that line.
        if (!Script::parse(source, script, error))
            return false;
        return ScriptRunner(*backend_).run(script, error);
    }
    std::string path(const std::string& name) { return (dir_ / name).string(); }

    fs::path dir_;
    TestApplication app_;
    int presses_ = 0;
    std::unique_ptr<engine::HeadlessBackend> backend_;
};

}  // namespace

TEST_F(ScriptRunnerTest, TapsDumpsAndPhotographs) {
    std::string error;
    // The quit must end the script with success: the tap-text after it has no label to find and
    // would make the run fail.
    ASSERT_TRUE(
        run("wait 0.1\ntap-text Play\ntap 160 284\ntap 10 10\ndrag 160 284 160 400 0.2\n"
            "dump " +
                path("tree.json") + "\nscreenshot " + path("shots/frame.png") +
                "\nquit\ntap-text Nothing\n",
            error))
        << error;
    EXPECT_EQ(presses_, 2) << "two taps on the button; the miss and the drag off it press nothing";

    std::ifstream in(path("tree.json"));
    nlohmann::json tree = nlohmann::json::parse(in);
    EXPECT_EQ(tree["class"], "Scene");
    const nlohmann::json& item = tree["children"][0]["children"][0];
    EXPECT_EQ(tree["children"][0]["class"], "Menu");
    EXPECT_EQ(item["class"], "MenuItemImage");
    EXPECT_EQ(item["position"], nlohmann::json::array({160.0, 284.0}));
    bool captionFound = false;
    // The fallback to an empty string lets children without a text pass; a plain lookup of a
    // missing key is not allowed on a const object.
    for (const nlohmann::json& child : item["children"])
        captionFound |= child.value("text", "") == "Play";
    EXPECT_TRUE(captionFound);

    engine::Image shot = engine::Image::decodeFile(path("shots/frame.png"));
    // The picture is in pixels: the design size of 320 by 568 times the content scale of 2.
    EXPECT_EQ(shot.getWidth(), 640);
    EXPECT_EQ(shot.getHeight(), 1136);
}

TEST_F(ScriptRunnerTest, StopsAtTheFirstCommandThatCannotBeCarriedOut) {
    std::string error;
    EXPECT_FALSE(run("wait 0.1\ntap-text Play\ntype hello\ntap-text Play\n", error));
    EXPECT_EQ(error, "line 3: no focused or single edit box to type into");
    EXPECT_EQ(presses_, 1);
}
