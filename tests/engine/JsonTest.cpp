/*
 * Pins down what Json::parse accepts: a whole document of any root type gives a value, while
 * malformed, over-long or too deeply nested text gives an empty optional and no exception. The
 * tests go from valid documents through exact length handling and broken input to the nesting
 * limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Json.h"

using namespace engine;

namespace {

TEST(JsonParse, WellFormedDocumentsGiveTheirRoot) {
    std::optional<JsonValue> root =
        Json::parse(R"({"content": {"user_id": "u1", "present": {"num": 3, "is_gettable": true},
                        "app2apps": [], "name": "日本"}, "n": -9007199254740993})");
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["content"]["user_id"], "u1");
    EXPECT_EQ((*root)["content"]["present"]["num"], 3);
    EXPECT_TRUE((*root)["content"]["present"]["is_gettable"].get<bool>());
    EXPECT_TRUE((*root)["content"]["app2apps"].is_array());
    EXPECT_EQ((*root)["content"]["name"], "日本");
    // This is -(2^53 + 1), which a double cannot hold, so it survives only if integers are kept as
    // integers.
    EXPECT_EQ((*root)["n"].get<int64_t>(), -9007199254740993);

    // A root of null still counts as parsed: the optional is filled and holds a JSON null.
    for (const char* scalar : {"1", "\"text\"", "null", "false", "  [1, 2.5]  "})
        EXPECT_TRUE(Json::parse(scalar)) << scalar;
}

TEST(JsonParse, ReadsExactlyTheGivenLength) {
    // An HTTP body is not NUL-terminated and may fill its buffer to the last byte.
    const char buffer[] = {'{', '"', 'a', '"', ':', '1', '}', 'x', 'y'};
    // The first 7 bytes are a complete object. Reading on to the 'x' would make it fail, as the
    // full 9 bytes do below.
    std::optional<JsonValue> root = Json::parse(std::string_view(buffer, 7));
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["a"], 1);
    EXPECT_FALSE(Json::parse(std::string_view(buffer, sizeof buffer)));
}

TEST(JsonParse, MalformedTextGivesNothingWithoutThrowing) {
    const std::string inputs[] = {
        "",
        "   ",
        "{",
        R"({"a":})",
        "[1,]",
        "{} trailing",
        R"({'single': 1})",
        "\"\xff\xfe\"",
        std::string("{\"a\":\0}", 7),
        std::string(100000, '['),
    };
    for (const std::string& input : inputs) {
        // Declared outside the macro so that the result can be checked after the no-throw test.
        std::optional<JsonValue> root;
        // The prefix keeps the message short for the 100000-character input.
        EXPECT_NO_THROW(root = Json::parse(input)) << input.substr(0, 20);
        EXPECT_FALSE(root) << input.substr(0, 20);
    }
}

TEST(JsonParse, NestingIsLimited) {
    auto nested = [](int levels) {
        return std::string(static_cast<size_t>(levels), '[') +
               std::string(static_cast<size_t>(levels), ']');
    };
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth)));
    // Objects count as levels like arrays: kMaxDepth - 1 arrays around one object reach the limit
    // exactly.
    EXPECT_TRUE(Json::parse(std::string(Json::kMaxDepth - 1, '[') + "{\"a\": 1}" +
                            std::string(Json::kMaxDepth - 1, ']')));
    EXPECT_FALSE(Json::parse(nested(Json::kMaxDepth + 1)));
    // The brackets are balanced, so depth is the one reason to refuse this text.
    EXPECT_FALSE(Json::parse("{\"a\": " + nested(100000) + "}"));
}

}  // namespace
