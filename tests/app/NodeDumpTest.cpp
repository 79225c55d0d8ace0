/*
 * Checks the tree that NodeDump::dump makes of a scene: a node that implements NodeState shows its
 * model under "state", and a sprite shows the name of its picture under "frame". The fixture
 * launches a TestApplication on a headless backend for each test. The test adds its nodes to that
 * application's scene, and the indexes it expects follow the order of adding.
 */
#include <gtest/gtest.h>

#include "NodeDump.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "kit/NodeState.h"
#include "support/TestApplication.h"

// A game node with a model, as the slot and battle classes have.
class CountingNode : public engine::Node, public NodeState {
  public:
    nlohmann::ordered_json describeState() const override {
        return {{"markNum", 3}, {"isRoll", true}};
    }
};

namespace {

class NodeDumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(KAVOSTA_SOURCE_DIR "/Resources");
        engine::FileUtils::instance().setSearchPaths({"HD"});
        engine::Director& director = engine::Director::instance();
        director.reset();
        director.setContentScaleFactor(2);
        director.setDesignResolutionSize(320, 568);
        backend_ = std::make_unique<engine::HeadlessBackend>();
        ASSERT_TRUE(backend_->launch(app_));
    }
    void TearDown() override {
        engine::Director::instance().reset();
        backend_.reset();
        // Drained last, so that it also takes whatever the two steps above leave in the pool.
        engine::AutoreleasePool::instance().drain();
    }
    TestApplication app_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
};

}  // namespace

TEST_F(NodeDumpTest, GameNodesShowTheirStateAndSpritesTheirPicture) {
    auto* model = new CountingNode();
    model->init();
    // The pool takes over the reference that new made, so the test has nothing to release by hand.
    model->autorelease();
    app_.scene->addChild(model);
    // The sheet has to be loaded first, since createWithSpriteFrameName below finds its picture by
    // frame name alone.
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("Enemy_1.plist"));
    engine::Sprite* fromFile = engine::Sprite::create("Box_OkBtn.png");
    ASSERT_NE(fromFile, nullptr);
    app_.scene->addChild(fromFile);
    engine::Sprite* fromSheet = engine::Sprite::createWithSpriteFrameName("Enemy_1_2.png");
    ASSERT_NE(fromSheet, nullptr);
    app_.scene->addChild(fromSheet);

    const nlohmann::ordered_json tree = NodeDump::dump(app_.scene);
    EXPECT_FALSE(tree.contains("state")) << "engine nodes have no model";
    EXPECT_EQ(tree["children"][0]["class"], "CountingNode");
    EXPECT_EQ(tree["children"][0]["state"]["markNum"], 3);
    EXPECT_EQ(tree["children"][0]["state"]["isRoll"], true);
    EXPECT_EQ(tree["children"][1]["frame"], "Box_OkBtn.png");
    EXPECT_EQ(tree["children"][2]["frame"], "Enemy_1_2.png");
}
