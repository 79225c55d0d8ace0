#pragma once

#include <functional>

// A process killed at a chosen database write: `work` runs in a forked child, in which
// every row SQLite changes and every commit counts as one write, and the child is killed
// with SIGKILL at the `write`-th one (a commit dies before it lands). The parent waits and
// reads the file afterwards, which plays back what the child left in its journal. A child
// still running after 30 s is stopped, and the trial is neither killed nor finished.
struct WriteKillTrial {
    bool killed = false;
    // The work ran to its end without reaching that write.
    bool finished = false;

    static WriteKillTrial run(int write, const std::function<void()>& work);
};
