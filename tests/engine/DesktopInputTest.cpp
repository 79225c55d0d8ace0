/*
 * Checks how desktop keys, the mouse wheel and window events reach a scene, and how a portrait
 * design is fitted into a window of another shape. The fixture starts a headless backend and adds
 * a layer that notes the back key; its buttons write to the same events list, so the order of
 * entries shows who got each key. Letterbox is tested by itself, then through drawn pixels, then
 * through a real SdlBackend that turns mouse pixels into design points.
 */
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/input/BackKeyHandler.h"
#include "engine/input/Key.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using rendertest::kBlack;
using rendertest::kGreen;
using rendertest::near;

namespace {

// Notes the platform back key.
class BackKeyLayer : public Layer {
  public:
    // The layer borrows the list, which has to outlive it. The back key is enabled before
    // finishCreate(), because that call deletes the layer when init() has failed.
    static BackKeyLayer* create(std::vector<std::string>* events) {
        auto* layer = new BackKeyLayer();
        layer->events_ = events;
        const bool ok = layer->init();
        layer->setBackKeyEnabled(true);
        return finishCreate(layer, ok);
    }
    void backKeyPressed() override { events_->push_back("back key"); }

  private:
    std::vector<std::string>* events_ = nullptr;
};

class DesktopInput : public rendertest::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        rendertest::writePicture(file("box.png"), 30, 30, {{0, 0, 30, 30, {0, 0, 160, 255}}});
        startBackend();
        scene()->addChild(BackKeyLayer::create(&events));
    }

    // Each button gets a Menu of its own, so hiding its parent hides that button alone. The z
    // value goes to the Menu and decides which button counts as being on top.
    MenuItem* button(const std::string& name, Point centre, KeyShortcut shortcut, int z = 0) {
        MenuItem* item =
            MenuItem::create([this, name](MenuItem*) { events.push_back(name + " pressed"); });
        item->setContentSize(Size(50, 50));
        item->setPosition(centre);
        item->setKeyShortcut(shortcut);
        scene()->addChild(Menu::createWithItems({item}), z);
        return item;
    }

    // Draws a frame after each key, so that whatever the key sets off has had a frame to run
    // before events is compared.
    void press(Key key) {
        backend_->pressKey(key);
        drawFrame();
    }

    std::vector<std::string> events;
};

}  // namespace

