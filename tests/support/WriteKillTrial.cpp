#include "support/WriteKillTrial.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return trial;
    trial.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    trial.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return trial;
}
