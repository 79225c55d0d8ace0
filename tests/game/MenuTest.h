#pragma once

#include <string>

#include "GameShellTest.h"
#include "menu/MenuScene.h"
#include "shell/AppDelegate.h"

// The game launched straight onto the menu (as on an iPhone), with helpers to prepare the
// stored state before the launch and to tap what a player sees.
class MenuTest : public GameShellTest {
  protected:
    // Creates the database (and imports the master data) without starting the game, so a
    // test can set the stored state the menu will find.
    void prepareData();
    // Launches and lets the menu settle on its first page.
    void startMenu();
    MenuScene* menu();
    template <typename T>
    T* page() {
        MenuScene* scene = menu();
        return scene ? dynamic_cast<T*>(scene->getModalLayer()) : nullptr;
    }
    // Taps the shown button labelled `text`; false when there is none.
    bool tapText(const std::string& text);
    void drag(engine::Point from, engine::Point to, int frames);
    // Plays the stored state of a player who has just won stage 1-1.
    void markFirstStageWon();
    // A player past the tutorial: stages 1-1 and 1-2 won.
    void markTutorialDone();
    int countEffect(const std::string& file);
    bool tabEnabled(int index);
    // The text of the bitmap label with that tag on `node`, or "".
    static std::string labelText(engine::Node* node, int tag);
    // The message of the alert open in the running scene; "(none)" without one.
    static std::string alertMessage();

    AppDelegate app;
};
