#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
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
    // The whole file; nullopt when it is missing or cannot be read (a directory, an I/O
    // error). `missing` tells the two apart.
    static std::optional<std::string> read(const std::string& path, bool* missing = nullptr);
    // Renames a file the game cannot use to "<path>.corrupt-<unix time>", so that the next
    // write does not destroy what it may still hold; one log line names both paths. False
    // when it cannot be moved (then it must not be written over either).
    static bool moveAside(const std::string& path, const char* why);
    // Whether a file of that path was moved aside at some earlier time.
    static bool hasMovedAside(const std::string& path);
    // Appends the text as one line: after a line feed when the file does not end in one
    // (a line cut short by a crash), and ending in one. False, with one log line, when the
    // write fails.
    static bool appendLine(const std::string& path, const std::string& line);
};

}  // namespace engine
