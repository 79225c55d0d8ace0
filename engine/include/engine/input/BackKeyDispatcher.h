#pragma once

#include <vector>

namespace engine {

class BackKeyHandler;

// Tells every registered handler, in order of registration, that the back key was
// pressed. Handlers added during a delivery first hear the next press; handlers
// removed during it are not called again.
class BackKeyDispatcher {
  public:
    void addHandler(BackKeyHandler* handler);
    void removeHandler(BackKeyHandler* handler);
    void removeAllHandlers();
    bool isRegistered(const BackKeyHandler* handler) const;

    // Entry point for the backends (Escape on the desktop).
    void backKey();

  private:
    struct Entry {
        BackKeyHandler* handler;
        bool active;
    };

    std::vector<Entry> entries_;
    std::vector<BackKeyHandler*> pending_;
    bool dispatching_ = false;
};

}  // namespace engine
