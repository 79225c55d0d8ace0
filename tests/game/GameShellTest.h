#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Geometry.h"

// The game as it runs headless: the real resources behind the "HD" search path, a
// fresh writable directory, a clean Director and the headless backend at content scale 2
// in the 320 x 568 design space. Frames run the whole game but are not drawn, and pictures
// are decoded only when first drawn: drawing and decoding were most of a test's time. A
// test that looks at pixels asks for drawing. Everything is put back afterwards.
class GameShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    engine::HeadlessBackend& backend() { return *backend_; }
    std::filesystem::path dataDir() const { return root_ / "data"; }
    // Launches `application` on the backend and runs one frame.
    void launch(engine::Application& application);
    void tap(engine::Point point);
    // Whole frames of 1/60 s; drawn only after setDrawing(true).
    void stepFrames(int frames);
    void runSeconds(double seconds);
    void setDrawing(bool drawing);

  private:
    std::filesystem::path root_;
    std::string savedResourceRoot_;
    std::string savedWritablePath_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
    bool drawing_ = false;
    bool decodingDeferredBefore_ = false;
};
