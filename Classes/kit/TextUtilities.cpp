/*
 * Percent-encodes query values byte by byte, maps the device language to a web page code and swaps
 * straight apostrophes for curly ones; the functions share no state.
 */
#include "kit/TextUtilities.h"

#include <cctype>
#include <set>

#include "engine/base/String.h"
#include "engine/platform/Device.h"

std::string TextUtilities::urlEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Reading bytes as unsigned keeps isalnum defined and both table indexes within 0 to 15: 0xE9
    // gives kHex[14] and kHex[9], so "%E9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0f];
        }
    }
    return encoded;
}

const char* TextUtilities::webLanguageCode() {
    static const std::set<std::string> kKnown = {"zh", "fr", "it", "de", "es", "ru",
                                                 "ko", "ja", "hu", "pt", "ar"};
    auto found = kKnown.find(engine::Device::getLanguage());
    // The pointer stays valid after the call, as it refers to a literal or into the static set.
    return found == kKnown.end() ? "en" : found->c_str();
}

engine::String* TextUtilities::typographicApostrophes(engine::String* text) {
    std::string converted;
    if (text) {
        for (char c : text->getString()) {
            if (c == '\'')
                converted += "\xE2\x80\x99";
            else
                converted += c;
        }
    }
    return engine::String::create(converted);
}
