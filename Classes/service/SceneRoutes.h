#pragma once

namespace engine {
class Layer;
}

// The moves between the game's scenes, for the folders below the shell, which may not name
// the scenes themselves. The shell's SceneRouter is the one implementation; the application
// registers it at launch. Each move takes effect as the engine's replaceScene does: at the
// start of the next frame.
class SceneRoutes {
  public:
    // The registered router, or null before the launch.
    static SceneRoutes* get();
    static void set(SceneRoutes* routes);

    // A new MenuScene::scene() replaces the running scene.
    virtual void showMenu() = 0;
    // A new MainScene::scene(area, stage) replaces the running scene.
    virtual void showBattle(int area, int stage) = 0;
    // A new jewel shop (the menu's PurchaseLayer), autoreleased, for the battle's continue;
    // null when it could not be built.
    virtual engine::Layer* createJewelShop() = 0;

  protected:
    ~SceneRoutes() = default;
};
