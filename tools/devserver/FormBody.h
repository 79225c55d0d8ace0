#pragma once

#include <map>
#include <optional>
#include <string>

namespace devserver {

// A form body "key=value&key=value&" with percent-encoded keys and values ("+" is a space).
// Empty pieces are skipped, so the game's trailing "&" is harmless; the first of repeated keys
// wins. Empty when a "%" is not followed by two hexadecimal digits.
std::optional<std::map<std::string, std::string>> parseFormBody(const std::string& body);

}  // namespace devserver
