#pragma once

#include <string>

namespace engine {
class String;
}  // namespace engine

// The small text transformations of links and share texts.
class TextUtilities {
  public:
    TextUtilities() = delete;

    // Unreserved bytes (letters, digits, "-", ".", "_", "~") as they are, every other byte
    // as "%XX" in upper-case hexadecimal.
    static std::string urlEncode(const std::string& text);
    // The device language as one of the codes the game's web page knows; "en" otherwise.
    static const char* webLanguageCode();
    // A new string with every ASCII apostrophe turned into U+2019; empty for null.
    static engine::String* typographicApostrophes(engine::String* text);
};
