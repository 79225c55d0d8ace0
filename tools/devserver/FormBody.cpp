/*
 * Splits a form body at "&" and then at the first "=", and decodes each half on its own, so an
 * encoded "%26" or "%3D" ends up as data and not as a separator. One bad escape anywhere rejects
 * the whole body.
 */
#include "FormBody.h"

#include <cstddef>

namespace devserver {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> decode(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c != '%') {
            decoded += c;
        } else {
            // Both digits must lie inside the text: in "%41" i is 0 and 2 < 3 holds, giving 4 * 16
            // + 1 = 65, "A". "%4" is too short and fails.
            bool complete = i + 2 < text.size();
            int high = complete ? hexValue(text[i + 1]) : -1;
            int low = complete ? hexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return decoded;
}

}  // namespace

std::optional<std::map<std::string, std::string>> parseFormBody(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    // A body ending in "&" leaves start equal to the size, which substr still accepts and which
    // yields one empty piece.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        std::string piece = body.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        std::size_t equals = piece.find('=');
        // Without "=", equals is npos, so the whole piece becomes the key and the value is empty.
        std::optional<std::string> key = decode(piece.substr(0, equals));
        std::optional<std::string> value =
            decode(equals == std::string::npos ? std::string() : piece.substr(equals + 1));
        if (!key || !value)
            return std::nullopt;
        // emplace leaves an existing key alone, which is what lets the first of repeated keys win.
        fields.emplace(*key, *value);
    }
    return fields;
}

}  // namespace devserver
