#pragma once

#include <filesystem>

// Where tests keep their data folders: the temporary directory the environment names
// (TMPDIR), else memory-backed /dev/shm when there is one, else the system's temporary
// directory. The store syncs every write, and on a disk those syncs were most of the time
// of a test that starts the game; on /dev/shm they cost nothing, the files stay real.
std::filesystem::path scratchDir();
