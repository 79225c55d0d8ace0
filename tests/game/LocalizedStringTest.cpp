#include <string>

#include "FreshDataDirTest.h"
#include "engine/platform/Device.h"
#include "shell/LocalizedString.h"

namespace {

using LocalizedText = FreshDataDirTest;

struct TextCase {
    const char* key;
    std::string text;
};

TEST_F(LocalizedText, ParsesTheTableLineByLineWithItsQuirks) {
    const TextCase cases[] = {
        {"MENU_BACK", "Back"},
        {"MULTI_LINE", "first\nsecond"},
        // A line holding "//" is skipped even when it is an entry.
        {"WEB_ADDRESS", "WEB_ADDRESS"},
        {"INLINE_COMMENT", "INLINE_COMMENT"},
        // Without the blank before "=" the dropped character is the closing quote...
        {"NO_BLANK", "tight"},
        // ...and without quotes it is the key's last letter.
        {"NO_QUOTES", "NO_QUOTES"},
        {"NO_QUOTE", "bare"},
        {"TWICE", "first text"},
        {"TRAILING_BLANKS", "trimmed"},
        {"BLANK_BEFORE_SEMICOLON", "kept\" "},
        // No escape but \n is interpreted, and trailing quotes go whatever precedes them.
        {"ESCAPED_QUOTE", "say \\\"hi\\"},
        // A carriage return stays in the line and shields the semicolon and quote.
        {"WITH_CR", "carriage\";\r"},
    };
    for (const TextCase& entry : cases)
        EXPECT_EQ(LocalizedString(entry.key, nullptr), entry.text) << entry.key;
}

TEST_F(LocalizedText, AnAbsentKeyReturnsTheKeyPointerItself) {
    const char* key = "NOT_IN_THE_TABLE";
    EXPECT_EQ(LocalizedString(key, nullptr), key);
}

TEST_F(LocalizedText, ReturnedTextsStayPutAcrossLookups) {
    const char* first = LocalizedString("MENU_BACK", nullptr);
    LocalizedString("MULTI_LINE", nullptr);
    EXPECT_EQ(LocalizedString("MENU_BACK", nullptr), first);
}

TEST_F(LocalizedText, DeviceLanguageChoosesTheFile) {
    engine::Device::setLanguage("ja");
    EXPECT_STREQ(LocalizedString("MENU_BACK", nullptr), "戻る");
    LocalizedStringResetForTesting();
    engine::Device::setLanguage("fr");
    EXPECT_STREQ(LocalizedString("MENU_BACK", nullptr), "Back");
}

TEST_F(LocalizedText, LanguageChangeAfterLoadingHasNoEffect) {
    EXPECT_STREQ(LocalizedString("MENU_BACK", nullptr), "Back");
    engine::Device::setLanguage("ja");
    EXPECT_STREQ(LocalizedString("MENU_BACK", nullptr), "Back");
}

TEST_F(LocalizedText, AMissingFileIsTriedAgainOnTheNextLookup) {
    std::string english = "\"MENU_BACK\" = \"Back\";\n";
    removeResource("Localized_en");
    EXPECT_STREQ(LocalizedString("MENU_BACK", nullptr), "MENU_BACK");
    writeResource("Localized_en", english);
    EXPECT_STREQ(LocalizedString("MENU_BACK", nullptr), "Back");
}

}  // namespace
