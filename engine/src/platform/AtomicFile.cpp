/*
 * Reads, replaces, sets aside and appends to files so that a crash or a failed write does the
 * least damage. A replacement is written in full to a temporary file beside the target, synced,
 * and then renamed over it, so the path shows either the old content or the new. Damaged files are
 * renamed with a recognisable suffix that can be searched for later. Successful changes to the
 * folder are announced to DataFolderWatch.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/platform/DataFolderWatch.h"

namespace engine {
namespace {

// A write may take only part of the data, so the loop continues from where it stopped; an
// interrupted call is repeated. On failure errno is left for the caller to report.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    // "a/b" gives "a", "/b" gives "/", and a bare "b" gives the current directory.
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename is only durable once the directory entry itself reaches the disk.
void syncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Read once: umask can only be read by setting it, which no later write should race with.
mode_t withoutUmask(mode_t mode) {
    static const mode_t mask = [] {
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    // fchmod ignores the umask, so it is applied by hand: 0666 with a mask of 022 becomes 0644.
    return mode & ~mask;
}

}  // namespace

bool AtomicFile::write(const std::string& path, const void* data, std::size_t size, mode_t mode) {
    // The temporary file shares the target's directory because rename cannot cross file systems.
    // mkostemp fills in the X characters in place, hence the writable, terminated copy.
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        log("AtomicFile: cannot create a temporary file for %s: %s", path.c_str(),
            std::strerror(errno));
        return false;
    }
    // The temporary file is made private; the file it becomes gets the mode asked for.
    bool ok = ::fchmod(fd, withoutUmask(mode)) == 0 &&
              writeAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
    // Saved now because close and unlink below may overwrite errno before it is logged.
    int savedErrno = errno;
    // A failing close can be the first sign of a lost write, so it counts, but it does not hide an
    // earlier error.
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    // Must follow the fsync; otherwise a crash could leave the new name pointing at incomplete
    // data.
    if (ok && ::rename(temporary.data(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temporary.data());
        log("AtomicFile: cannot write %s: %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    syncDirectory(directoryOf(path));
    DataFolderWatch::changed();
    return true;
}

std::optional<std::string> AtomicFile::read(const std::string& path, bool* missing) {
    if (missing)
        *missing = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Tells a file that does not exist from one that exists but cannot be opened; both return
        // nullopt.
        if (missing)
            *missing = errno == ENOENT;
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    // An interrupted read appends nothing and goes round again; the loop ends at 0 for end of file
    // or at a real error.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        text.append(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    ::close(fd);
    // Text read before an error is dropped, so a caller does not mistake part of a file for all of
    // it.
    if (got < 0)
        return std::nullopt;
    return text;
}

bool AtomicFile::moveAside(const std::string& path, const char* why) {
    // A second file damaged in the same second must not replace the first one kept.
    std::string aside = path + ".corrupt-" + std::to_string(Clock::now());
    std::error_code error;
    // If the name ending in a time of 100 is taken, "100-2" is tried, then "100-3". A failing
    // exists call returns false and ends the search.
    for (int n = 2; std::filesystem::exists(aside, error); ++n)
        aside = path + ".corrupt-" + std::to_string(Clock::now()) + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        log("AtomicFile: %s %s and cannot be moved: %s; it is left as it is", path.c_str(), why,
            std::strerror(errno));
        return false;
    }
    syncDirectory(directoryOf(path));
    DataFolderWatch::changed();
    log("AtomicFile: %s %s; moved aside as %s", path.c_str(), why, aside.c_str());
    return true;
}

bool AtomicFile::hasMovedAside(const std::string& path) {
    namespace fs = std::filesystem;
    // Must match the suffix moveAside uses. A directory that cannot be listed yields no entries,
    // so the answer is then false.
    const std::string prefix = fs::path(path).filename().string() + ".corrupt-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directoryOf(path), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

bool AtomicFile::appendLine(const std::string& path, const std::string& line) {
    // Opened for reading too, because the last byte is read back below.
    int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("AtomicFile: cannot append to %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat status {};
    // If an earlier append was cut short, the file does not end in a newline and one is put first,
    // so the new line stays separate from the broken one. An empty file, or a last byte that
    // cannot be read, counts as properly ended.
    char last = '\n';
    if (::fstat(fd, &status) == 0 && status.st_size > 0 &&
        ::pread(fd, &last, 1, status.st_size - 1) != 1)
        last = '\n';
    // One write, so that a crash cuts at most this line.
    const std::string text = (last == '\n' ? "" : "\n") + line + "\n";
    const bool ok = writeAll(fd, text.data(), text.size());
    const int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        log("AtomicFile: cannot append to %s: %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    DataFolderWatch::changed();
    return true;
}

}  // namespace engine
