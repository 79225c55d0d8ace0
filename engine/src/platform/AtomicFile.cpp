#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/DataFolderWatch.h"

namespace engine {
namespace {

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
    return mode & ~mask;
}

}  // namespace

bool AtomicFile::write(const std::string& path, const void* data, std::size_t size, mode_t mode) {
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
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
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

}  // namespace engine
