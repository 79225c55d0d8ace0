#pragma once

#include "engine/backend/Application.h"
#include "engine/base/Color.h"

// The game's application object: launch, and the moves to and from the background.
class AppDelegate : public engine::Application {
  public:
    // Closes the store's connection, which folds its write-ahead log into the file.
    ~AppDelegate() override;

    static constexpr float kDesignWidth = 320;
    static constexpr float kDesignHeight = 568;
    static constexpr float kContentScale = 2;
    static constexpr const char* kFallbackFont = "FallbackGlyphs.otf";
    static constexpr engine::Color3B kFontOutline{0x3b, 0x27, 0x18};

    // False, after one log line, when the data folder cannot keep anything: a game that
    // played on would lose every step the player makes.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The launch refused to start on a store that cannot be written.
    bool refusedToStart() const { return refusedToStart_; }

  private:
    bool refusedToStart_ = false;
};
