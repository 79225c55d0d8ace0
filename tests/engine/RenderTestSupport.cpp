/*
 * Gives drawing tests a temporary resource directory, captured log lines and an off-screen surface
 * to read pixels from. RenderTest points the FileUtils singleton at a new directory, and its
 * TearDown must undo every global it changed, because the singletons outlive the fixture.
 * SceneTest builds on it with the Director and a headless backend, resetting the Director on both
 * sides of a test. Pictures are painted in rows counted from the top, while quads and design
 * points count upwards, so y is flipped on the way in and out.
 */
#include "RenderTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace rendertest {

void writePicture(const std::filesystem::path& path, int width, int height,
                  const std::vector<Patch>& patches) {
    // The third argument repeats the pixel size, so one unit of quad coordinates is one pixel of
    // the picture.
    HeadlessSurface canvas(width, height,
                           Size(static_cast<float>(width), static_cast<float>(height)));
    // A failed ASSERT returns from this function only; the calling test goes on without the
    // picture.
    ASSERT_TRUE(canvas.isReady()) << canvas.getError();
    Renderer* renderer = canvas.getRenderer();
    renderer->clear({0, 0, 0, 0});
    // Patches replace what is under them, alpha included.
    const BlendFunc replace{BlendFactor::One, BlendFactor::Zero};
    for (const Patch& patch : patches) {
        const float left = static_cast<float>(patch.x);
        const float right = static_cast<float>(patch.x + patch.w);
        // Patches count y downwards and quads upwards: in a picture 100 high, a patch with y 10
        // and h 20 gets top 90 and bottom 70.
        const float top = static_cast<float>(height - patch.y);
        const float bottom = static_cast<float>(height - patch.y - patch.h);
        renderer->drawColoredQuad(
            {Point(left, bottom), Point(right, bottom), Point(left, top), Point(right, top)},
            patch.color, replace);
    }
    ASSERT_TRUE(canvas.savePng(path.string()));
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    // The unnamed stream is closed at the end of the statement, so the text can be read as soon as
    // the function returns.
    std::ofstream(path) << text;
}

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance) {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}

void RenderTest::SetUp() {
    // The process id separates test programs running at once, and the counter separates the tests
    // within one process.
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("kavosta-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
    FileUtils& files = FileUtils::instance();
    savedRoot_ = files.getResourceRoot();
    savedSearchPaths_ = files.getSearchPaths();
    files.setResourceRoot(root_.string());
    files.setSearchPaths({});
    // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
    setLogSink([this](const std::string& line) { logLines_.push_back(line); });
}

void RenderTest::TearDown() {
    // Pooled objects go while the surface still exists; the second drain takes whatever entered
    // the pool while the surface was being destroyed.
    AutoreleasePool::instance().drain();
    surface_.reset();
    AutoreleasePool::instance().drain();
    setLogSink(nullptr);
    FileUtils::instance().setResourceRoot(savedRoot_);
    FileUtils::instance().setSearchPaths(savedSearchPaths_);
    std::filesystem::remove_all(root_);
}

void RenderTest::startSurface(int width, int height) {
    surface_ = std::make_unique<HeadlessSurface>(width, height);
    ASSERT_TRUE(surface_->isReady()) << surface_->getError();
}

int RenderTest::logLinesWith(const std::string& text) const {
    int count = 0;
    // A line holding the text twice still counts once, and an empty text matches every line.
    for (const std::string& line : logLines_)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

void SceneTest::SetUp() {
    RenderTest::SetUp();
    Director::instance().reset();
    // Set after the reset so that it cannot undo these values; 320 × 568 at scale 2 covers the 640
    // × 1136 pixels.
    Director::instance().setDesignResolutionSize(320, 568);
    Director::instance().setContentScaleFactor(2);
}

void SceneTest::TearDown() {
    Director::instance().reset();
    backend_.reset();
    Director::instance().setContentScaleFactor(1);
    RenderTest::TearDown();
}

void SceneTest::startBackend() {
    backend_ = std::make_unique<HeadlessBackend>();
    ASSERT_TRUE(backend_->isReady()) << backend_->getError();
    ASSERT_TRUE(backend_->launch(application_));
}

// Doubles the point for the content scale and flips y: (51, 101) reads pixel (102, 934). Keep y
// above 0, as 0 gives row 1136, one past the last.
Color4B SceneTest::at(float x, float y) const {
    return backend_->pixelAt(static_cast<int>(x * 2), static_cast<int>(1136 - y * 2));
}

}  // namespace rendertest
