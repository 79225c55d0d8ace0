#pragma once

#include <string>

namespace engine {

// Code points of UTF-8 text; each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);
// The UTF-8 bytes of one code point (U+FFFD for one that is not a character).
std::string encodeUtf8(char32_t code);

}  // namespace engine
