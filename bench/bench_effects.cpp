// One battle frame while an all-enemies spell plays on three monsters: actions stepped and
// the whole 640 x 1136 picture drawn by the headless software renderer. With
// --effect-shots=DIR it first saves pictures of a few spells halfway through to DIR.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "BaseEffectManager.h"
#include "EffectManager.h"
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
            !engine::SpriteFrameCache::instance().addSpriteFramesWithFile("Enemy.plist"))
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

void BM_BattleFrameWithSpellOnThreeEnemies(benchmark::State& state) {
    auto kind = static_cast<kComboEffects>(state.range(0));
    Field field;
    if (!field.ready()) {
        state.SkipWithError("the headless backend or the field did not start");
        return;
    }
    double slowest = 0;
    for (auto _ : state) {
        field.app().castOnAll(kind);
        auto begin = std::chrono::steady_clock::now();
        field.backend().stepFrames(1);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
        slowest = std::max(slowest, took.count());
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_BattleFrameWithSpellOnThreeEnemies)
    ->Arg(kComboEffectFireBurst)
    ->Arg(kComboEffectTornado)
    ->Arg(kComboEffectIcesBrokenFrozen)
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
