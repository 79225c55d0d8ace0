#include "engine/backend/Backend.h"

#include "engine/backend/Application.h"
#include "engine/core/Director.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

Backend::~Backend() = default;

void Backend::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
}

void Backend::detachRenderer() {
    if (Director::instance().getRenderer() == renderer_)
        Director::instance().setRenderer(nullptr);
    renderer_ = nullptr;
}

void Backend::setFrameSize(int width, int height) {
    Director::instance().setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

bool Backend::launch(Application& application) {
    application_ = &application;
    Director::instance().setRenderer(renderer_);
    return application.applicationDidFinishLaunching();
}

void Backend::runFrame(float dt) {
    Director& director = Director::instance();
    if (!director.isAnimating() || !renderer_)
        return;
    const Size design = director.getWinSize();
    if (design.width > 0 && design.height > 0 && !(design == renderer_->getDesignSize()))
        renderer_->setDesignSize(design);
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

void Backend::backKey() {
    Director::instance().getBackKeyDispatcher()->backKey();
}

void Backend::enterBackground() {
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
