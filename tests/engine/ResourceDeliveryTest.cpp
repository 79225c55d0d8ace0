#include <gtest/gtest.h>

#include <string>

#include "engine/platform/ResourceDelivery.h"

using namespace engine;

// Natively everything is there from the start; where the rest comes later, what waits runs
// once, in order, when it is in, and a task that waits again joins the next arrival.
TEST(ResourceDeliveryTest, WaitersRunOnceInOrderWhenEverythingIsIn) {
    ASSERT_TRUE(ResourceDelivery::isComplete());
    std::string ran;
    ResourceDelivery::whenComplete([&] { ran += "now "; });
    EXPECT_EQ(ran, "now ");
    EXPECT_FALSE(ResourceDelivery::isAwaited());

    ResourceDelivery::expectMore();
    EXPECT_FALSE(ResourceDelivery::isComplete());
    ResourceDelivery::whenComplete([&] { ran += "first "; });
    ResourceDelivery::whenComplete([&] {
        ran += "second ";
        ResourceDelivery::expectMore();
        ResourceDelivery::whenComplete([&] { ran += "again "; });
    });
    EXPECT_TRUE(ResourceDelivery::isAwaited());
    EXPECT_EQ(ran, "now ");

    ResourceDelivery::arrived();
    EXPECT_EQ(ran, "now first second ");
    EXPECT_TRUE(ResourceDelivery::isAwaited());
    ResourceDelivery::arrived();
    EXPECT_EQ(ran, "now first second again ");
    EXPECT_FALSE(ResourceDelivery::isAwaited());
    EXPECT_TRUE(ResourceDelivery::isComplete());
}
