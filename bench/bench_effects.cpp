// Every all-enemies spell of the battle played whole on three monsters, each frame (actions
// stepped and the 640 x 1136 picture drawn by the headless software renderer) timed; the
// frames with no spell of the same run are the yardstick. worst_ms is the slowest frame seen;
// worst_frame_fastest_ms the dearest frame of the spell, each frame taken at its fastest cast. With
// --effect-shots=DIR it first saves pictures of a few spells at their busiest moments to DIR.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/EffectManager.h"
#include "engine/backend/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kEffectTag = 1;
constexpr int kEffectZ = 8;

// A battle field without the battle: the backdrop and three monsters where a wave stands.
class FieldApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* backdrop = engine::Sprite::create("Background_0.png");
        if (!scene || !backdrop ||
            !engine::SpriteFrameCache::instance().addSpriteFramesWithFile("Enemy_1.plist"))
            return false;
        backdrop->setPosition(160, 284);
        scene->addChild(backdrop);
        const char* frames[] = {"Enemy_1_1.png", "Enemy_1_2.png", "Enemy_1_3.png"};
        for (int i = 0; i < 3; ++i) {
            engine::Sprite* enemy = engine::Sprite::createWithSpriteFrameName(frames[i]);
            if (!enemy)
                return false;
            enemy->setPosition(70.0f + 90.0f * static_cast<float>(i), 360);
            scene->addChild(enemy, 2);
            enemies.push_back(enemy);
        }
        engine::Director::instance().runWithScene(scene);
        return true;
    }

    // Starts the spell on every monster that has none playing.
    void castOnAll(kComboEffects kind) {
        for (engine::Node* enemy : enemies) {
            if (enemy->getChildByTag(kEffectTag))
                continue;
            BaseEffectManager* effect = EffectManager::getComboEffect(kind);
            enemy->addChild(effect, kEffectZ, kEffectTag);
            effect->effectInCenter();
        }
    }

    std::vector<engine::Node*> enemies;
};

class Field {
  public:
    Field() {
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot(KAVOSTA_SOURCE_DIR "/Resources");
        files.setSearchPaths({"HD"});
        engine::Director& director = engine::Director::instance();
        director.reset();
        director.setContentScaleFactor(2);
        director.setDesignResolutionSize(320, 568);
        engine::Random::seed(1);
        ready_ = backend_.isReady() && backend_.launch(app_);
    }
    ~Field() {
        engine::Director::instance().reset();
        engine::AutoreleasePool::instance().drain();
    }
    bool ready() const { return ready_; }
    FieldApplication& app() { return app_; }
    engine::HeadlessBackend& backend() { return backend_; }

  private:
    engine::HeadlessBackend backend_;
    FieldApplication app_;
    bool ready_ = false;
};

// Frame times in milliseconds; a small summary of them.
struct FrameTimes {
    std::vector<double> ms;

