/*
 * Implements the helpers the menu tests share: preparing stored progress, launching, touching the
 * screen and reading back what is shown or logged. Progress has to be written after prepareData
 * and before startMenu for the first page to reflect it. Lookups start from the running scene or
 * the menu, and touches go through the backend followed by some frames, so the game handles them
 * as it would a player's.
 */
#include "MenuTest.h"

#include <vector>

#include "data/GameModel.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WidgetLookup.h"
#include "kit/ZelkAlertView.h"
#include "menu/TabBtn.h"
#include "shell/GameController.h"

void MenuTest::prepareData() {
    GameController::sharedInstance()->initData();
}

void MenuTest::startMenu() {
    // Set before the launch so that the start-up code already sees an iPhone.
    engine::Device::setPlatform(engine::Platform::IPhone);
    launch(app);
    runSeconds(0.1);
}

MenuScene* MenuTest::menu() {
    return MenuScene::running();
}

bool MenuTest::tapText(const std::string& text) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::MenuItem* item = scene ? engine::WidgetLookup::menuItemWithText(scene, text) : nullptr;
    if (!item)
        return false;
    tap(engine::WidgetLookup::worldCentre(item));
    // Gives an alert or a page opened by the tap time to appear before the next lookup.
    runSeconds(0.5);
    return true;
}

void MenuTest::drag(engine::Point from, engine::Point to, int frames) {
    backend().touchDown(from);
    backend().stepFrames(1);
    // Counting from 1 makes the last move land exactly on the end point: with four frames t is
    // 0.25, 0.5, 0.75 and 1. With zero frames the touch goes straight from press to release.
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / frames;
        backend().touchMove(
            engine::Point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        backend().stepFrames(1);
    }
    backend().touchUp(to);
    backend().stepFrames(1);
}

void MenuTest::markFirstStageWon() {
    // Areas and stages count from 0, so (0, 0) is stage 1-1. Winning it also opens the next stage,
    // (0, 1).
    GameModel::setAreaDataUnlockFlag(0, true);
    GameModel::setStageDataUnlockFlag(0, 0, true);
    GameModel::setStageDataClearFlag(0, 0, true);
    GameModel::setStageDataUnlockFlag(0, 1, true);
}

void MenuTest::markTutorialDone() {
    markFirstStageWon();
    GameModel::setStageDataClearFlag(0, 1, true);
    GameModel::setStageDataUnlockFlag(0, 2, true);
}

int MenuTest::countEffect(const std::string& file) {
    int count = 0;
    for (const auto& call : engine::AudioEngine::instance().getCallLog())
        if (call.operation == engine::AudioOperation::PlayEffect && call.file == file)
            ++count;
    return count;
}

bool MenuTest::tabEnabled(int index) {
    for (engine::Node* child : menu()->getChildByTag(MenuScene::kTabMenuTag)->getChildren())
        if (auto* tab = dynamic_cast<TabBtn*>(child); tab && tab->getTabBtnIndex() == index)
            return tab->isEnabled();
    // A tab that does not exist reads the same as a disabled one.
    return false;
}

std::string MenuTest::labelText(engine::Node* node, int tag) {
    auto* label = dynamic_cast<engine::LabelBMFont*>(node->getChildByTag(tag));
    return label ? label->getString() : "";
}

std::string MenuTest::alertMessage() {
    // Walks the whole tree with a stack, so the last child is visited first. A missing scene
    // enters as null and is skipped, which ends in "(none)".
    std::vector<engine::Node*> pending = {engine::Director::instance().getRunningScene()};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        if (!node)
            continue;
        if (dynamic_cast<ZelkAlertView*>(node)) {
            engine::Node* box = node->getChildByTag(ZelkAlertView::kBoxTag);
            for (engine::Node* child : box ? box->getChildren() : std::vector<engine::Node*>())
                if (auto* label = dynamic_cast<engine::LabelBMFont*>(child))
                    return label->getString();
            // An alert without a box or a label gives an empty text, distinct from having no
            // alert.
            return "";
        }
        for (engine::Node* child : node->getChildren())
            pending.push_back(child);
    }
    return "(none)";
}
