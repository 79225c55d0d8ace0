#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Finds resources by name under the resource root and owns the writable directory.
class FileUtils {
  public:
    static FileUtils& instance();

    // The folder that holds HD/ and the other resource folders.
    void setResourceRoot(const std::string& directory);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    // Beside the executable (Resources/ or ../Resources/), else the source tree's; empty if none.
    static std::string findDefaultResourceRoot();

    // Folders under the resource root searched in order; the root itself is searched last.
    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // An absolute path that exists is returned as it is; empty when nothing is found.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // The whole file; empty when it is missing or unreadable.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    // At most the first `limit` bytes of the file; empty when it is missing or unreadable.
    std::vector<uint8_t> getDataFromFile(const std::string& name, std::size_t limit) const;
    std::string getStringFromFile(const std::string& name) const;

    // Always ends in a separator and exists (created on first use).
    const std::string& getWritablePath();
    // A relative directory is made absolute here, once.
    void setWritablePath(const std::string& directory);
    // Makes the writable directory now; false, with the reason, when it cannot be made (a
    // regular file of that name, a parent that cannot be written). Then getWritablePath()
    // does not try again.
    bool prepareWritablePath(std::string& error);

  private:
    FileUtils();
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    bool writablePathReady_ = false;
};

}  // namespace engine