TEST(Letterbox, FitsTheDesignAspectCentredInAnyDrawable) {
    struct Case {
        int width, height;
        Letterbox expected;
    };
    const Size design(320, 568);
    // The smaller of the two scales wins, sizes round to nearest and offsets round down. For
    // 1280x720 the scale is 720 / 568 = 1.268, the width 405.6 becomes 406 and x is (1280 - 406) /
    // 2 = 437. For 768x1024 the offset 95.5 becomes 95. A drawable without width gives an empty
    // box instead of a division by zero.
    for (const Case& c : {
             Case{640, 1136, {design, 0, 0, 640, 1136}},
             Case{1280, 720, {design, 437, 0, 406, 720}},
             Case{768, 1024, {design, 95, 0, 577, 1024}},
             Case{360, 640, {design, 0, 0, 360, 639}},
             Case{320, 2000, {design, 0, 716, 320, 568}},
             Case{0, 720, {design, 0, 0, 0, 0}},
         }) {
        const Letterbox box = Letterbox::fit(design, c.width, c.height);
        EXPECT_EQ(box.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(box.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(box.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(box.height, c.expected.height) << c.width << "x" << c.height;
    }
    const Letterbox wide = Letterbox::fit(design, 1280, 720);
    // Going to pixels and back must return the same point, so the mapping may not round to whole
    // pixels on the way.
    for (Point p : {Point(0, 0), Point(160, 284), Point(320, 568), Point(12.5f, 500)}) {
        const Point back = wide.toDesign(wide.toPixel(p));
        EXPECT_NEAR(back.x, p.x, 1e-3) << p.x;
        EXPECT_NEAR(back.y, p.y, 1e-3) << p.y;
    }
    // Design y grows upwards and pixel y downwards, so the top left of the design is the first
    // pixel row at the left edge of the picture.
    EXPECT_EQ(wide.toPixel(Point(0, 568)), Point(437, 0));
    // The left bar lies left of the design space, where nothing can be hit.
    EXPECT_LT(wide.toDesign(Point(100, 360)).x, 0);
}

TEST_F(DesktopInput, AWideSurfaceShowsThePictureBetweenBlackBarsAndClipsWhatLiesBeyondIt) {
    // Takes the place of the backend that SetUp() started, to get a surface wider than the design.
    backend_ = std::make_unique<HeadlessBackend>(1280, 720);
    ASSERT_TRUE(backend_->launch(application_));
    scene()->addChild(LayerColor::create({0, 255, 0, 255}));
    // Drawn left of the design space: on a phone off the screen, here it must not reach the bar.
    LayerColor* outside = LayerColor::create({255, 0, 0, 255}, 100, 568);
    // Spans design x from -100 to 0, which is about pixel 310 to 437. Pixels 400 and 434 below lie
    // inside that span and have to stay black.
    outside->setPosition(Point(-100, 0));
    scene()->addChild(outside);
    drawFrame();
    EXPECT_TRUE(near(backend_->pixelAt(640, 360), kGreen));
    EXPECT_TRUE(near(backend_->pixelAt(440, 5), kGreen));
    EXPECT_TRUE(near(backend_->pixelAt(400, 360), kBlack));
    EXPECT_TRUE(near(backend_->pixelAt(434, 700), kBlack));
    // The picture ends at 437 + 406 = 843, so this pixel is in the right bar.
    EXPECT_TRUE(near(backend_->pixelAt(900, 360), kBlack));
}

TEST_F(DesktopInput, EscapeAndBackspacePressTheTopScreensBackButtonElseTheBackKey) {
    button("stage list back", Point(60, 500), KeyShortcut::Back);
    // The z of 999 puts the alert above the stage list, so its Back button takes the key although
    // both buttons carry the same shortcut.
    MenuItem* cancel = button("alert cancel", Point(100, 250), KeyShortcut::Back, 999);
    button("alert ok", Point(220, 250), KeyShortcut::None, 999);

    press(Key::Escape);
    // Hiding the menu takes its button out of the running, and the next key falls through to the
    // stage list.
    cancel->getParent()->setVisible(false);
    press(Key::Backspace);
    EXPECT_EQ(events,
              (std::vector<std::string>{"alert cancel pressed", "stage list back pressed"}));

    events.clear();
    // With each Menu hidden no Back button is left, so the key must arrive at the BackKeyLayer,
    // which is no Menu and stays visible.
    for (Node* child : scene()->getChildren()) {
        if (dynamic_cast<Menu*>(child))
            child->setVisible(false);
    }
    press(Key::Escape);
    EXPECT_EQ(events, (std::vector<std::string>{"back key"}));
}

TEST_F(DesktopInput, SpaceAndEnterPressTheConfirmTargetWhileItIsEnabled) {
    MenuItem* ok = button("ok", Point(160, 200), KeyShortcut::Confirm);
    press(Key::Space);
    press(Key::Enter);
    // The third press must leave no entry: a disabled target is not pressed, and the key does not
    // turn into anything else.
    ok->setEnabled(false);
    press(Key::Space);
    EXPECT_EQ(events, (std::vector<std::string>{"ok pressed", "ok pressed"}));
}

TEST_F(DesktopInput, KeysTypedIntoATextFieldStayThereButEscapeStillGoesBack) {
    button("back", Point(60, 500), KeyShortcut::Back);
    button("send", Point(160, 200), KeyShortcut::Confirm);
    EditBox* box = EditBox::create(Size(160, 30), "box.png");
    ASSERT_NE(box, nullptr);
    box->setPosition(Point(160, 300));
    scene()->addChild(box);
    // While the field is being edited, Backspace and Space belong to the text and Enter must not
    // press send. Without the field, Backspace would press back, and the other two would press
    // send.
    box->beginEditing();
    press(Key::Backspace);
    press(Key::Space);
    press(Key::Enter);
    EXPECT_TRUE(events.empty());
    press(Key::Escape);
    EXPECT_EQ(events, (std::vector<std::string>{"back pressed"}));
    box->endEditing();
}

TEST_F(DesktopInput, TheWheelScrollsTheViewUnderThePointerWithinItsBounds) {
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setPosition(Point(50, 100));
    view->setDirection(ScrollViewDirection::Vertical);
    view->setContentSize(Size(200, 300));
    // Starts at the lowest offset, where the top of the content shows: 300 points of content in a
    // view 100 high leave 200 to scroll.
    view->setContentOffset(view->minContainerOffset());
    scene()->addChild(view);
    const float top = view->minContainerOffset().y;

    // The view covers x 50 to 250 and y 100 to 200, so this point is inside it. A negative step
    // raises the offset, which moves on towards the bottom of the content.
    backend_->wheel(Point(150, 150), -1);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + Backend::kWheelStepPoints);
    backend_->wheel(Point(10, 150), -1);  // beside the view: nothing
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + Backend::kWheelStepPoints);
    // A hundred steps overshoot by far in either direction, and the offset must stop at the bound.
    backend_->wheel(Point(150, 150), -100);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->maxContainerOffset().y);
    backend_->wheel(Point(150, 150), 100);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
}

// Tests run with SDL_VIDEODRIVER=dummy, which the window accepts when named.
TEST(DesktopWindow, MousePositionsReachTheSceneThroughTheLetterboxAndFocusLossIsNoBackground) {
    Director::instance().reset();
    Director::instance().setDesignResolutionSize(320, 568);
    {
        // The inner scope destroys the backend before the Director is reset below.
        SdlBackend backend;
        SdlBackend::Options options;
        options.width = 1280;
        options.height = 720;
        ASSERT_TRUE(backend.open(options)) << backend.getError();
        // The middle of the window must be the middle of the design. Half a point of tolerance
        // covers the rounding of the picture to whole pixels.
        const Point centre = backend.toDesignPoints(640, 360);
        EXPECT_NEAR(centre.x, 160, 0.5);
        EXPECT_NEAR(centre.y, 284, 0.5);
        const Point corner = backend.toDesignPoints(437, 0);
        EXPECT_NEAR(corner.x, 0, 0.5);
        EXPECT_NEAR(corner.y, 568, 0.5);

        // Events are handed straight to handleEvent(), so the test needs no window manager to send
        // them.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        // A desktop window that loses focus may still be in full view, so the game goes on.
        // Minimizing is what counts as going to the background, and restoring ends it.
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        backend.handleEvent(event);
        EXPECT_FALSE(backend.isInBackground());
        event.window.event = SDL_WINDOWEVENT_MINIMIZED;
        backend.handleEvent(event);
        EXPECT_TRUE(backend.isInBackground());
        event.window.event = SDL_WINDOWEVENT_RESTORED;
        backend.handleEvent(event);
        EXPECT_FALSE(backend.isInBackground());
    }
    Director::instance().reset();
}
