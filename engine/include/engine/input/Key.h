#pragma once

#include <string>

namespace engine {

// The keys a desktop game answers (Backend::pressKey says how).
enum class Key { Escape, Backspace, Space, Enter };

// "Escape", "Backspace", "Space", "Enter" (also "Return"), in any case.
bool keyFromName(const std::string& name, Key& key);

}  // namespace engine
