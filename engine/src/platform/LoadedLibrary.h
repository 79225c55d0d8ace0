#pragma once

#include <string>

namespace engine {

// A shared library opened the first time a feature needs it, not at the process's start. Every
// library the executable is linked to is mapped and resolved at each start together with all
// the libraries under it (libcurl's TLS and protocol stack, the mixer's codecs, the picture and
// font libraries): most of a short scripted run, which never plays a sound or decodes a
// picture. A feature keeps the functions it calls in a table filled from the library; the
// browser build links everything in, so there the table holds the functions themselves.
// Opened libraries stay for the life of the process.
class LoadedLibrary {
  public:
    // `file` is the library's versioned file name, as the dynamic loader looks it up.
    explicit LoadedLibrary(const char* file);
    // Null when the library or the function is missing; error() then says which.
    void* function(const char* name);
    bool isComplete() const { return error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    std::string file_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine

// A table member for the library function `name`, of its own type and name.
#define KAVOSTA_LIBRARY_MEMBER(name) decltype(&::name) name = nullptr;

// Fills `table`'s member for `name` from `library`.
#ifdef __EMSCRIPTEN__
#define KAVOSTA_LIBRARY_RESOLVE(library, table, name) \
    static_cast<void>(library);                       \
    (table).name = &::name;
#else
#define KAVOSTA_LIBRARY_RESOLVE(library, table, name) \
    (table).name = reinterpret_cast<decltype(&::name)>((library).function(#name));
#endif
