/*
 * Supplies three text helpers to GameController: URL encoding handed on to ZelkNetworking, a
 * language code, and apostrophe conversion.
 */
#include <set>
#include <string>

#include "engine/base/String.h"
#include "engine/platform/Device.h"
#include "kit/ZelkNetworking.h"
#include "shell/GameController.h"

std::string GameController::urlEncode(const std::string& text) {
    return ZelkNetworking::urlEncode(text);
}

const char* GameController::getCurrentLanguageStr() {
    static const std::set<std::string> kKnown = {"zh", "fr", "it", "de", "es", "ru",
                                                 "ko", "ja", "hu", "pt", "ar"};
    // A language outside the set falls back to "en". A hit returns a pointer into the static set,
    // so it stays valid after the call.
    auto found = kKnown.find(engine::Device::getLanguage());
    return found == kKnown.end() ? "en" : found->c_str();
}

engine::String* GameController::escapeConvert(engine::String* text) {
    std::string converted;
    // A null text gives an empty String, not null.
    if (text) {
        for (char c : text->getString()) {
            // One byte becomes the three UTF-8 bytes of U+2019, so "it's" grows from 4 bytes to 6.
            if (c == '\'')
                converted += "\xE2\x80\x99";
            else
                converted += c;
        }
    }
    return engine::String::create(converted);
}
