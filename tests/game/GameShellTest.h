#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Geometry.h"

// The game as it runs headless: the real resources behind the "HD" search path, a
// fresh writable directory, a clean Director and the headless backend drawing at
// content scale 2 in the 320 x 568 design space. Everything is put back afterwards.
class GameShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    engine::HeadlessBackend& backend() { return *backend_; }
    std::filesystem::path dataDir() const { return root_ / "data"; }
    // Launches `application` on the backend and runs one frame.
    void launch(engine::Application& application);
    void tap(engine::Point point);
    void runSeconds(double seconds) { backend_->stepSeconds(seconds); }

  private:
    std::filesystem::path root_;
    std::string savedResourceRoot_;
    std::string savedWritablePath_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
};
