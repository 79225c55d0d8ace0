#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

// What a desktop shows in place of a phone's own screens: the question whether to quit
// (for the exit advertisement), the best scores kept on this computer (for a leaderboard)
// and where a shared picture was saved. Each is one of the game's alerts over the running
// top layer, above every list and button there, and goes away with its answer.
class DesktopNotice : public engine::Layer {
  public:
    // Over the scroll lists' priority, so the alert's buttons come first.
    static constexpr int kTouchPriority = -1100;
    static constexpr int kZOrder = 1000;

    static void askToQuit(std::function<void()> quit);
    static void showScoreBoard();
    static void showSavedPicture(const std::string& path);

    // The board's text: the level and endless bests of scores.json.
    static std::string scoreBoardText();

  protected:
    DesktopNotice() = default;

  private:
    static DesktopNotice* show(const std::string& text, bool question);
    void pressOk();
    void pressCancel();

    std::function<void()> onOk_;
};
