/*
 * Loads the three SDL add-on libraries at run time and hands out tables of their functions. The
 * first call of an accessor runs load, which yields either a filled table or an error text. That
 * result is kept for the process, so a failed load is not tried again.
 */
#include "SdlLibraries.h"

#include <optional>
#include <string>

namespace engine {
namespace {

// The table once for the process, or the reason it could not be filled, which is set as SDL's
// error at every call that finds it missing.
template <typename Table>
struct Loaded {
    std::optional<Table> table;
    std::string error;

    const Table* get() const {
        // The %s format keeps a percent sign in the error text from being read as a conversion.
        if (!table)
            SDL_SetError("%s", error.c_str());
        return table ? &*table : nullptr;
    }
};

// The table is handed on only if the library reports itself complete, so callers need one null
// check and none per function.
template <typename Table, typename Fill>
Loaded<Table> load(const char* file, Fill fill) {
    LoadedLibrary library(file);
    Table table;
    fill(library, table);
    Loaded<Table> loaded;
    if (library.isComplete())
        loaded.table = table;
    else
        loaded.error = library.error();
    return loaded;
}

}  // namespace

// The function lists pass just a name, so library and table must be the parameter names of the
// lambdas below.
#define KAVOSTA_RESOLVE_INTO_TABLE(name) KAVOSTA_LIBRARY_RESOLVE(library, table, name)

const MixerLibrary* mixerLibrary() {
    // Initialisation of a local static runs once, even if several threads make the first call
    // together.
    static const Loaded<MixerLibrary> loaded = load<MixerLibrary>(
        "libSDL2_mixer-2.0.so.0", [](LoadedLibrary& library, MixerLibrary& table) {
            KAVOSTA_MIXER_FUNCTIONS(KAVOSTA_RESOLVE_INTO_TABLE)
        });
    return loaded.get();
}

const ImageLibrary* imageLibrary() {
    static const Loaded<ImageLibrary> loaded = load<ImageLibrary>(
        "libSDL2_image-2.0.so.0", [](LoadedLibrary& library, ImageLibrary& table) {
            KAVOSTA_IMAGE_FUNCTIONS(KAVOSTA_RESOLVE_INTO_TABLE)
        });
    return loaded.get();
}

const TtfLibrary* ttfLibrary() {
    static const Loaded<TtfLibrary> loaded =
        load<TtfLibrary>("libSDL2_ttf-2.0.so.0", [](LoadedLibrary& library, TtfLibrary& table) {
            KAVOSTA_TTF_FUNCTIONS(KAVOSTA_RESOLVE_INTO_TABLE)
        });
    return loaded.get();
}

}  // namespace engine
