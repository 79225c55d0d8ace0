#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace engine {

// Opens web and mail addresses with the desktop's opener program, started with an argument
// vector and never through a shell.
class UrlOpener {
  public:
    // `launch` false: addresses are checked and logged only (headless runs and tests).
    explicit UrlOpener(bool launch = false, std::string program = "xdg-open");
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // The argument vector that opens `url`, or empty when the address is refused: only
    // http, https and mailto addresses without control characters are opened.
    static std::vector<std::string> argvFor(const std::string& program, const std::string& url);

    // False, with one log line, for a refused address or a program that does not start.
    bool open(const std::string& url);
    // Blocks until every opener started so far has ended.
    void waitForChildren();

  private:
    void reapFinished();

    bool launch_;
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace engine
