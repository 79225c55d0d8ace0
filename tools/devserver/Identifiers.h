#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

// 1 to 32 letters, digits, "-" or "_": the only user ids the game accepts.
bool isValidUserId(const std::string& text);

// A fresh user id of 8 characters, short enough for the game's invitation field. Letters
// and digits that are easy to mistake for each other are left out, since players type it.
std::string newUserId();

// `length` random letters and digits, for API keys and admin tokens.
std::string newSecret(std::size_t length);

// A non-negative decimal number with nothing around it; empty for anything else, or when it
// does not fit.
std::optional<std::int64_t> parseDecimalId(const std::string& text);

}  // namespace devserver
