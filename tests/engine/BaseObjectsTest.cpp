/*
 * Checks who keeps an engine object alive: the autorelease pool, an explicit retain, or a
 * container. Objects made through finishCreate() belong to the pool until drain(), and Tracked
 * counts destructor runs so that the tests can see the moment of release. The remaining tests
 * cover key order in Dictionary and number parsing in String. The pool is shared, so each test
 * that leaves objects in it drains it before returning.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

// Adds one to the caller's counter when destroyed. The counter is a local of the test, so a
// Tracked must not outlive it.
struct Tracked : Ref {
    explicit Tracked(int* deaths) : deaths_(deaths) {}
    ~Tracked() override { ++*deaths_; }
    int* deaths_;
};

}  // namespace

TEST(Autorelease, ObjectLivesUntilPoolDrainsUnlessRetained) {
    int deaths = 0;
    auto* kept = finishCreate(new Tracked(&deaths), true);
    auto* dropped = finishCreate(new Tracked(&deaths), true);
    kept->retain();
    EXPECT_EQ(deaths, 0);
    // The pool gives up one reference to each object: kept falls from 2 to 1, dropped from 1 to 0
    // and dies.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
    (void)dropped;
}

TEST(Autorelease, FailedInitDeletesAtOnce) {
    int deaths = 0;
    EXPECT_EQ(finishCreate(new Tracked(&deaths), false), nullptr);
    EXPECT_EQ(deaths, 1);
}

TEST(Containers, ArrayAndDictionaryRetainTheirValues) {
    int deaths = 0;
    Array* array = Array::create();
    Dictionary* dictionary = Dictionary::create();
    array->retain();
    dictionary->retain();
    array->addObject(finishCreate(new Tracked(&deaths), true));
    dictionary->setObject(finishCreate(new Tracked(&deaths), true), "a");
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 0);
    // Replacing the value under a key releases the old one, which nothing else holds by now.
    dictionary->setObject(String::create("x"), "a");
    EXPECT_EQ(deaths, 1);
    array->release();
    dictionary->release();
    EXPECT_EQ(deaths, 2);
    AutoreleasePool::instance().drain();
}

TEST(Containers, DictionaryKeepsFirstInsertionOrder) {
    Dictionary* d = Dictionary::create();
    for (const char* key : {"name", "value", "id"})
        d->setObject(String::create(key), key);
    // Overwriting keeps a key's place, while removing and adding again moves it to the end: name,
    // value, id becomes name, id, value.
    d->setObject(String::create("again"), "name");
    d->removeObjectForKey("value");
    d->setObject(String::create("v"), "value");
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"name", "id", "value"}));
    EXPECT_EQ(d->stringForKey("name")->getString(), "again");
    EXPECT_EQ(d->stringForKey("missing"), nullptr);
    AutoreleasePool::instance().drain();
}

TEST(StringValue, NumericConversionsReadLeadingNumber) {
    EXPECT_EQ(String::create("9223372036854775807")->int64Value(), INT64_MAX);
    EXPECT_EQ(String::create("-12abc")->intValue(), -12);
    EXPECT_EQ(String::create("")->intValue(), 0);
    EXPECT_FLOAT_EQ(String::create("1.5")->floatValue(), 1.5f);
    EXPECT_TRUE(String::create("true")->boolValue());
    EXPECT_FALSE(String::create("0")->boolValue());
    // 1 << 40 does not fit in 32 bits, so a format that cut the argument short would show here.
    EXPECT_EQ(String::createWithFormat("%s %lld", "v", 1LL << 40)->getString(), "v 1099511627776");
    AutoreleasePool::instance().drain();
}
