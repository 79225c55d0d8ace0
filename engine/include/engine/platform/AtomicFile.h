#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace engine {

// Replaces a file so that a crash leaves either the old or the new contents, never a mix:
// a temporary file beside it is written and synced, renamed over it, and the directory synced.
class AtomicFile {
  public:
    // The usual mode of what the game writes, less what the process's umask takes away.
    static constexpr mode_t kShared = 0644;
    // For what only the player may read (the account's id).
    static constexpr mode_t kPrivate = 0600;

    // False (with one log line) when any step fails; the temporary file is then removed.
    static bool write(const std::string& path, const void* data, std::size_t size,
                      mode_t mode = kShared);
};

}  // namespace engine
