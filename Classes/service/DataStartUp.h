#pragma once

// The data start-up, once per process before the first menu: the master-data import, sound
// volumes from the player's settings, the player's registration with the server, and the
// preloaded sounds and sprite sheets.
class DataStartUp {
  public:
    DataStartUp() = delete;

    static void run();
};
