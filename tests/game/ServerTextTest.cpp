/*
 * Pins the text rules that surround the server requests: encoding, language codes, quotation
 * marks, and which ids, icon names and addresses are accepted. Nearly every test runs a table of
 * inputs with their expected results, and none starts a server or a menu. The device language is
 * shared by the whole process, so the test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/platform/Device.h"
#include "kit/ZelkNetworking.h"
#include "service/ServerClient.h"
#include "shell/GameController.h"

TEST(ServerText, UrlEncodeKeepsUnreservedBytesAndEncodesEveryOther) {
    // Encoding works on bytes, not characters: the one character E3 81 82 becomes three escapes,
    // with capital hex digits.
    const std::pair<std::string, std::string> cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a/b", "a%2Fb"},
        {"line\n", "line%0A"},
        {"\xE3\x81\x82", "%E3%81%82"},
        {"id&user_id=x", "id%26user_id%3Dx"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(GameController::urlEncode(text), encoded) << text;
}

TEST(ServerText, TheLanguageCodeIsOneTheWebPageKnowsOrEnglish) {
    std::string saved = engine::Device::getLanguage();
    // Twelve codes pass through unchanged; nl and xx are not among them and fall back to en.
    const std::pair<std::string, std::string> cases[] = {
        {"ja", "ja"}, {"zh", "zh"}, {"fr", "fr"}, {"it", "it"}, {"de", "de"},
        {"es", "es"}, {"ru", "ru"}, {"ko", "ko"}, {"hu", "hu"}, {"pt", "pt"},
        {"ar", "ar"}, {"en", "en"}, {"nl", "en"}, {"xx", "en"},
    };
    for (const auto& [device, code] : cases) {
        engine::Device::setLanguage(device);
        EXPECT_STREQ(GameController::sharedInstance()->getCurrentLanguageStr(), code.c_str())
            << device;
    }
    engine::Device::setLanguage(saved);
}

TEST(ServerText, EscapeConvertTurnsEveryApostropheIntoARightQuotationMark) {
    GameController* controller = GameController::sharedInstance();
    // Opening and closing apostrophes are treated alike, so both ends of 'gift' get the same mark,
    // three bytes long in UTF-8.
    EXPECT_EQ(controller->escapeConvert(engine::String::create("Hero's 'gift'"))->getString(),
              "Hero\xE2\x80\x99s \xE2\x80\x99gift\xE2\x80\x99");
    EXPECT_EQ(controller->escapeConvert(engine::String::create("no quote"))->getString(),
              "no quote");
    // Null gives an empty string object, not null, so the result can be used without a check.
    EXPECT_EQ(controller->escapeConvert(nullptr)->getString(), "");
    // No frame loop runs here, so the test itself empties the pool that holds the strings it made.
    engine::AutoreleasePool::instance().drain();
}

TEST(ServerText, UserIdsAreOneToThirtyTwoLettersDigitsDashesOrUnderscores) {
    // The limit lies between 32 and 33 characters. Letters means ASCII letters: the Japanese one
    // at the end is refused.
    const std::pair<std::string, bool> cases[] = {
        {"a", true},
        {"Ab-9_z", true},
        {std::string(32, 'x'), true},
        {std::string(33, 'x'), false},
        {"", false},
        {"a&b", false},
        {"a b", false},
        {"../x", false},
        {"\xE3\x81\x82", false},
    };
    for (const auto& [id, valid] : cases)
        EXPECT_EQ(ServerClient::isValidUserId(id), valid) << id;
}

TEST(ServerText, IconNamesThatCouldLeaveTheirFolderAreRefused) {
    // Looser than the rule for user ids: spaces and Japanese text pass, up to 64 bytes.
    // Separators, two dots in a row anywhere, and control characters do not. The last case passes
    // its length, as otherwise the string would end at the zero byte and become the valid name
    // nul.
    const std::pair<std::string, bool> cases[] = {
        {"Kavosta Puzzle", true},
        {"ゲーム", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {"x..y", false},
        {"tab\tname", false},
        {std::string("nul\0x", 5), false},
    };
    for (const auto& [name, safe] : cases) {
        EXPECT_EQ(ServerClient::isSafeIconName(name), safe) << name;
        // The path is empty exactly when the name is refused, so a caller can test the path alone.
        EXPECT_EQ(ServerClient::appToAppIconPath(name).empty(), !safe) << name;
    }
}

TEST(ServerText, RequestsGoOverHttpsOrToThisMachine) {
    const std::pair<std::string, bool> cases[] = {
        {"https://game.example/", true},
        {"HTTPS://game.example/a", true},
        {"http://127.0.0.1:8080/", true},
        {"http://localhost/icons/a.png", true},
        {"http://[::1]:99/", true},
        {"http://game.example/", false},
        {"http://127.0.0.1.game.example/", false},
        {"http://127.0.0.1@game.example/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"users/add/user", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(ZelkNetworking::isAllowedUrl(url), allowed) << url;
}
