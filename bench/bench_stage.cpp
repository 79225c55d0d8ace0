#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AppDelegate.h"
#include "GameController.h"
#include "MainScene.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"

namespace {

// Stage 1-1 of a fresh player as the runner plays it with --no-draw: three hints, three
// waves, a spin that leaves the first slime standing and three that sweep the field.
const char* kStageScript =
    "wait 0.5\n"
    "tap-text OK\n"
    "spin 000 444 000\n"
    "spin 222 222 222\n"
    "wait 4\n"
    "tap-text OK\n"
    "spin 000 000 000\n"
    "wait 4\n"
    "tap-text OK\n"
    "spin 111 111 111\n"
    "wait 4\n";

}  // namespace

// Simulated seconds of a whole stage per wall-clock second, nothing drawn.
static void BM_StageOneOneWithoutDrawing(benchmark::State& state) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / "kavosta-bench-stage";
    std::filesystem::remove_all(dataDir);
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(KAVOSTA_SOURCE_DIR "/Resources");
    files.setWritablePath(dataDir.string() + "/");
    engine::Device::setLanguage("en");
    engine::Clock::set(1'767'000'000);
    Script script;
    std::string error;
    if (!Script::parse(kStageScript, script, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::HeadlessBackend backend;
    AppDelegate application;
    if (!backend.isReady() || !backend.launch(application)) {
        state.SkipWithError("the headless backend did not start");
        return;
    }
    GameController::sharedInstance()->initData();
    double simulated = 0;
    for (auto _ : state) {
        engine::Random::seed(7);
        engine::Director::instance().replaceScene(MainScene::scene(0, 0));
        ScriptRunner runner(backend);
        runner.setDrawing(false);
        if (!runner.run(script, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        simulated +=
            static_cast<double>(runner.getFramesStepped()) * engine::HeadlessBackend::kFrameTime;
    }
    state.counters["simulated_s_per_s"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    engine::Director::instance().reset();
    engine::AutoreleasePool::instance().drain();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_StageOneOneWithoutDrawing)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
