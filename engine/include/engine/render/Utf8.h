#pragma once

#include <string>

namespace engine {

// Code points of UTF-8 text; each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
