/*
 * Names the functions used from each SDL library and builds a table type from each list. Each list
 * is expanded twice, here to declare the members and in SdlLibraries.cpp to resolve them, so the
 * two stay in step. Callers get a table from its accessor and check it for null before calling
 * through it.
 */
#pragma once

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "LoadedLibrary.h"

// The SDL libraries for sound, pictures and fonts, each loaded by its first use (see
// LoadedLibrary). Each accessor gives null, with SDL's error set, when its library cannot be
// loaded.

#define KAVOSTA_MIXER_FUNCTIONS(X) \
    X(Mix_Init)                    \
    X(Mix_Quit)                    \
    X(Mix_OpenAudio)               \
    X(Mix_CloseAudio)              \
    X(Mix_AllocateChannels)        \
    X(Mix_LoadMUS)                 \
    X(Mix_LoadWAV)                 \
    X(Mix_FreeMusic)               \
    X(Mix_FreeChunk)               \
    X(Mix_PlayMusic)               \
    X(Mix_HaltMusic)               \
    X(Mix_PauseMusic)              \
    X(Mix_ResumeMusic)             \
    X(Mix_PlayingMusic)            \
    X(Mix_PausedMusic)             \
    X(Mix_VolumeMusic)             \
    X(Mix_PlayChannel)             \
    X(Mix_HaltChannel)             \
    X(Mix_Volume)

// These three work on an SDL_RWops stream instead of a file name. A name added here becomes both a
// member and a symbol to resolve.
#define KAVOSTA_IMAGE_FUNCTIONS(X) \
    X(IMG_Load_RW)                 \
    X(IMG_SavePNG_RW)              \
    X(IMG_SaveJPG_RW)

// The calls ending in 32 take a whole Unicode code point, so glyphs above U+FFFF can be asked for.
#define KAVOSTA_TTF_FUNCTIONS(X) \
    X(TTF_Init)                  \
    X(TTF_WasInit)               \
    X(TTF_OpenFont)              \
    X(TTF_OpenFontRW)            \
    X(TTF_CloseFont)             \
    X(TTF_SetFontOutline)        \
    X(TTF_FontHeight)            \
    X(TTF_FontAscent)            \
    X(TTF_GlyphIsProvided32)     \
    X(TTF_GlyphMetrics32)        \
    X(TTF_RenderUTF8_Blended)    \
    X(TTF_RenderUTF8_Blended_Wrapped)

namespace engine {

// A table made by hand has not been through load; use the one from mixerLibrary().
struct MixerLibrary {
    KAVOSTA_MIXER_FUNCTIONS(KAVOSTA_LIBRARY_MEMBER)
};
struct ImageLibrary {
    KAVOSTA_IMAGE_FUNCTIONS(KAVOSTA_LIBRARY_MEMBER)
};
struct TtfLibrary {
    KAVOSTA_TTF_FUNCTIONS(KAVOSTA_LIBRARY_MEMBER)
};

// The table belongs to the accessor's static and must not be freed. The pointer can be kept, as
// later calls return the same one.
const MixerLibrary* mixerLibrary();
const ImageLibrary* imageLibrary();
const TtfLibrary* ttfLibrary();

}  // namespace engine
