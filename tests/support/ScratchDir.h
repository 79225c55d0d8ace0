#pragma once

#include <filesystem>
#include <string>

// Where tests keep their data folders: the temporary directory the environment names
// (TMPDIR), else memory-backed /dev/shm when there is one, else the system's temporary
// directory. The store syncs every write, and on a disk those syncs were most of the time
// of a test that starts the game; on /dev/shm they cost nothing, the files stay real.
std::filesystem::path scratchDir();

// A folder of its own in scratchDir() for the running test: the prefix, the process and the
// test's name, one path component however the name is made (a parameterised test's name
// holds a '/', which would leave the folder above it behind).
std::filesystem::path scratchFolderForTest(const std::string& prefix);
