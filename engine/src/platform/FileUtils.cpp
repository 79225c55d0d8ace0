/*
 * Resolves resource names to paths, reads whole or truncated files and provides a directory to
 * write to. A read first passes through fullPathForFilename, which tries the search paths under
 * the resource root, and then through readFile; a name that resolves to nothing ends as empty
 * data, not as an error. The writable directory is created lazily, the first time its path is
 * requested.
 */
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string withSeparator(std::string directory) {
    if (directory.empty() || directory.back() != '/')
        directory += '/';
    return directory;
}

// The error_code overload keeps a missing or unreadable path from throwing; it simply counts as no
// file.
bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string executableDirectory() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome)
        return withSeparator(std::string(dataHome) + "/kavosta");
    const char* home = std::getenv("HOME");
    return withSeparator(std::string(home && *home ? home : ".") + "/.local/share/kavosta");
}

// At most `limit` bytes in one read of the size the file has, not a byte at a time: a scripted
// stage reads every sheet and table it names.
template <typename Bytes>
Bytes readFile(const std::string& path, std::size_t limit) {
    if (path.empty())
        return {};
    // Opening at the end makes tellg give the file's size. A failed open takes the -1 branch and
    // returns the same empty result as an empty file.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff end = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (end < 0)
        return {};
    // Parentheses matter here: braces could pick the initializer-list constructor and make a
    // two-element container. With a limit of 16, a 1000-byte file allocates and reads just 16
    // bytes.
    Bytes bytes(std::min(static_cast<std::size_t>(end), limit), '\0');
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Drops the zero-filled tail if fewer bytes arrived than the size promised, for example when
    // the file shrank in between.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils fileUtils;
    return fileUtils;
}

FileUtils::FileUtils()
    : resourceRoot_(findDefaultResourceRoot()), writablePath_(defaultWritablePath()) {}

void FileUtils::setResourceRoot(const std::string& directory) {
    resourceRoot_ = withSeparator(directory);
}

std::string FileUtils::findDefaultResourceRoot() {
    std::vector<fs::path> candidates;
    std::string exeDir = executableDirectory();
    if (!exeDir.empty()) {
        candidates.push_back(fs::path(exeDir) / "Resources");
        candidates.push_back(fs::path(exeDir) / ".." / "Resources");
    }
    candidates.push_back(fs::path(KAVOSTA_SOURCE_DIR) / "Resources");
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        // A candidate counts only if it holds an "HD" directory, so an unrelated "Resources"
        // folder is passed over. The first match wins, which puts folders near the executable
        // before the source tree.
        if (fs::is_directory(candidate / "HD", error)) {
            return withSeparator(fs::weakly_canonical(candidate, error).string());
        }
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty())
        return {};
    // Absolute names bypass the resource root and the search paths, so a path that is already
    // resolved and absolute can be passed back in.
    if (name.front() == '/')
        return isRegularFile(name) ? name : std::string();
    for (const std::string& searchPath : searchPaths_) {
        fs::path candidate = fs::path(resourceRoot_) / searchPath / name;
        if (isRegularFile(candidate))
            return candidate.string();
    }
    fs::path candidate = fs::path(resourceRoot_) / name;
    return isRegularFile(candidate) ? candidate.string() : std::string();
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    return readFile<std::vector<uint8_t>>(fullPathForFilename(name),
                                          std::numeric_limits<std::size_t>::max());
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name, std::size_t limit) const {
    return readFile<std::vector<uint8_t>>(fullPathForFilename(name), limit);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readFile<std::string>(fullPathForFilename(name),
                                 std::numeric_limits<std::size_t>::max());
}

const std::string& FileUtils::getWritablePath() {
    if (std::string error; !writablePathReady_ && !prepareWritablePath(error))
        log("FileUtils: %s", error.c_str());
    return writablePath_;
}

bool FileUtils::prepareWritablePath(std::string& error) {
    // Set before the attempt, so a failure is reported once and later getWritablePath calls don't
    // retry until setWritablePath clears the flag.
    writablePathReady_ = true;
    std::error_code failure;
    fs::create_directories(writablePath_, failure);
    // Catches a path that exists as something other than a directory when creation itself reported
    // no error.
    if (!failure && !fs::is_directory(writablePath_, failure))
        failure = std::make_error_code(std::errc::not_a_directory);
    if (!failure)
        return true;
    error = "cannot create " + writablePath_ + ": " + failure.message();
    return false;
}

void FileUtils::setWritablePath(const std::string& directory) {
    // Resolved once, here: a later change of the working directory moves nothing.
    std::error_code error;
    const fs::path absolute = directory.empty() ? fs::path() : fs::absolute(directory, error);
    // If the path cannot be made absolute, the directory is kept as given. An empty one becomes
    // "/" through withSeparator.
    writablePath_ = withSeparator(error || absolute.empty() ? directory : absolute.string());
    writablePathReady_ = false;
}

}  // namespace engine
