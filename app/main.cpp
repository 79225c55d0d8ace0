/*
 * Turns a command line into one run of the game, headless and driven by a script or in an SDL
 * window, and maps the outcome to an exit status. Options are parsed first and then applied to
 * process-wide state such as file paths, platform and random seed; the writable folder is prepared
 * after that, and only then is a backend built. Both kinds of run install the platform hooks
 * before launching AppDelegate. Both also rely on the order of their local variables to tear the
 * run down.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "DesktopPlatformSetup.h"
#include "LaunchOptions.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "battle/MainScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "shell/AppDelegate.h"
#include "shell/GameController.h"

namespace {

// kUsage also covers a script that cannot be read or parsed, since nothing has started by then;
// kScriptFailed is kept for a script that fails while running.
enum ExitCode { kOk = 0, kScriptFailed = 1, kUsage = 2, kCannotStart = 3 };

// Looked up before the game sets its search paths, so under the resource root itself.
constexpr const char* kWindowIcon = "HD/Icon_App.png";

// Ends the run before the backend goes: the scene exits and what the last frame left in
// the autorelease pool is freed while the renderer still exists.
struct EndRunOnExit {
    // Locals are destroyed in reverse order, so the guard has to be declared after the backend; it
    // then covers early returns too.
    ~EndRunOnExit() { engine::Director::instance().reset(); }
};

// The resource root is checked before anything is set, so a false return leaves the global
// settings as they were.
bool applyOptions(const LaunchOptions& options, std::string& error) {
    engine::FileUtils& files = engine::FileUtils::instance();
    if (!options.resourceRoot.empty()) {
        if (!std::filesystem::is_directory(std::filesystem::path(options.resourceRoot) / "HD")) {
            error = "--resources " + options.resourceRoot + " holds no HD folder";
            return false;
        }
        files.setResourceRoot(options.resourceRoot);
    } else if (files.getResourceRoot().empty()) {
        error = "cannot find the game's resources; name them with --resources DIR";
        return false;
    }
    if (!options.dataDir.empty())
        files.setWritablePath(options.dataDir);
    if (!options.language.empty())
        engine::Device::setLanguage(options.language);
    // Linux is what gets set if parsePlatform leaves the variable untouched.
    engine::Platform platform = engine::Platform::Linux;
    engine::Device::parsePlatform(options.platform, platform);
    engine::Device::setPlatform(platform);
    // Tests whether a seed was given, not its value, so a seed of 0 is applied too.
    if (options.seed)
        engine::Random::seed(*options.seed);
    // The last argument, 1, overwrites a value inherited from the environment, so the option wins.
    if (!options.configPath.empty())
        setenv("KAVOSTA_CONFIG", options.configPath.c_str(), 1);
    return true;
}

bool readScript(const std::string& path, Script& script, std::string& error) {
    std::string source;
    if (path == "-") {
        source.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read the script " + path;
            return false;
        }
        source.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return Script::parse(source, script, error);
}

int runHeadless(const LaunchOptions& options) {
    Script script;
    std::string error;
    // Read before the backend exists, so a bad script costs no start-up. With no path the script
    // stays as constructed and is still handed to the runner below.
    if (!options.scriptPath.empty() && !readScript(options.scriptPath, script, error)) {
        std::fprintf(stderr, "kavosta: %s\n", error.c_str());
        return kUsage;
    }
    // Scripted runs read a wall clock that moves only when the script says so.
    engine::Clock::set(options.now ? *options.now : engine::Clock::now());
    const auto size = options.windowSize.value_or(std::make_pair(
        engine::HeadlessSurface::kDefaultWidth, engine::HeadlessSurface::kDefaultHeight));
    engine::HeadlessBackend backend(size.first, size.second);
    if (!backend.isReady()) {
        std::fprintf(stderr, "kavosta: cannot start headless: %s\n", backend.getError().c_str());
        return kCannotStart;
    }
    // Before the launch, so that a run without drawing decodes no picture at all.
    ScriptRunner runner(backend);
    runner.setDrawing(!options.noDraw);
    // The hook holds a reference to runner, so it must not be called once this function has
    // returned.
    DesktopPlatformSetup::install(false, [&runner] { runner.stop(); });
    EndRunOnExit endRun;
    AppDelegate application;
    if (!backend.launch(application)) {
        // A refusal has said why in its own line.
        if (!application.refusedToStart())
            std::fprintf(stderr, "kavosta: the game did not launch\n");
        return kCannotStart;
    }
    if (options.battle) {
        // What the menu would do once the data start-up has run: the battle replaces the
        // first scene before its first frame.
        GameController::sharedInstance()->initData();
        engine::Director::instance().replaceScene(
            MainScene::scene(options.battle->first, options.battle->second));
    }
    if (!runner.run(script, error)) {
        std::fprintf(stderr, "kavosta: %s: %s\n", options.scriptPath.c_str(), error.c_str());
        return kScriptFailed;
    }
    // With neither a script nor a frame count, one frame is stepped. The count is a total that
    // includes the script's own frames: 100 asked for after a script that stepped 40 leaves 60,
    // and after one that stepped 120 leaves -20, so none.
    long frames = options.frames.value_or(options.scriptPath.empty() ? 1 : 0);
    long remaining = frames - static_cast<long>(runner.getFramesStepped());
    if (remaining > 0 && !runner.isStopped())
        runner.stepFrames(static_cast<int>(remaining));
    return kOk;
}

int runWindow(const LaunchOptions& options) {
    if (options.now)
        engine::Clock::set(*options.now);
    engine::SdlBackend backend;
    engine::SdlBackend::Options window;
    window.iconFile = kWindowIcon;
    if (options.windowSize) {
        window.width = options.windowSize->first;
        window.height = options.windowSize->second;
    }
    if (!backend.open(window)) {
        std::fprintf(stderr, "kavosta: %s; run with --headless to play without a window\n",
                     backend.getError().c_str());
        return kCannotStart;
    }
    engine::AudioEngine::instance().useBackend(engine::AudioEngine::Backend::Mixer);
    DesktopPlatformSetup::install(true, [&backend] { backend.quit(); });
    EndRunOnExit endRun;
    AppDelegate application;
    int code = backend.run(application);
    // Called by hand here, while the scene and the backend still exist; the guard resets the
    // Director only on return.
    engine::AudioEngine::instance().end();
    // A refusal outranks whatever code the backend's loop returned.
    return application.refusedToStart() ? kCannotStart : code;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    std::string error;
    if (!LaunchOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "kavosta: %s\n", error.c_str());
        return kUsage;
    }
    engine::setDebugLogging(options.verbose || engine::debugLoggingRequestedByEnvironment());
    // Answered before the options are applied, so help works even where no resources can be found.
    if (options.help) {
        std::fputs(LaunchOptions::usage(), stdout);
        return kOk;
    }
    // Has to come before the writable path is prepared, because options.dataDir may change that
    // path.
    if (!applyOptions(options, error)) {
        std::fprintf(stderr, "kavosta: %s\n", error.c_str());
        return kUsage;
    }
    // Nothing the player does could be kept: refuse before any screen.
    if (!engine::FileUtils::instance().prepareWritablePath(error)) {
        std::fprintf(stderr,
                     "kavosta: the data folder is not usable (%s); the game does not start\n",
                     error.c_str());
        return kCannotStart;
    }
    return options.headless ? runHeadless(options) : runWindow(options);
}
