// What the page's own tests (tests/web/) ask the game while it plays in a browser window:
// which scene is on top and where a player would touch a menu item, in design points.
#include <emscripten.h>

#include <string>

#include "NodeDump.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WidgetLookup.h"

namespace {

std::string answer;

}  // namespace

// The classes of the running scene's children, space-separated ("MainScene" in a battle).
extern "C" EMSCRIPTEN_KEEPALIVE const char* kavostaSceneContent() {
    answer.clear();
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) {
        for (engine::Node* child : scene->getChildren())
            answer += (answer.empty() ? "" : " ") + NodeDump::className(child);
    }
    return answer.c_str();
}

// "X Y", the centre of the shown menu item whose label reads `text`; empty when none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kavostaFindText(const char* text) {
    answer.clear();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::MenuItem* item = scene ? engine::WidgetLookup::menuItemWithText(scene, text) : nullptr;
    if (item) {
        const engine::Point centre = engine::WidgetLookup::worldCentre(item);
        answer = std::to_string(centre.x) + " " + std::to_string(centre.y);
    }
    return answer.c_str();
}
