/*
 * Makes random ids and secrets from OpenSSL's generator, and checks ids that arrive as text. What
 * newUserId makes passes isValidUserId.
 */
#include "Identifiers.h"

#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace devserver {

namespace {

std::string randomText(std::string_view alphabet, std::size_t length) {
    // Bytes at or above the largest multiple of the alphabet size are drawn again, so every
    // character is equally likely.
    const unsigned limit = 256 - 256 % alphabet.size();
    std::string text;
    // Rejected bytes can leave the text short after one block of 64, so blocks are drawn until it
    // is full; surplus bytes are dropped.
    while (text.size() < length) {
        unsigned char bytes[64];
        if (RAND_bytes(bytes, sizeof bytes) != 1)
            throw std::runtime_error("no random bytes from OpenSSL");
        for (unsigned char byte : bytes) {
            if (byte < limit && text.size() < length)
                text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

}  // namespace

bool isValidUserId(const std::string& text) {
    if (text.empty() || text.size() > 32)
        return false;
    // Explicit ranges keep the test independent of the locale, unlike isalnum.
    for (char c : text) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
        if (!allowed)
            return false;
    }
    return true;
}

std::string newUserId() {
    return randomText("abcdefghjkmnpqrstuvwxyz23456789", 8);
}

std::string newSecret(std::size_t length) {
    return randomText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", length);
}

std::optional<std::int64_t> parseDecimalId(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading space or "+", but does take "-", hence the extra test. "12a"
    // stops before the end, and a number above 9223372036854775807 sets the error; "007" is
    // accepted as 7.
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace devserver
