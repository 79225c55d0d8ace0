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
// The same with no file of the child's growing past `bytes` (RLIMIT_FSIZE, SIGXFSZ ignored):
// its writes fail as on a full disk or a read-only folder, while its few lines of standard
// error still fit. The tests run as root, for whom file modes block nothing.
KavostaRun runKavostaWithFileSizeLimit(const std::vector<std::string>& arguments, long bytes);
