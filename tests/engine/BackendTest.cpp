/*
 * Drives the engine through two kinds of backend and checks time, input, background handling,
 * screenshots and window opening. The headless tests keep their backend in the fixture's backend_,
 * start it with startBackend() or by launching an application of their own, and then step frames
 * by hand, so nothing depends on the clock. The window tests build a local SdlBackend under a
 * chosen SDL_VIDEODRIVER, and one of them runs the loop in real time. Director and the environment
 * are shared by the whole process, which is why the window tests reset the one and restore the
 * other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "RenderTestSupport.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/core/FrameTime.h"
#include "engine/input/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"

using namespace engine;
using rendertest::near;

namespace {

// Records what reaches it, in design points.
class InputLayer : public Layer {
  public:
    static InputLayer* create() {
        auto* layer = new InputLayer();
        // finishCreate() gets the outcome of init() as its second argument: true hands the layer
        // back, false deletes it and yields null.
        return finishCreate(layer, layer->init());
    }
    bool init() override {
        if (!Layer::init())
            return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        return true;
    }
    bool touchBegan(Touch* touch) override {
        note("began", touch->getLocation());
        return true;
    }
    void touchMoved(Touch* touch) override { note("moved", touch->getLocation()); }
    void touchEnded(Touch* touch) override { note("ended", touch->getLocation()); }
    void backKeyPressed() override { events.push_back("back"); }

    std::vector<std::string> events;

  private:
    // The casts cut off the fraction, so a location of 29.9 would be noted as 29.
    void note(const char* what, Point p) {
        events.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," +
                         std::to_string(int(p.y)));
    }
};

// Stops the frame loop in the background, as the game does.
class StoppingApplication : public TestApplication {
  public:
    // The base class records the notice before the loop stops. Until startAnimation() runs again,
    // stepping frames draws nothing and leaves the frame count alone.
    void applicationDidEnterBackground() override {
        TestApplication::applicationDidEnterBackground();
        Director::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        TestApplication::applicationWillEnterForeground();
        Director::instance().startAnimation();
    }
};

class BackendHeadless : public rendertest::SceneTest {};

// Sets an environment variable for one scope.
class ScopedEnv {
  public:
    // The name is kept as a bare pointer and has to outlive this object, as the literals passed
    // here do. The old value is copied, because a later setenv() may change the text that getenv()
    // pointed to. A null value removes the variable for the scope.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            saved_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    // Empty when the variable was not set before, so the destructor removes it again instead of
    // leaving it set to an empty string.
    std::optional<std::string> saved_;
};

}  // namespace

TEST_F(BackendHeadless, VirtualTimeMovesInWholeSixtiethsOfASecond) {
    startBackend();
    EXPECT_EQ(backend_->getWidth(), 640);
    EXPECT_EQ(backend_->getHeight(), 1136);
    EXPECT_EQ(Director::instance().getFrameSize(), Size(640, 1136));
    EXPECT_EQ(Director::instance().getRenderer(), backend_->getRenderer());
    backend_->stepFrames(3);
    EXPECT_EQ(Director::instance().getTotalFrames(), 3u);
    EXPECT_NEAR(Director::instance().getTotalTime(), 3.0 / 60, 1e-6);
    struct Case {
        double seconds;
        uint64_t frames;
    };
    // Time is rounded to the nearest sixtieth, but a positive time steps at least one frame: 0.5 s
    // is 30 frames, 2.4 frames become 2, and 0.001 s, which is 0.06 of a frame, still gives 1.
    // Zero steps none.
    for (Case c : {Case{0.5, 30}, Case{0.001, 1}, Case{0, 0}, Case{1.0 / 60 * 2.4, 2}}) {
        const uint64_t before = backend_->getFramesStepped();
        backend_->stepSeconds(c.seconds);
        EXPECT_EQ(backend_->getFramesStepped() - before, c.frames) << c.seconds;
    }
}

TEST_F(BackendHeadless, TouchesAndTheBackKeyReachTheScene) {
    startBackend();
    InputLayer* layer = InputLayer::create();
    scene()->addChild(layer);
    backend_->stepFrames(1);
    backend_->touchDown(Point(10, 20));
    backend_->touchMove(Point(30, 40));
    backend_->touchUp(Point(30, 41));
    backend_->backKey();
    EXPECT_EQ(layer->events,
              (std::vector<std::string>{"began 10,20", "moved 30,40", "ended 30,41", "back"}));
}

TEST_F(BackendHeadless, BackgroundNoticesComeOncePerChangeAndAStoppedLoopKeepsTheFrame) {
    StoppingApplication application;
    backend_ = std::make_unique<HeadlessBackend>();
    ASSERT_TRUE(backend_->launch(application));
    LayerColor* layer = LayerColor::create({255, 0, 0, 255});
    application.scene->addChild(layer);
    backend_->stepFrames(1);
    EXPECT_TRUE(near(at(100, 100), {255, 0, 0, 255}));

    // The second call must pass without a notice; the list compared at the end holds one entry for
    // each direction.
    backend_->enterBackground();
    backend_->enterBackground();
    EXPECT_TRUE(backend_->isInBackground());
    // The colour changes while the loop is stopped. If one of the five steps below drew, the pixel
    // would turn blue and the frame count would leave 1.
    layer->setColor({0, 0, 255});
    backend_->stepFrames(5);
    EXPECT_EQ(Director::instance().getTotalFrames(), 1u);
    EXPECT_TRUE(near(at(100, 100), {255, 0, 0, 255}));

    backend_->enterForeground();
    backend_->enterForeground();
    backend_->stepFrames(1);
    EXPECT_TRUE(near(at(100, 100), {0, 0, 255, 255}));
    EXPECT_EQ(application.notices, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(BackendHeadless, ScreenshotIsTheLastFrameAtContentScale) {
    startBackend();
    LayerColor* corner = LayerColor::create({0, 255, 0, 255}, 10, 10);
    scene()->addChild(corner);
    backend_->stepFrames(1);
    const std::vector<uint8_t> pixels = backend_->readPixels();
    ASSERT_EQ(pixels.size(), 640u * 1136 * 4);
    // Rows run from the top and a pixel takes four bytes. Row 1135 is the last one, so its first
    // pixel starts at byte 1135 * 640 * 4 = 2905600, and adding 1 picks green.
    EXPECT_EQ(pixels[(1135 * 640) * 4 + 1], 255);  // bottom-left is green
    EXPECT_EQ(pixels[1], 0);                       // top-left is not
    const std::string path = file("shot.png").string();
    ASSERT_TRUE(backend_->saveScreenshot(path));
    Texture2D* saved = TextureCache::instance().addImage(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getPixelsWide(), 640);
    EXPECT_EQ(saved->getPixelsHigh(), 1136);
}

TEST(BackendWindow, WithoutADisplayOpeningFailsAndSaysSo) {
    // Both variables must be in place before open() is called. Naming x11 while DISPLAY is unset
    // leaves SDL no screen to connect to, even on a machine that has one.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", nullptr);
    SdlBackend backend;
    EXPECT_FALSE(backend.open());
    EXPECT_NE(backend.getError().find("no display"), std::string::npos) << backend.getError();
}

TEST(BackendWindow, RunsRealTimeFramesUntilQuit) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    Director::instance().reset();
    Director::instance().setDesignResolutionSize(320, 568);
    SdlBackend backend;
    ASSERT_TRUE(backend.open()) << backend.getError();
    EXPECT_EQ(backend.getRendererKind(), "software");
    // No options were passed to open(), so this is the default window size, not the design size
    // set above.
    EXPECT_EQ(Director::instance().getFrameSize(), Size(360, 640));

    // Quits from inside the loop once a tenth of a second of real time has passed.
    class QuittingApplication : public TestApplication {
      public:
        explicit QuittingApplication(SdlBackend& backend) : backend_(backend) {}
        bool applicationDidFinishLaunching() override {
            if (!TestApplication::applicationDidFinishLaunching())
                return false;
            // The action is added after the base class has launched, since it runs on the scene of
            // that application.
            scene->runAction(Sequence::create(DelayTime::create(0.1f),
                                              CallFunc::create([this] { backend_.quit(); })));
            return true;
        }

      private:
        SdlBackend& backend_;
    } application(backend);
    EXPECT_EQ(backend.run(application), 0);
    // Real frames vary in length, so the checks are lower bounds: 0.1 s is about six frames at 60
    // per second, and two are enough on a slow machine.
    EXPECT_GE(Director::instance().getTotalFrames(), 2u);
    // A delay is over once within kTimeEpsilon of its length.
    EXPECT_GE(Director::instance().getTotalTime(), 0.1f - kTimeEpsilon);
    // Runs while application and backend still exist; both are destroyed at the closing brace, and
    // the action above refers to them.
    Director::instance().reset();
}
