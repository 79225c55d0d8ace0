#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Replaces a file so that a crash leaves either the old or the new contents, never a mix:
// a temporary file beside it is written and synced, renamed over it, and the directory synced.
class AtomicFile {
  public:
    // False (with one log line) when any step fails; the temporary file is then removed.
    static bool write(const std::string& path, const void* data, std::size_t size);
};

}  // namespace engine
