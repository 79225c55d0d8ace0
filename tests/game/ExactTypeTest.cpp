#include <gtest/gtest.h>

#include "kit/ExactType.h"

namespace {

struct Figure : engine::Node {};
struct Boss : Figure {};

}  // namespace

// A scene picks its own figures out of its children by their exact class: a subclass that
// plays another part must not pass for one, which a dynamic_cast would let it.
TEST(ExactTypeTest, OnlyTheClassItselfMatchesNeverASubclassOrNull) {
    Figure figure;
    Boss boss;
    EXPECT_TRUE(isExactly<Figure>(&figure));
    EXPECT_TRUE(isExactly<Boss>(&boss));
    EXPECT_FALSE(isExactly<Figure>(&boss));
    EXPECT_FALSE(isExactly<Boss>(&figure));
    EXPECT_FALSE(isExactly<engine::Node>(&figure));
    EXPECT_FALSE(isExactly<Figure>(nullptr));
}
