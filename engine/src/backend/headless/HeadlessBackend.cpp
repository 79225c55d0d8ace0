/*
 * Steps the engine on request in frames of fixed length, drawing into memory instead of a window.
 */
#include "engine/backend/HeadlessBackend.h"

#include <cmath>

#include "engine/core/Director.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height) : surface_(width, height) {
    setRenderer(surface_.getRenderer());
    setFrameSize(surface_.getWidth(), surface_.getHeight());
}

HeadlessBackend::~HeadlessBackend() {
    // surface_ is destroyed after this body, so the Director drops the renderer while it still
    // exists.
    detachRenderer();
}

void HeadlessBackend::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        runFrame(kFrameTime);
        ++framesStepped_;
    }
}

void HeadlessBackend::stepFramesUndrawn(int frames) {
    Director& director = Director::instance();
    Renderer* renderer = director.getRenderer();
    // Without a renderer or a scene walk the loop still advances time; both are put back
    // afterwards.
    director.setRenderer(nullptr);
    director.setWalksScene(false);
    for (int i = 0; i < frames; ++i) {
        if (director.isAnimating())
            director.mainLoop(kFrameTime);
        ++framesStepped_;
    }
    director.setWalksScene(true);
    director.setRenderer(renderer);
}

void HeadlessBackend::stepSeconds(double seconds) {
    if (seconds <= 0)
        return;
    // Rounds to the nearest frame: 2.6 frames' worth runs 3, and 0.2 still runs 1.
    const long frames = std::lround(seconds / kFrameTime);
    stepFrames(frames < 1 ? 1 : static_cast<int>(frames));
}

}  // namespace engine
