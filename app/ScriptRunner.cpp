#include "ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "NodeDump.h"
#include "PlatformScriptCommands.h"
#include "ZelkNetworking.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WidgetLookup.h"

namespace {

using Kind = ScriptCommand::Kind;

// Output files may name folders that do not exist yet.
bool prepareOutput(const std::string& path, std::string& reason) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!parent.empty())
        std::filesystem::create_directories(parent, error);
    if (error) {
        reason = "cannot create " + parent.string() + ": " + error.message();
        return false;
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text, std::string& reason) {
    if (!prepareOutput(path, reason))
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        reason = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

bool ScriptRunner::run(const Script& script, std::string& error) {
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == Kind::Quit)
            return true;
        std::string reason;
        if (!execute(command, reason)) {
            error = "line " + std::to_string(command.line) + ": " + reason;
            return false;
        }
    }
    return true;
}

bool ScriptRunner::execute(const ScriptCommand& command, std::string& reason) {
    const std::vector<double>& n = command.numbers;
    switch (command.kind) {
        case Kind::Wait:
            backend_.stepSeconds(n[0]);
            return true;
        case Kind::Tap:
            tap(static_cast<float>(n[0]), static_cast<float>(n[1]));
            return true;
        case Kind::Drag:
            drag(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                 static_cast<float>(n[3]), n[4]);
            return true;
        case Kind::TapText:
            return tapText(command.text, reason);
        case Kind::Type:
            return typeText(command.text, reason);
        case Kind::Back:
            backend_.backKey();
            backend_.stepFrames(1);
            return true;
        case Kind::Background:
            backend_.enterBackground();
            return true;
        case Kind::Foreground:
            backend_.enterForeground();
            backend_.stepFrames(1);
            return true;
        case Kind::Clock:
            engine::Clock::advance(static_cast<int64_t>(std::llround(n[0])));
            return true;
        case Kind::Screenshot:
            return screenshot(command.text, reason);
        case Kind::Dump:
            return dump(command.text, reason);
        case Kind::Log:
            return writeLog(command.text, reason);
        case Kind::WaitNetwork:
            return waitNetwork(n[0], reason);
        case Kind::StoreComplete:
            if (!PlatformScriptCommands::completePurchase(command.text, reason))
                return false;
            backend_.stepFrames(1);
            return true;
        case Kind::Native:
            if (!PlatformScriptCommands::callNative(command.text, reason))
                return false;
            backend_.stepFrames(1);
            return true;
        case Kind::Quit:
            return true;
    }
    return true;
}

// Down and up in separate frames, so the pressed look and the release are both seen.
void ScriptRunner::tap(float x, float y) {
    backend_.touchDown(engine::Point(x, y));
    backend_.stepFrames(1);
    backend_.touchUp(engine::Point(x, y));
    backend_.stepFrames(1);
}

void ScriptRunner::drag(float x1, float y1, float x2, float y2, double seconds) {
    int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    backend_.touchDown(engine::Point(x1, y1));
    backend_.stepFrames(1);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        backend_.touchMove(engine::Point(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
        backend_.stepFrames(1);
    }
    backend_.touchUp(engine::Point(x2, y2));
    backend_.stepFrames(1);
}

bool ScriptRunner::tapText(const std::string& text, std::string& reason) {
    engine::MenuItem* item = engine::WidgetLookup::menuItemWithText(
        engine::Director::instance().getRunningScene(), text);
    if (!item) {
        reason = "no visible menu item shows \"" + text + "\"";
        return false;
    }
    engine::Point centre = engine::WidgetLookup::worldCentre(item);
    tap(centre.x, centre.y);
    return true;
}

bool ScriptRunner::typeText(const std::string& text, std::string& reason) {
    engine::EditBox* box =
        engine::WidgetLookup::editBoxForTyping(engine::Director::instance().getRunningScene());
    if (!box) {
        reason = "no focused or single edit box to type into";
        return false;
    }
    box->setText(text);
    backend_.stepFrames(1);
    return true;
}

bool ScriptRunner::screenshot(const std::string& path, std::string& reason) {
    if (!prepareOutput(path, reason))
        return false;
    if (!backend_.saveScreenshot(path)) {
        reason = "cannot save the screenshot " + path;
        return false;
    }
    return true;
}

bool ScriptRunner::dump(const std::string& path, std::string& reason) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        reason = "no scene is running";
        return false;
    }
    return writeText(path, NodeDump::dump(scene).dump(2) + "\n", reason);
}

bool ScriptRunner::writeLog(const std::string& path, std::string& reason) {
    std::string text = engine::AudioEngine::instance().getCallLogText() +
                       engine::HttpClient::getInstance()->getRequestLogText() +
                       engine::PlatformBridge::instance().getCallLogText();
    return writeText(path, text, reason);
}

// Real time, not virtual: the server answers at its own pace. Responses are handed to the
// game as they come, as a frame would, so a handler that sends again is waited for too.
bool ScriptRunner::waitNetwork(double seconds, std::string& reason) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    engine::MainThreadQueue& queue = engine::MainThreadQueue::instance();
    for (;;) {
        queue.drain();
        if (ZelkNetworking::getRequestsInFlight() == 0 && queue.pending() == 0)
            break;
        if (std::chrono::steady_clock::now() > deadline) {
            reason = std::to_string(ZelkNetworking::getRequestsInFlight()) +
                     " requests still in flight after " + std::to_string(seconds) + " s";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    backend_.stepFrames(1);
    return true;
}
