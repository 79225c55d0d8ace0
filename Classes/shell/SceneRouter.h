#pragma once

#include "service/SceneRoutes.h"

class MenuScene;

// The one place that knows the game's two scenes, MenuScene and MainScene: every move
// between them goes through here, and the folders below reach it as their SceneRoutes.
class SceneRouter : public SceneRoutes {
  public:
    // Registers the process's router; idempotent.
    static void install();
    // The menu as the first scene the engine runs.
    static void runMenu();

    void showMenu() override;
    void showBattle(int area, int stage) override;
    engine::Layer* createJewelShop() override;

    // The running top layer when it is exactly the menu (not a page derived from it), else
    // null.
    static MenuScene* menuOnTop();
};
