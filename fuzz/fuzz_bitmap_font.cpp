// The bitmap-font reader, and the layout that draws with what it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::BitmapFont* font = engine::BitmapFont::createWithText(
        std::string(reinterpret_cast<const char*>(data), size), "", error);
    if (font) {
        // Drawing indexes the page pictures by each glyph's page; fuzzed ids are mostly small.
        for (char32_t c = 0; c < 0x100; ++c) {
            const engine::BitmapGlyph* glyph = font->glyph(c);
            if (glyph && static_cast<size_t>(glyph->page) >= font->getPageFiles().size())
                std::abort();
        }
        engine::TextLayout::layout(*font, U"Lv 10 WAVE 3/5\nあいう", 60,
                                   engine::TextAlignment::Center, true, 2);
    }
    engine::AutoreleasePool::instance().drain();
    return 0;
}
