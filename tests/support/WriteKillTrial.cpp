#include "support/WriteKillTrial.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// 30 s in steps of 10 ms.
constexpr int kPatienceTicks = 3000;

// The child's count of writes and the one to die at.
int writesSeen = 0;
int dieAtWrite = 0;

void countWrite() {
    if (++writesSeen == dieAtWrite)
        ::raise(SIGKILL);
}

void onUpdate(void*, int, const char*, const char*, sqlite3_int64) {
    countWrite();
}

int onCommit(void*) {
    countWrite();
    return 0;
}

int watchConnection(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_update_hook(db, onUpdate, nullptr);
    sqlite3_commit_hook(db, onCommit, nullptr);
    return SQLITE_OK;
}

}  // namespace

WriteKillTrial WriteKillTrial::run(int write, const std::function<void()>& work) {
    WriteKillTrial trial;
    const pid_t child = ::fork();
    if (child < 0)
        return trial;
    if (child == 0) {
        writesSeen = 0;
        dieAtWrite = write;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
        work();
        ::_exit(0);
    }
    // A child that neither finishes nor dies in time is stopped and counts as neither.
    int status = 0;
    pid_t waited = 0;
    for (int tick = 0; tick < kPatienceTicks && waited == 0; ++tick) {
        waited = ::waitpid(child, &status, WNOHANG);
        if (waited == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (waited != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return trial;
    }
    trial.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    trial.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return trial;
}
