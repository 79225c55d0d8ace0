#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"

// A writable folder of its own for a target that reads a file of the data folder: in
// memory (/dev/shm) where there is one, so that a run is not bound by the disk.
class SideFile {
  public:
    explicit SideFile(const char* name) {
        const std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        folder_ = base + "/kavosta-fuzz-" + std::to_string(::getpid()) + "/";
        engine::FileUtils::instance().setWritablePath(folder_);
        path_ = engine::FileUtils::instance().getWritablePath() + name;
    }
    // Replaces the file with the input.
    void write(const uint8_t* data, size_t size) const {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Removes what the reader made beside the file (moved-aside copies among them).
    void clear() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
            std::filesystem::remove_all(entry.path(), error);
    }
    const std::string& path() const { return path_; }

  private:
    std::string folder_;
    std::string path_;
};
