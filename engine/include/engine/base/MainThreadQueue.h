#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The one locked structure: other threads (the HTTP worker, platform call-backs)
// post work here and the frame loop runs it on the game thread, in posting order.
class MainThreadQueue {
  public:
    static MainThreadQueue& instance();

    void post(std::function<void()> task);
    // Runs every task posted before the call; tasks posted meanwhile wait for the next call.
    void drain();
    std::size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
