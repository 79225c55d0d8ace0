/*
 * Starts the game with posix_spawnp, waits for its end and returns the exit code and the error
 * text. Both public functions go through one helper, which sends the child's standard error to a
 * temporary file and reads it only after the child has ended.
 */
#include "support/KavostaProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

extern char** environ;

namespace {

// A negative limit runs the game as it is; otherwise through util-linux's prlimit.
KavostaRun runWithFileSizeLimit(const std::vector<std::string>& arguments, long limit) {
    KavostaRun run;
    // The process id keeps test processes apart; runs within one process share the name and must
    // follow one another.
    std::string errorFile = "/tmp/kavosta-stderr-" + std::to_string(::getpid()) + ".txt";
    std::vector<std::string> argv;
    if (limit >= 0)
        argv = {"prlimit", "--fsize=" + std::to_string(limit), "--"};
    argv.push_back(KAVOSTA_BINARY);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of argv, which must not change until the spawn is done.
    std::vector<char*> raw;
    for (std::string& argument : argv)
        raw.push_back(argument.data());
    raw.push_back(nullptr);

    // An ignored signal stays ignored across exec: a write past the limit then fails
    // instead of killing the game.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    // Set in this process because the child inherits it, and put back once the child has ended.
    if (limit >= 0)
        sigaction(SIGXFSZ, &ignore, &previous);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // If the spawn fails, exitCode keeps its -1.
    if (posix_spawnp(&pid, raw[0], &actions, nullptr, raw.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A death by signal is reported the shell's way: SIGKILL, 9, gives 137.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (limit >= 0)
        sigaction(SIGXFSZ, &previous, nullptr);
    std::ifstream in(errorFile);
    run.errorOutput.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ::unlink(errorFile.c_str());
    return run;
}

}  // namespace

KavostaRun runKavosta(const std::vector<std::string>& arguments) {
    return runWithFileSizeLimit(arguments, -1);
}

KavostaRun runKavostaWithFileSizeLimit(const std::vector<std::string>& arguments, long bytes) {
    return runWithFileSizeLimit(arguments, bytes);
}
