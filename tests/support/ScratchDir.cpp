#include "support/ScratchDir.h"

#include <unistd.h>

#include <cstdlib>

std::filesystem::path scratchDir() {
    const char* chosen = std::getenv("TMPDIR");
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    if ((!chosen || !*chosen) && std::filesystem::is_directory(memory, error) &&
        ::access(memory.c_str(), W_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}
