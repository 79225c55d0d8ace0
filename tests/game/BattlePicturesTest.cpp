#include <gtest/gtest.h>

#include "BattleTest.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

class BattlePictures : public BattleTest {
  protected:
    static engine::Texture2D* cached(const char* file) {
        return engine::TextureCache::instance().textureForKey(file);
    }
    static bool hasFrame(const char* name) {
        return engine::SpriteFrameCache::instance().spriteFrameByName(name) != nullptr;
    }
};

// Replaying stages of one area decodes nothing again; the first battle of another area lets
// go of the last area's backdrop and monsters, which nothing shows any more.
TEST_F(BattlePictures, AnotherAreasBattleLetsGoOfTheLastAreasBackdropAndMonsters) {
    ASSERT_NE(startBattle(0, 0), nullptr);
    engine::Texture2D* backdrop = cached("Background_0.png");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(hasFrame("Enemy_1_1.png"));
    EXPECT_FALSE(hasFrame("Enemy_2_1.png")) << "only the area's own monsters are loaded";

    ASSERT_NE(startBattle(0, 1), nullptr);
    EXPECT_EQ(cached("Background_0.png"), backdrop);
    EXPECT_TRUE(hasFrame("Enemy_1_1.png"));

    ASSERT_NE(startBattle(1, 0), nullptr);
    EXPECT_EQ(cached("Background_0.png"), nullptr);
    EXPECT_FALSE(hasFrame("Enemy_1_1.png"));
    EXPECT_NE(cached("Background_1.png"), nullptr);
    EXPECT_TRUE(hasFrame("Enemy_2_1.png"));
}

}  // namespace
