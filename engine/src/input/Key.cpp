/*
 * Looks up a key by name, ignoring case; "Enter" and "RETURN" both give Key::Enter. An unknown
 * name returns false and leaves key unchanged.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

bool keyFromName(const std::string& name, Key& key) {
    std::string lower = name;
    // The lambda takes an unsigned char because tolower is undefined for most negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, Key> names[] = {
        {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"space", Key::Space},
        {"enter", Key::Enter},   {"return", Key::Enter},
    };
    for (const auto& [text, value] : names) {
        if (lower == text) {
            key = value;
            return true;
        }
    }
    return false;
}

}  // namespace engine
