/*
 * Pins down how a form body becomes a map of fields, and which bodies are refused as a whole.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FormBody.h"

namespace {

using Fields = std::map<std::string, std::string>;

TEST(FormBodyTest, DecodesPercentAndPlusAndSkipsEmptyPieces) {
    struct Case {
        const char* body;
        Fields fields;
    };
    // Pieces are split before they are decoded, so b%26c%3Dd stays one value, "b&c=d". When a name
    // repeats, the first value wins.
    const Case cases[] = {
        {"", {}},
        {"app_name=Runevale&", {{"app_name", "Runevale"}}},
        {"to_user_id=&app_name=Runevale&", {{"to_user_id", ""}, {"app_name", "Runevale"}}},
        {"a=%41%e3%81%82&&b=x+y", {{"a", "A\xe3\x81\x82"}, {"b", "x y"}}},
        {"a=b%26c%3Dd", {{"a", "b&c=d"}}},
        {"flag&a=1", {{"flag", ""}, {"a", "1"}}},
        {"a=first&a=second", {{"a", "first"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::optional<Fields> fields = devserver::parseFormBody(c.body);
        // An empty body is a success with no fields, which differs from the missing value a
        // refusal gives.
        ASSERT_TRUE(fields.has_value());
        EXPECT_EQ(*fields, c.fields);
    }
}

TEST(FormBodyTest, RefusesBrokenPercentSequences) {
    // The sequences are cut short after no digit or one digit, or contain a non-hex digit, in a
    // name as well as in a value. One bad piece refuses the good ones beside it.
    for (const char* body : {"a=%", "a=%4", "a=%4g", "%zz=1", "a=1&b=%"}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(devserver::parseFormBody(body).has_value());
    }
}

}  // namespace