    double mean() const {
        double sum = 0;
        for (double t : ms)
            sum += t;
        return ms.empty() ? 0 : sum / static_cast<double>(ms.size());
    }
    double percentile(double p) const {
        if (ms.empty())
            return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[rank];
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Wall time of one frame, and into `cpu` the thread's processor time, which a shared machine
// does not inflate by taking the core away mid-frame. The cast, when there is one, is part of
// the frame: the battle starts spells inside a frame.
double timeOneFrame(Field& field, FrameTimes* cpu = nullptr,
                    std::optional<kComboEffects> cast = std::nullopt) {
    const double cpuBegin = threadCpuMs();
    const auto begin = std::chrono::steady_clock::now();
    if (cast)
        field.app().castOnAll(*cast);
    field.backend().stepFrames(1);
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (cpu)
        cpu->ms.push_back(threadCpuMs() - cpuBegin);
    return wall;
}

bool spellPlaying(const FieldApplication& app) {
    for (engine::Node* enemy : app.enemies)
        if (enemy->getChildByTag(kEffectTag))
            return true;
    return false;
}

constexpr int kIdleFramesPerCast = 30;

// Each iteration is one whole spell on the three monsters, first frame to the frame in which
// the last copy removes itself, after frames with no spell; both kinds of frame are timed, so
// the ratio compares the spell with the plain field of the same run on the same machine.
void BM_WholeSpellOnThreeEnemies(benchmark::State& state) {
    auto kind = static_cast<kComboEffects>(state.range(0));
    Field field;
    if (!field.ready()) {
        state.SkipWithError("the headless backend or the field did not start");
        return;
    }
    // Decoded at the battle's start there; the first cast of a run is timed apart, to show
    // that it pays for nothing more.
    EffectManager::preloadComboEffect(kind);
    const double firstCast = timeOneFrame(field, nullptr, kind);
    while (spellPlaying(field.app()))
        field.backend().stepFrames(1);
    FrameTimes idle;
    FrameTimes spell;
    FrameTimes spellCpu;
    // Frame i of every cast at its fastest: the same frame draws the same picture each time, so
    // this is its cost without the moments a loaded machine took the core away.
    std::vector<double> fastestByFrame;
    for (auto _ : state) {
        for (int i = 0; i < kIdleFramesPerCast; ++i)
            idle.ms.push_back(timeOneFrame(field));
        const size_t castBegin = spell.ms.size();
        spell.ms.push_back(timeOneFrame(field, &spellCpu, kind));
        while (spellPlaying(field.app()))
            spell.ms.push_back(timeOneFrame(field, &spellCpu));
        for (size_t frame = 0; castBegin + frame < spell.ms.size(); ++frame) {
            const double ms = spell.ms[castBegin + frame];
            if (frame < fastestByFrame.size())
                fastestByFrame[frame] = std::min(fastestByFrame[frame], ms);
            else
                fastestByFrame.push_back(ms);
        }
    }
    const double idleMean = idle.mean();
    state.counters["frames"] = static_cast<double>(spell.ms.size()) / state.iterations();
    state.counters["mean_ms"] = spell.mean();
    state.counters["p95_ms"] = spell.percentile(0.95);
    state.counters["worst_ms"] = spell.worst();
    state.counters["worst_frame_fastest_ms"] =
        fastestByFrame.empty() ? 0
                               : *std::max_element(fastestByFrame.begin(), fastestByFrame.end());
    state.counters["idle_ms"] = idleMean;
    state.counters["first_cast_ms"] = firstCast;
    state.counters["mean_x_idle"] = idleMean > 0 ? spell.mean() / idleMean : 0;
    state.counters["worst_x_idle"] = idleMean > 0 ? spell.worst() / idleMean : 0;
    state.counters["cpu_mean_ms"] = spellCpu.mean();
    state.counters["cpu_p95_ms"] = spellCpu.percentile(0.95);
    state.counters["cpu_worst_ms"] = spellCpu.worst();
}
BENCHMARK(BM_WholeSpellOnThreeEnemies)
    ->ArgName("spell")
    ->Arg(kComboEffectFireBurst)
    ->Arg(kComboEffectTornado)
    ->Arg(kComboEffectIcesBrokenFrozen)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

bool saveEffectShots(const std::string& dir) {
    struct Shot {
        kComboEffects kind;
        const char* name;
        double seconds;
    };
    const Shot shots[] = {{kComboEffectFireBurst, "FireBurst", 0.7},
                          {kComboEffectTornado, "Tornado", 0.9},
                          {kComboEffectIcesBrokenFrozen, "IcesBrokenFrozen", 1.0},
                          {kComboEffectIcesBrokenFrozen, "IcesBrokenFrozen_ring", 2.0},
                          {kComboEffectDarkThunders, "DarkThunders", 1.0},
                          {kComboEffectSwordsRain, "SwordsRain", 0.5},
                          {kComboEffectFenixBurn, "FenixBurn", 2.2}};
    for (const Shot& shot : shots) {
        Field field;
        if (!field.ready())
            return false;
        field.app().castOnAll(shot.kind);
        field.backend().stepSeconds(shot.seconds);
        if (!field.backend().saveScreenshot(dir + "/effect_" + shot.name + ".png"))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* flag = "--effect-shots=";
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) != 0) {
            rest.push_back(argv[i]);
            continue;
        }
        if (!saveEffectShots(argv[i] + std::strlen(flag)))
            return 1;
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
