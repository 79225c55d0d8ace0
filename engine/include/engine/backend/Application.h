#pragma once

namespace engine {

// The game's application object; a backend calls it at launch and whenever the
// application leaves or returns to the foreground.
class Application {
  public:
    virtual ~Application() = default;

    // Set up the Director and run the first scene; false ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

}  // namespace engine
