/*
 * Joins a platform back end to the engine by turning frames, pointer input, keys and background
 * changes into calls on the shared Director, its dispatchers and the application. The renderer
 * must be set before launch, which hands it to the Director. As the Director then holds the same
 * pointer, detachRenderer has to run before the renderer is destroyed.
 */
#include "engine/backend/Backend.h"

#include "engine/backend/Application.h"
#include "engine/core/Director.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLookup.h"

namespace engine {

Backend::~Backend() = default;

void Backend::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
}

void Backend::detachRenderer() {
    // Another back end may have set its own renderer since; that one stays in place.
    if (Director::instance().getRenderer() == renderer_)
        Director::instance().setRenderer(nullptr);
    renderer_ = nullptr;
}

void Backend::setFrameSize(int width, int height) {
    Director::instance().setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

bool Backend::launch(Application& application) {
    // Kept as a bare pointer for the background calls, so the application must outlive them.
    application_ = &application;
    // Set before the callback, so launch code already finds a renderer in the Director.
    Director::instance().setRenderer(renderer_);
    return application.applicationDidFinishLaunching();
}

void Backend::runFrame(float dt) {
    Director& director = Director::instance();
    if (!director.isAnimating() || !renderer_)
        return;
    const Size design = director.getWinSize();
    // Follows a design size changed by the application, but skips one not set yet.
    if (design.width > 0 && design.height > 0 && !(design == renderer_->getDesignSize()))
        renderer_->setDesignSize(design);
    renderer_->letterboxOutput();
    renderer_->clear({0, 0, 0, 255});
    director.mainLoop(dt);
    renderer_->present();
}

void Backend::touchDown(Point location) {
    Director::instance().getTouchDispatcher()->touchBegan(location);
}

void Backend::touchMove(Point location) {
    Director::instance().getTouchDispatcher()->touchMoved(location);
}

void Backend::touchUp(Point location) {
    Director::instance().getTouchDispatcher()->touchEnded(location);
}

void Backend::touchCancel() {
    TouchDispatcher* touches = Director::instance().getTouchDispatcher();
    if (touches->isTouchActive())
        touches->touchCancelled(Point());
}

void Backend::pressKey(Key key) {
    // Keys typed into a text field are the field's (its own event watch reads them).
    const bool typing = EditBox::getFocused() != nullptr;
    switch (key) {
        case Key::Backspace:
            if (typing)
                return;
            [[fallthrough]];
        case Key::Escape:
            // A Back target on the screen comes first; the dispatcher hears the key only when
            // there is none.
            if (!pressShortcut(KeyShortcut::Back))
                backKey();
            return;
        case Key::Space:
        case Key::Enter:
            if (!typing)
                pressShortcut(KeyShortcut::Confirm);
            return;
    }
}

// True when the screen has such a target, whether or not the tap could be made now.
bool Backend::pressShortcut(KeyShortcut shortcut) {
    KeyShortcutTarget* target =
        WidgetLookup::shortcutTarget(Director::instance().getRunningScene(), shortcut);
    if (!target)
        return false;
    // A second tap would mix with the touch in progress. Returning true still uses up the key, so
    // Back does not go on to backKey.
    if (Director::instance().getTouchDispatcher()->isTouchActive())
        return true;
    const Point point = target->getKeyShortcutPoint();
    touchDown(point);
    touchUp(point);
    return true;
}

void Backend::wheel(Point location, float notches) {
    // The sign is turned round: two notches up scroll by minus two steps.
    if (ScrollView* view =
            WidgetLookup::scrollViewAt(Director::instance().getRunningScene(), location))
        view->scrollBy(-notches * kWheelStepPoints);
}

void Backend::backKey() {
    Director::instance().getBackKeyDispatcher()->backKey();
}

void Backend::enterBackground() {
    // Several window events can report the same change; the flag lets the application hear of it
    // once.
    if (inBackground_)
        return;
    inBackground_ = true;
    if (application_)
        application_->applicationDidEnterBackground();
}

void Backend::enterForeground() {
    if (!inBackground_)
        return;
    inBackground_ = false;
    if (application_)
        application_->applicationWillEnterForeground();
}

}  // namespace engine
