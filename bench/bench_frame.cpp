#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

// One Director frame (actions stepped, the tree walked without a renderer) for a
// scene of 2000 nodes, each running a looping sequence of a move, a turn and a scale,
// in layers of 100 the way a battle's field groups its figures.
static void BM_FrameOf2000AnimatedNodes(benchmark::State& state) {
    Director& director = Director::instance();
    director.reset();
    director.setDesignResolutionSize(320, 568);
    Scene* scene = Scene::create();
    int nodes = 0;
    for (int group = 0; group < 20; ++group) {
        Layer* layer = Layer::create();
        scene->addChild(layer, group % 3);
        for (int i = 0; i < 100; ++i, ++nodes) {
            Node* node = Node::create();
            node->setContentSize(Size(32, 32));
            node->setAnchorPoint(Point(0.5f, 0.5f));
            node->setPosition(static_cast<float>(i * 3), static_cast<float>(group * 28));
            layer->addChild(node, i % 4);
            float beat = 0.3f + 0.01f * static_cast<float>(i % 7);
            node->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(beat, Point(4, -2)), RotateBy::create(beat, 30),
                                 ScaleTo::create(beat, 1.2f), MoveBy::create(beat, Point(-4, 2)),
                                 ScaleTo::create(beat, 1.0f))));
        }
    }
    director.runWithScene(scene);
    AutoreleasePool::instance().drain();
    for (auto _ : state)
        director.mainLoop(1.0f / 60);
    state.counters["nodes"] = nodes;
    director.reset();
}
BENCHMARK(BM_FrameOf2000AnimatedNodes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
