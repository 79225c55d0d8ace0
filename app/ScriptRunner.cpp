/*
 * Plays a parsed script by turning each command into input on the headless backend, followed where
 * needed by stepped frames that let the game react. run() goes through the commands in order and
 * execute() dispatches each to its helper; a helper that fails gives a reason, to which run() adds
 * the line number. Game time moves only as frames are stepped, except that waiting for the network
 * takes real time. The drawing switch decides how frames are stepped and whether screenshots work,
 * so it should be set before the script runs.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "NodeDump.h"
#include "PlatformScriptCommands.h"
#include "battle/MainScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WidgetLookup.h"
#include "kit/ZelkAlertView.h"
#include "kit/ZelkNetworking.h"
#include "service/GameController.h"
#include "slot/SlotDrum.h"
#include "slot/SlotManager.h"
#include "slot/SlotReel.h"

namespace {

using Kind = ScriptCommand::Kind;

// Output files may name folders that do not exist yet.
bool prepareOutput(const std::string& path, std::string& reason) {
    // A bare file name has an empty parent and needs no folder. The error_code overload reports
    // failure without throwing, and a folder that already exists is no error.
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
    // Closing flushes the buffer, so the test below also catches a write that fails only at that
    // point, such as on a full disk.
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
        // Quit ends the run here, before execute(); its case there only completes the switch.
        if (command.kind == Kind::Quit)
            return true;
        std::string reason;
        if (!execute(command, reason)) {
            error = "line " + std::to_string(command.line) + ": " + reason;
            return false;
        }
        if (stopped_)
            return true;
    }
    return true;
}

bool ScriptRunner::execute(const ScriptCommand& command, std::string& reason) {
    // The fixed indexes below are valid because Script::parse has enforced each command's number
    // count.
    const std::vector<double>& n = command.numbers;
    switch (command.kind) {
        case Kind::Wait:
            stepSeconds(n[0]);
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
            stepFrames(1);
            return true;
        case Kind::Background:
            // No frame is stepped here, so "background", "clock 3600", "foreground" moves the wall
            // clock an hour with no frame in between.
            backend_.enterBackground();
            return true;
        case Kind::Foreground:
            backend_.enterForeground();
            stepFrames(1);
            return true;
        case Kind::Clock:
            // Rounds to whole seconds, halves away from zero: 1.5 moves the clock by 2 and -1.5 by
            // -2. The range check in Script::parse keeps the value well within 64 bits.
            engine::Clock::advance(static_cast<int64_t>(std::llround(n[0])));
            return true;
        case Kind::Screenshot:
            return screenshot(command.text, reason);
        case Kind::Dump:
            return dump(command.text, reason);
        case Kind::Log:
            return writeLog(command.text, reason);
        case Kind::Spin:
            return spin(n, reason);
        case Kind::WaitNetwork:
            return waitNetwork(n[0], reason);
        case Kind::StoreComplete:
            if (!PlatformScriptCommands::completePurchase(command.text, reason))
                return false;
            // The answer has only been queued so far; this frame delivers it, so the next command
            // sees its effect.
            stepFrames(1);
            return true;
        case Kind::Native:
            if (!PlatformScriptCommands::callNative(command.text, reason))
                return false;
            stepFrames(1);
            return true;
        case Kind::Key: {
            // Only a starting value: the name was already checked when the script was parsed, so
            // the lookup replaces it.
            engine::Key key = engine::Key::Escape;
            engine::keyFromName(command.text, key);
            backend_.pressKey(key);
            stepFrames(1);
            return true;
        }
        case Kind::Wheel:
            backend_.wheel(engine::Point(static_cast<float>(n[0]), static_cast<float>(n[1])),
                           static_cast<float>(n[2]));
            stepFrames(1);
            return true;
        case Kind::Quit:
            return true;
    }
    return true;
}

// The deferral flag belongs to Texture2D as a whole, not to this runner, so its value is
// remembered here and restored by the destructor.
ScriptRunner::ScriptRunner(engine::HeadlessBackend& backend)
    : backend_(backend), decodingDeferredBefore_(engine::Texture2D::isDecodingDeferred()) {}

ScriptRunner::~ScriptRunner() {
    engine::Texture2D::setDecodingDeferred(decodingDeferredBefore_);
}

void ScriptRunner::setDrawing(bool drawing) {
    drawing_ = drawing;
    engine::Texture2D::setDecodingDeferred(!drawing);
}

void ScriptRunner::stepFrames(int frames) {
    // Both ways of stepping advance the count equally, so getFramesStepped() does not depend on
    // drawing.
    if (drawing_)
        backend_.stepFrames(frames);
    else
        backend_.stepFramesUndrawn(frames);
    framesStepped_ += static_cast<uint64_t>(frames);
}

void ScriptRunner::stepSeconds(double seconds) {
    if (seconds <= 0)
        return;
    // Rounds to the nearest frame, but a positive time takes at least one. At 60 frames a second,
    // 0.5 s is 30 frames, and 0.001 s rounds to 0 and is raised to 1.
    const long frames = std::lround(seconds / engine::HeadlessBackend::kFrameTime);
    stepFrames(frames < 1 ? 1 : static_cast<int>(frames));
}

// Down and up in separate frames, so the pressed look and the release are both seen.
void ScriptRunner::tap(float x, float y) {
    backend_.touchDown(engine::Point(x, y));
    stepFrames(1);
    backend_.touchUp(engine::Point(x, y));
    stepFrames(1);
}

void ScriptRunner::drag(float x1, float y1, float x2, float y2, double seconds) {
    // At least one move, even for a drag of 0 seconds, which also keeps the division below from
    // being by zero. A drag of 0.5 s makes 30 moves and, with the down and up frames, takes 32
    // frames.
    int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    backend_.touchDown(engine::Point(x1, y1));
    stepFrames(1);
    // Counting from 1 skips the start, already touched, and ends exactly at t = 1. From x 100 to
    // 200 in 4 frames the moves go to 125, 150, 175 and 200.
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        backend_.touchMove(engine::Point(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
        stepFrames(1);
    }
    backend_.touchUp(engine::Point(x2, y2));
    stepFrames(1);
}

bool ScriptRunner::tapText(const std::string& text, std::string& reason) {
    engine::MenuItem* item = engine::WidgetLookup::menuItemWithText(
        engine::Director::instance().getRunningScene(), text);
    if (!item) {
        reason = "no visible menu item shows \"" + text + "\"";
        return false;
    }
    // The item is not activated directly: its centre is tapped, so the touch takes the same route
    // as that of a tap command.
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
    stepFrames(1);
    return true;
}

bool ScriptRunner::screenshot(const std::string& path, std::string& reason) {
    // Refused before the output folder is prepared, so nothing is created on disk.
    if (!drawing_) {
        reason = "no screenshot with --no-draw: nothing is drawn";
        return false;
    }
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
    // The inner dump builds the JSON tree, which needs a scene that is not null; the outer one
    // prints it with an indent of 2.
    return writeText(path, NodeDump::dump(scene).dump(2) + "\n", reason);
}

bool ScriptRunner::battleReadyToSpin() {
    // The cast gives null when some other scene is running, which counts as not ready.
    auto* battle = dynamic_cast<MainScene*>(GameController::sharedInstance()->getRunningScene());
    SlotDrum* drum = SlotManager::sharedInstance()->getSlotDrum();
    if (!battle || !drum || !battle->isTouchEnabled() || !engine::WidgetLookup::isShown(drum))
        return false;
    // An open alert takes every touch before the battle does.
    for (engine::Node* child : battle->getChildren()) {
        if (dynamic_cast<ZelkAlertView*>(child))
            return false;
    }
    // A single missing or stopped reel is enough to say no, so spin() does not start in the middle
    // of a round.
    for (int i = 0; i < SlotDrum::kReelCount; ++i) {
        SlotReel* reel = drum->getReel(i);
        if (!reel || !reel->getIsRoll())
            return false;
    }
    return true;
}

bool ScriptRunner::spin(const std::vector<double>& kinds, std::string& reason) {
    constexpr int kMaxWaitFrames = 60 * 60;
    constexpr int kTouchGapFrames = 18;  // 0.3 s from one touch to the next
    int waited = 0;
    while (!battleReadyToSpin()) {
        // The limit is tested after readiness, so the state is looked at once more after the last
        // of the 3600 frames before giving up.
        if (waited++ == kMaxWaitFrames) {
            reason = "spin: the reels did not roll with the battle taking touches within 60 s";
            return false;
        }
        stepFrames(1);
    }
    for (int i = 0; i < SlotDrum::kReelCount; ++i) {
        // Looked up again for each reel, because the frames stepped since the last touch may have
        // taken the drum away.
        SlotDrum* drum = SlotManager::sharedInstance()->getSlotDrum();
        SlotReel* reel = drum ? drum->getReel(i) : nullptr;
        if (!reel) {
            reason = "spin: the slot went away during the spin";
            return false;
        }
        // Without kinds the reel keeps its own. Otherwise reel i takes three from i * 3 on: for
        // "012 345 000", reel 1 takes 3, 4 and 5. They are set just before the touch on that reel.
        if (kinds.size() == 9) {
            reel->setKindsInView({static_cast<int>(kinds[i * 3]),
                                  static_cast<int>(kinds[i * 3 + 1]),
                                  static_cast<int>(kinds[i * 3 + 2])});
        }
        const engine::Rect view = drum->getViewRect();
        // The middle of the reel's third of the view. With the view at x 10 and 300 wide, the
        // touches fall at 60, 160 and 260.
        const float x = view.origin.x + view.size.width * (static_cast<float>(i) + 0.5f) / 3;
        tap(x, view.origin.y + view.size.height / 2);
        // tap() has already stepped 2 frames, so 16 more make 18 from one touch down to the next.
        // No gap follows the last reel.
        if (i + 1 < SlotDrum::kReelCount)
            stepFrames(kTouchGapFrames - 2);
    }
    return true;
}

bool ScriptRunner::writeLog(const std::string& path, std::string& reason) {
    // The three logs are joined one after another, audio first, then HTTP, then platform calls;
    // lines are not merged by time.
    std::string text = engine::AudioEngine::instance().getCallLogText() +
                       engine::HttpClient::getInstance()->getRequestLogText() +
                       engine::PlatformBridge::instance().getCallLogText();
    return writeText(path, text, reason);
}

// Real time, not virtual: the server answers at its own pace. Responses are handed to the
// game as they come, as a frame would, so a handler that sends again is waited for too.
bool ScriptRunner::waitNetwork(double seconds, std::string& reason) {
    // A steady clock, so neither the script's clock command nor a change of the system time moves
    // the deadline.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    engine::MainThreadQueue& queue = engine::MainThreadQueue::instance();
    for (;;) {
        queue.drain();
        // Both counts must be zero, because a handler run by the drain may have sent another
        // request or queued more work. This comes before the deadline test, so a wait of 0 still
        // succeeds when nothing is outstanding.
        if (ZelkNetworking::getRequestsInFlight() == 0 && queue.pending() == 0)
            break;
        if (std::chrono::steady_clock::now() > deadline) {
            reason = std::to_string(ZelkNetworking::getRequestsInFlight()) +
                     " requests still in flight after " + std::to_string(seconds) + " s";
            return false;
        }
        // A short sleep keeps the loop from taking a whole core. No frame is stepped while
        // waiting, so the game's virtual time stands still.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    backend_.stepFrames(1);
    return true;
}
