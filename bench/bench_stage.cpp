// Stage 1-1 of a fresh player played the way the runner plays it: a new `kavosta --headless
// --no-draw --battle 0 0` process per iteration, the three hints, four waves, the clear and
// its OK back to the menu. Simulated seconds per wall-clock second, process start included.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Script.h"
#include "ScriptRunner.h"
#include "battle/MainScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "shell/AppDelegate.h"
#include "shell/GameController.h"

extern char** environ;

namespace {

const char* kStageScript =
    "wait 0.5\n"
    "tap-text OK\n"
    "spin 000 444 000\n"
    "wait 4\n"
    "spin 222 222 222\n"
    "wait 4\n"
    "tap-text OK\n"
    "spin 000 000 000\n"
    "wait 4\n"
    "tap-text OK\n"
    "spin 111 111 111\n"
    "wait 4\n"
    "spin 222 222 222\n"
    "wait 7\n"
    "tap-text OK\n"
    "wait 1\n";

constexpr const char* kNow = "1767000000";
constexpr const char* kSeed = "7";

std::filesystem::path benchDir() {
    return std::filesystem::temp_directory_path() / "kavosta-bench-stage";
}

// The frames the script takes, counted once by the same runner inside this process.
double simulatedSeconds(std::string& error) {
    const std::filesystem::path dataDir = benchDir() / "count";
    std::filesystem::remove_all(dataDir);
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(KAVOSTA_SOURCE_DIR "/Resources");
    files.setWritablePath(dataDir.string() + "/");
    engine::Device::setLanguage("en");
    engine::Clock::set(std::stoll(kNow));
    engine::Random::seed(std::stoul(kSeed));
    Script script;
    if (!Script::parse(kStageScript, script, error))
        return 0;
    double seconds = 0;
    {
        engine::HeadlessBackend backend;
        ScriptRunner runner(backend);
        runner.setDrawing(false);
        AppDelegate application;
        if (!backend.isReady() || !backend.launch(application)) {
            error = "the headless backend did not start";
            return 0;
        }
        GameController::sharedInstance()->initData();
        engine::Director::instance().replaceScene(MainScene::scene(0, 0));
        if (runner.run(script, error))
            seconds = static_cast<double>(runner.getFramesStepped()) *
                      engine::HeadlessBackend::kFrameTime;
        engine::Director::instance().reset();
        engine::AutoreleasePool::instance().drain();
    }
    std::filesystem::remove_all(dataDir);
    return seconds;
}

// Runs the runner with argv (no shell), its output dropped; true when it exits 0. Without a
// script it runs one frame: the data start-up of a first start, before any hint is shown.
bool runStage(const std::filesystem::path& scriptFile, const std::filesystem::path& dataDir) {
    std::vector<std::string> args = {KAVOSTA_BINARY,
                                     "--headless",
                                     "--no-draw",
                                     "--battle",
                                     "0",
                                     "0",
                                     "--seed",
                                     kSeed,
                                     "--now",
                                     kNow,
                                     "--language",
                                     "en",
                                     "--data-dir",
                                     dataDir.string(),
                                     "--resources",
                                     KAVOSTA_SOURCE_DIR "/Resources",
                                     "--script",
                                     scriptFile.string()};
    if (scriptFile.empty())
        args.resize(args.size() - 2);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KAVOSTA_BINARY, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Arg 0: a data folder copied each time from one a first start made (untimed), so the
// stage is a fresh player's without the import; 1: an empty folder each time, so the first
// start's import is timed too.
void BM_StageOneOneInAFreshProcess(benchmark::State& state) {
    const bool firstStart = state.range(0) == 1;
    std::string error;
    const double simulated = simulatedSeconds(error);
    if (simulated <= 0) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::filesystem::path scriptFile = benchDir() / "stage.txt";
    const std::filesystem::path dataDir = benchDir() / "data";
    const std::filesystem::path started = benchDir() / "started";
    std::filesystem::create_directories(benchDir());
    std::ofstream(scriptFile) << kStageScript;
    std::filesystem::remove_all(started);
    if (!firstStart && !runStage({}, started)) {
        state.SkipWithError("the runner failed on its first start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir);
        if (!firstStart)
            std::filesystem::copy(started, dataDir, std::filesystem::copy_options::recursive);
        state.ResumeTiming();
        if (!runStage(scriptFile, dataDir)) {
            state.SkipWithError("the runner failed on the stage");
            break;
        }
    }
    state.counters["simulated_s"] = simulated;
    state.counters["simulated_s_per_s"] = benchmark::Counter(
        simulated * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(benchDir());
}
BENCHMARK(BM_StageOneOneInAFreshProcess)
    ->ArgName("first_start")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
