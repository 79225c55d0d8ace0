#pragma once

#include <cstddef>
#include <string>

namespace devserver {

// The secret kept in `path` (readable by its owner alone), made of `length` random letters and
// digits and written there when the file does not exist yet.
std::string readOrCreateSecret(const std::string& path, std::size_t length);

}  // namespace devserver
