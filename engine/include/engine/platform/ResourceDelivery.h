#pragma once

#include <functional>

namespace engine {

// Whether every resource is in yet. The browser's page brings what the menu does not need
// (music, the battle's pictures and sounds) after the first frame, in the background;
// elsewhere everything is there from the start.
class ResourceDelivery {
  public:
    static bool isComplete();
    // Runs `done` once everything is in, on the game thread: at once when it already is,
    // else in the order of the calls.
    static void whenComplete(std::function<void()> done);
    // Something waits in whenComplete (a waiting indicator shows while it does).
    static bool isAwaited();

    // The platform's side: more is still to come, then all of it is in (which runs what
    // waited).
    static void expectMore();
    static void arrived();

  private:
    // Whether this platform starts with resources still to come.
    static bool startsIncomplete();
};

}  // namespace engine
