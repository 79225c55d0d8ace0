#pragma once

namespace engine {

// Where a copy of the writable directory is kept outside the process (the browser keeps it
// in IndexedDB), this starts bringing that copy up to date; elsewhere it does nothing. Called
// once a change is for good: a committed transaction, an atomic replace, an appended line.
class DataFolderWatch {
  public:
    static void changed();
    // True where there is such a copy; callers can skip the work of watching where not.
    static bool hasCopy();
};

}  // namespace engine
