#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/HeadlessSurface.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "support/TestApplication.h"

namespace rendertest {

// Opaque colours the drawing tests paint and expect.
inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};
inline constexpr engine::Color4B kYellow{255, 255, 0, 255};

// A filled rectangle of a test picture, in pixels from the top-left corner.
struct Patch {
    int x, y, w, h;
    engine::Color4B color;
};

// Writes a PNG of `width` × `height` transparent pixels with the patches painted over, in order.
void writePicture(const std::filesystem::path& path, int width, int height,
                  const std::vector<Patch>& patches);

void writeText(const std::filesystem::path& path, const std::string& text);

// Colour channels within `tolerance` of each other.
::testing::AssertionResult near(engine::Color4B actual, engine::Color4B expected,
                                int tolerance = 3);

// A temporary resource root, log capture and a 640 × 1136 headless surface.
// Fixture files are written with `writePicture` before `startSurface()`, because
// writing one uses a renderer of its own.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void startSurface(int width = engine::HeadlessSurface::kDefaultWidth,
                      int height = engine::HeadlessSurface::kDefaultHeight);
    engine::Renderer* renderer() const { return surface_->getRenderer(); }
    engine::Color4B pixel(int x, int y) const { return surface_->pixelAt(x, y); }
    std::filesystem::path file(const std::string& name) const { return root_ / name; }
    // The log lines so far that contain `text`.
    int logLinesWith(const std::string& text) const;

    std::filesystem::path root_;
    std::vector<std::string> logLines_;
    std::unique_ptr<engine::HeadlessSurface> surface_;

  private:
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
};

// A headless backend running a scene at content scale 2 in the 320 × 568 design space.
class SceneTest : public RenderTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the backend and launches the application; write fixture files first.
    void startBackend();
    engine::Scene* scene() const { return application_.scene; }
    // Draws one frame.
    void drawFrame() { backend_->stepFrames(1); }
    // The pixel under a design point of the last frame.
    engine::Color4B at(float x, float y) const;

    std::unique_ptr<engine::HeadlessBackend> backend_;
    TestApplication application_;
};

}  // namespace rendertest
