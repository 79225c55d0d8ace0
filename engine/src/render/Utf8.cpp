/*
 * Converts between UTF-8 bytes and code points, with U+FFFD standing in for whatever is not a
 * valid character in either direction.
 */
#include "engine/render/Utf8.h"

namespace engine {

std::u32string decodeUtf8(const std::string& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string result;
    // Each character uses up at least one byte, so the byte count is enough room.
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        }
        // Length 0 marks a byte that cannot lead, such as 0x80 or 0xFF; a sequence cut off by the
        // end of the text fails too.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC,
            // the euro sign.
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static const char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && length > 1 &&
            (code < kMinimum[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF))
            valid = false;
        if (valid) {
            result.push_back(code);
            i += static_cast<size_t>(length);
        } else {
            result.push_back(kReplacement);
            // Moves on by one byte only, so a valid character right after a broken lead is kept.
            // C0 80 gives two replacements.
            ++i;
        }
    }
    return result;
}

std::string encodeUtf8(char32_t code) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        code = 0xFFFD;
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        // U+00E9 gives C3 A9: the upper bits, 0x3, go in the lead and the lower six, 0x29, in the
        // next byte.
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

}  // namespace engine
