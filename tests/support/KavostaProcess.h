#pragma once

#include <string>
#include <vector>

// Runs the kavosta executable as a child process, arguments passed as they are (no
// shell), and keeps what it wrote to standard error.
struct KavostaRun {
    int exitCode = -1;
    std::string errorOutput;
};

KavostaRun runKavosta(const std::vector<std::string>& arguments);
