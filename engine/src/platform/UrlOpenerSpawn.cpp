// Starting the desktop's opener as a child process; the browser opens a tab instead.
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

UrlOpener::~UrlOpener() {
    reapFinished();
}

bool UrlOpener::open(const std::string& url) {
    reapFinished();
    std::vector<std::string> arguments = argvFor(program_, url);
    if (arguments.empty()) {
        // The address may come from outside; it is not echoed into the log.
        log("UrlOpener: refused an address that is not an http, https or mailto URL");
        return false;
    }
    if (!launch_)
        return true;
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        log("UrlOpener: cannot start %s: %s", program_.c_str(), std::strerror(error));
        return false;
    }
    children_.push_back(child);
    return true;
}

void UrlOpener::waitForChildren() {
    for (pid_t child : children_) {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    children_.clear();
}

void UrlOpener::reapFinished() {
    children_.erase(
        std::remove_if(children_.begin(), children_.end(),
                       [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; }),
        children_.end());
}

}  // namespace engine
