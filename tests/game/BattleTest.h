#pragma once

#include <functional>
#include <string>

#include "MenuTest.h"

class MainScene;

// A battle started as the menu starts one, over the real data start-up, with helpers to
// force what the reels show and to answer the alerts a player sees.
class BattleTest : public MenuTest {
  protected:
    void TearDown() override;

    // Launches onto the menu, replaces it with the battle and lets it settle.
    MainScene* startBattle(int area, int stage);
    MainScene* battle();
    // Runs frames until `done` holds, at most `seconds` of virtual time; false if it never did.
    bool runUntil(const std::function<bool()>& done, double seconds);
    // Closes the hint a player who never cleared stage 1-1 sees at a wave's start.
    void closeHint();
    // The text of the open alert on the battle, or "" when none is open.
    std::string alertText();
    bool pauseButtonTakesTouches();
    // How often the platform call log shows `method` called.
    static int platformCalls(const std::string& method);
    // The last platform call of `method`, as the call log writes it; "" when none.
    static std::string lastPlatformCall(const std::string& method);
    // Runs SQL on the game's database file directly, as an edited or older store would be.
    void execSql(const std::string& sql);
    // The background music played last, or "".
    static std::string lastMusic();
};
