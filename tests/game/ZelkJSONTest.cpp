/*
 * Pins down what the JSON reader answers for good, mismatched, missing and malformed input:
 * getters fall back to false, 0 or an empty text, and numbers clamp to the int range. Most tests
 * parse a text; others wrap an existing tree or read a body fetched from a loopback server. The
 * fixture collects the log lines, which show exactly what text was parsed, and drains the
 * autorelease pool after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "kit/ZelkJSON.h"
#include "support/HttpLoopbackServer.h"
#include "support/HttpResponseCollector.h"

namespace {

class JsonReader : public ::testing::Test {
  protected:
    // The reader logs the text it reads as a debug line.
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
        engine::setDebugLogging(true);
    }
    // The sink captures this fixture, so it has to be taken out before the fixture is destroyed.
    void TearDown() override {
        engine::setDebugLogging(false);
        engine::setLogSink(nullptr);
        engine::AutoreleasePool::instance().drain();
    }
    std::vector<std::string> logged;
};

const char* kDocument = R"({"yes": true, "no": false, "nothing": null, "one": 1,
    "ratio": 2.75, "big": 1e20, "name": "Slime", "count": "12",
    "list": [10, 20, 30], "empty": [], "child": {"id": 7}})";

TEST_F(JsonReader, TypedGettersAnswerDefaultsForMissingAndMismatchedMembers) {
    ZelkJSON* json = ZelkJSON::createWithChar(kDocument);
    // One parse logs one line, holding the text unchanged.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], kDocument);

    EXPECT_TRUE(json->getBool("yes"));
    // Only a JSON true counts: neither the number 1 nor a non-empty text is taken for it.
    for (const char* notTrue : {"no", "nothing", "one", "name", "missing"})
        EXPECT_FALSE(json->getBool(notTrue)) << notTrue;

    EXPECT_EQ(json->getInt("one"), 1);
    // Fractions are cut off, 1e20 clamps to the largest int, and the text "12" is not converted to
    // a number.
    EXPECT_EQ(json->getInt("ratio"), 2);
    EXPECT_EQ(json->getInt("big"), 2147483647);
    EXPECT_EQ(json->getInt("count"), 0);
    EXPECT_EQ(json->getInt("missing"), 0);
    EXPECT_FLOAT_EQ(json->getFloat("ratio"), 2.75f);
    EXPECT_FLOAT_EQ(json->getFloat("one"), 1.0f);
    EXPECT_EQ(json->getFloat("name"), 0.0f);

    EXPECT_EQ(json->getString("name")->getString(), "Slime");
    // A mismatch gives an empty string object and not null, so a caller can read the result
    // without a check.
    for (const char* notText : {"one", "list", "nothing", "missing"}) {
        engine::String* value = json->getString(notText);
        ASSERT_NE(value, nullptr) << notText;
        EXPECT_EQ(value->getString(), "") << notText;
    }
    // Compares pointers: two calls give two separate string objects.
    EXPECT_NE(json->getString("name"), json->getString("name"));
}

TEST_F(JsonReader, WholeNumbersAndFractionsBeyondTheIntRangeClamp) {
    // Covers both sides of the upper limit, the ends of the 64-bit ranges, and a number too long
    // for any 64-bit integer, which is parsed as floating point. -7.9 becomes -7, so cutting goes
    // towards zero, not down to -8. The lowest int is written as -2147483647 - 1 because
    // 2147483648 alone does not fit an int.
    const std::vector<std::pair<const char*, int>> cases = {
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"3000000000", 2147483647},
        {"18446744073709551615", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-3000000000", -2147483647 - 1},
        {"-9223372036854775808", -2147483647 - 1},
        {"123456789012345678901234567890", 2147483647},
        {"-1e300", -2147483647 - 1},
        {"-7.9", -7},
        {"0", 0},
    };
    for (const auto& [number, expected] : cases) {
        ZelkJSON* json = ZelkJSON::createWithChar(std::string("{\"n\": ") + number + "}");
        EXPECT_EQ(json->getInt("n"), expected) << number;
    }
}

TEST_F(JsonReader, ChildrenByNameAndIndex) {
    ZelkJSON* json = ZelkJSON::createWithChar(kDocument);
    // Counts the top-level members only; the id inside "child" is not among the 11.
    EXPECT_EQ(json->getSize(), 11);
    ZelkJSON* list = json->getJSON("list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSize(), 3);
    ASSERT_NE(list->getJSONAtIndex(2), nullptr);
    EXPECT_EQ(list->getJSONAtIndex(3), nullptr);
    EXPECT_EQ(list->getJSONAtIndex(-1), nullptr);
    EXPECT_EQ(json->getJSON("empty")->getSize(), 0);
    EXPECT_EQ(json->getJSON("empty")->getJSONAtIndex(0), nullptr);
    EXPECT_EQ(json->getJSON("child")->getInt("id"), 7);
    EXPECT_EQ(json->getJSON("missing"), nullptr);
    // A plain value still gives a reader, with size 0, whereas a missing name gives null.
    EXPECT_EQ(json->getJSON("one")->getSize(), 0);
    // Object members count in key order: "big", then "child".
    EXPECT_EQ(json->getJSONAtIndex(0)->getSize(), 0);
    EXPECT_EQ(json->getJSONAtIndex(1)->getSize(), 1);
    EXPECT_EQ(json->getJSONAtIndex(1)->getInt("id"), 7);
}

TEST_F(JsonReader, AChildKeepsTheParsedTreeAlive) {
    ZelkJSON* child = nullptr;
    {
        ZelkJSON* json = ZelkJSON::createWithChar(R"({"child": {"id": 9}})");
        child = json->getJSON("child");
        // Holds the child through the drain below, which lets go of the parent reader. Reading the
        // id afterwards shows that the child does not depend on the parent object staying alive;
        // the release at the end balances this retain.
        child->retain();
    }
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(child->getInt("id"), 9);
    child->release();
}

TEST_F(JsonReader, MalformedTextGivesAReaderWithoutANode) {
    // The last text starts with a complete object, but what follows it makes the whole text
    // malformed, so nothing of it is kept. Creation still returns a reader, and every getter on it
    // gives its default.
    for (const char* text : {"{\"id\": ", "", "not json", "{\"a\": 1} trailing"}) {
        ZelkJSON* json = ZelkJSON::createWithChar(text);
        ASSERT_NE(json, nullptr);
        EXPECT_EQ(json->getSize(), 0) << text;
        EXPECT_EQ(json->getInt("id"), 0) << text;
        EXPECT_EQ(json->getString("id")->getString(), "") << text;
        EXPECT_EQ(json->getJSON("id"), nullptr) << text;
        EXPECT_EQ(json->getJSONAtIndex(0), nullptr) << text;
        EXPECT_FALSE(json->getBool("id")) << text;
    }
    EXPECT_EQ(ZelkJSON::createWithJson(nullptr)->getInt("id"), 0);
}

TEST_F(JsonReader, ABodyWithoutTerminatorIsReadToExactlyItsLength) {
    const char body[] = {'{', '"', 'n', '"', ':', '5', '}'};
    // The body is 7 bytes with no terminating zero. Reading one byte further would take in the 'x'
    // and turn valid JSON into malformed text, giving 0 in place of 5.
    std::vector<char> buffer(body, body + sizeof body);
    buffer.push_back('x');  // bytes after the body are not part of it
    ZelkJSON* json = ZelkJSON::createWithChar(std::string_view(buffer.data(), sizeof body));
    EXPECT_EQ(json->getInt("n"), 5);
    EXPECT_EQ(logged.back(), "{\"n\":5}");
}

TEST_F(JsonReader, WrapsANodeOfAnExistingTree) {
    // The outer list becomes an object because each element is a pair led by a string; {1, 2} has
    // no such pairs and becomes an array.
    nlohmann::json tree = {{"flag", true}, {"items", {1, 2}}};
    ZelkJSON* json = ZelkJSON::createWithJson(&tree);
    EXPECT_TRUE(json->getBool("flag"));
    EXPECT_EQ(json->getJSON("items")->getSize(), 2);
    // Wrapping a node parses no text, so no line is logged.
    EXPECT_TRUE(logged.empty());
}

}  // namespace

TEST_F(JsonReader, ReadsAServerResponseBodyToItsExactLength) {
    httplib::Server server;
    server.Get("/user", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"id": 42, "name": "Hero"})", "application/json");
    });
    HttpLoopbackServer loopback(server);
    HttpResponseCollector responses;
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(loopback.url("/user"));
    request->setResponseCallback(responses.callback());
    engine::HttpClient::getInstance()->send(request);
    // Stops the test when no answer came, since responses[0] below needs one.
    ASSERT_TRUE(responses.waitFor(1));

    ZelkJSON* json = ZelkJSON::createWithResponse(responses[0]);
    EXPECT_EQ(json->getInt("id"), 42);
    EXPECT_STREQ(json->getString("name")->getCString(), "Hero");
    // A null response gives an empty reader, as malformed text does.
    EXPECT_EQ(ZelkJSON::createWithResponse(nullptr)->getSize(), 0);
}
