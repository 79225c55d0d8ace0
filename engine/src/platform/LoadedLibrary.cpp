/*
 * Opens the library in the constructor and looks functions up on request, keeping the first
 * failure as the error. In the browser build no handle is opened.
 */
#include "LoadedLibrary.h"

#include <SDL_loadso.h>

namespace engine {

LoadedLibrary::LoadedLibrary(const char* file) : file_(file) {
#ifndef __EMSCRIPTEN__
    handle_ = SDL_LoadObject(file);
    if (!handle_)
        error_ = std::string("cannot load ") + file + ": " + SDL_GetError();
#endif
}

void* LoadedLibrary::function(const char* name) {
    if (!handle_)
        return nullptr;
    void* found = SDL_LoadFunction(handle_, name);
    if (!found && error_.empty())
        error_ = file_ + " lacks " + name;
    return found;
}

}  // namespace engine
