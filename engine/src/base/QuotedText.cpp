/*
 * Wraps text in double quotes and escapes quotes, backslashes and control bytes; a newline becomes
 * \x0A.
 */
#include "engine/base/QuotedText.h"

#include <cstdio>

namespace engine {

std::string quotedText(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as below 0x20.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace engine
