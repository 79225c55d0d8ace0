#include "engine/backend/HeadlessBackend.h"

#include <cmath>

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height) : surface_(width, height) {
    setRenderer(surface_.getRenderer());
    setFrameSize(surface_.getWidth(), surface_.getHeight());
}

HeadlessBackend::~HeadlessBackend() {
    detachRenderer();
}

void HeadlessBackend::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        runFrame(kFrameTime);
        ++framesStepped_;
    }
}

void HeadlessBackend::stepSeconds(double seconds) {
    if (seconds <= 0)
        return;
    const long frames = std::lround(seconds / kFrameTime);
    stepFrames(frames < 1 ? 1 : static_cast<int>(frames));
}

}  // namespace engine
