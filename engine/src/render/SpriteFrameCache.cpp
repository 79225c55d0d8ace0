/*
 * Reads sprite sheets from property lists and keeps their frames by name for lookup. The
 * addSpriteFramesWithFile overloads go through addSheet, which finds the sheet and its picture,
 * checks the frames against the texture and only then publishes them. Two maps have to agree:
 * frames_ holds one reference per named frame, and sheets_ records, under a sheet's full path, the
 * names it added. Removing a frame by name therefore also drops the record of each sheet that
 * listed it, while removeSpriteFrames empties both maps at once.
 */
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "PropertyList.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size originalSize;
};

// A missing key counts as 0, and so does text that does not begin with a number, since strtof then
// returns 0.
float number(const PropertyList& frame, const char* key) {
    return std::strtof(frame.textOf(key, "0").c_str(), nullptr);
}

// Sheets come in three layouts of keys; which one a frame uses shows in its keys.
bool readGeometry(const PropertyList& frame, FrameGeometry& geometry) {
    float v[4];
    // The first layout whose marker key is present decides; a malformed value in it fails the
    // frame instead of trying the next layout.
    if (frame.find("frame")) {
        if (!parseNumbers(frame.textOf("frame"), v, 4))
            return false;
        geometry.rect = Rect(v[0], v[1], v[2], v[3]);
        geometry.rotated = frame.boolOf("rotated");
        if (frame.find("offset")) {
            if (!parseNumbers(frame.textOf("offset"), v, 2))
                return false;
            geometry.offset = {v[0], v[1]};
        }
        if (frame.find("sourceSize")) {
            if (!parseNumbers(frame.textOf("sourceSize"), v, 2))
                return false;
            geometry.originalSize = {v[0], v[1]};
        }
        return true;
    }
    if (frame.find("textureRect")) {
        if (!parseNumbers(frame.textOf("textureRect"), v, 4))
            return false;
        geometry.rect = Rect(v[0], v[1], v[2], v[3]);
        geometry.rotated = frame.boolOf("textureRotated");
        if (frame.find("spriteOffset")) {
            if (!parseNumbers(frame.textOf("spriteOffset"), v, 2))
                return false;
            geometry.offset = {v[0], v[1]};
        }
        if (frame.find("spriteSourceSize")) {
            if (!parseNumbers(frame.textOf("spriteSourceSize"), v, 2))
                return false;
            geometry.originalSize = {v[0], v[1]};
        }
        return true;
    }
    // Only x and width mark this layout. A missing y becomes 0, and a missing height becomes 0
    // too, which fitsTexture then rejects.
    if (frame.find("x") && frame.find("width")) {
        geometry.rect = Rect(number(frame, "x"), number(frame, "y"), number(frame, "width"),
                             number(frame, "height"));
        geometry.offset = {number(frame, "offsetX"), number(frame, "offsetY")};
        // A negative size counts by its magnitude, so -64 gives 64. Absent keys give 0, for which
        // SpriteFrame::init uses the rectangle's size.
        geometry.originalSize = {std::fabs(number(frame, "originalWidth")),
                                 std::fabs(number(frame, "originalHeight"))};
        return true;
    }
    return false;
}

bool fitsTexture(const FrameGeometry& geometry, const Texture2D* texture) {
    const Rect& r = geometry.rect;
    // The rectangle keeps the upright size, so a rotated frame covers its height across the
    // texture. A 20x40 frame at x = 100 in a 128-pixel-wide texture ends at 120 upright and fits,
    // but at 140 when rotated and fails.
    const float w = geometry.rotated ? r.size.height : r.size.width;
    const float h = geometry.rotated ? r.size.width : r.size.height;
    return r.origin.x >= 0 && r.origin.y >= 0 && w > 0 && h > 0 &&
           r.origin.x + w <= texture->getPixelsWide() && r.origin.y + h <= texture->getPixelsHigh();
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never destroyed: a renderer torn down during exit empties it (see ~Renderer).
    static auto* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSheet(plist, nullptr, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    return addSheet(plist, nullptr, textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    return addSheet(plist, texture, {});
}

bool SpriteFrameCache::addSheet(const std::string& plist, Texture2D* texture,
                                const std::string& textureFile) {
    const std::string path = FileUtils::instance().fullPathForFilename(plist);
    if (path.empty()) {
        log("SpriteFrameCache: sheet not found: %s", plist.c_str());
        return false;
    }
    // A sheet still on record is not read again, even if this call names another texture; its
    // present frames stay.
    if (sheets_.count(path))
        return true;
    PropertyList root;
    std::string error;
    if (!PropertyList::parse(FileUtils::instance().getStringFromFile(path), root, error)) {
        log("SpriteFrameCache: malformed sheet %s: %s", plist.c_str(), error.c_str());
        return false;
    }
    const PropertyList* frames = root.find("frames");
    if (!frames || frames->kind != PropertyList::Kind::Dictionary) {
        log("SpriteFrameCache: malformed sheet %s: no frames", plist.c_str());
        return false;
    }
    // The picture is looked for only when the caller gave no texture. Its name comes from
    // textureFile, then from the sheet's metadata, then from the sheet itself: ui/icons.plist
    // leads to icons.png.
    if (!texture) {
        namespace fs = std::filesystem;
        std::string pictureName = textureFile;
        if (pictureName.empty()) {
            if (const PropertyList* metadata = root.find("metadata"))
                pictureName = metadata->textOf("textureFileName");
        }
        if (pictureName.empty())
            pictureName = fs::path(plist).replace_extension(".png").filename().string();
        // Beside the sheet first, then wherever the lookup finds it.
        std::string picturePath = (fs::path(path).parent_path() / pictureName).string();
        if (!fs::exists(picturePath))
            picturePath = FileUtils::instance().fullPathForFilename(pictureName);
        if (picturePath.empty()) {
            log("SpriteFrameCache: picture %s of sheet %s not found", pictureName.c_str(),
                plist.c_str());
            return false;
        }
        texture = TextureCache::instance().addImage(picturePath);
        if (!texture)
            return false;
    }

    // Frames wait here until the last one has passed, so a bad frame leaves frames_ and sheets_ as
    // they were. The picture may already be in TextureCache by then and stays there.
    std::vector<std::pair<std::string, SpriteFrame*>> added;
    for (const auto& [name, frame] : frames->entries) {
        FrameGeometry geometry;
        if (frame.kind != PropertyList::Kind::Dictionary || !readGeometry(frame, geometry) ||
            !fitsTexture(geometry, texture)) {
            log("SpriteFrameCache: malformed sheet %s: bad frame %s", plist.c_str(), name.c_str());
            return false;
        }
        added.emplace_back(name, SpriteFrame::create(texture, geometry.rect, geometry.rotated,
                                                     geometry.offset, geometry.originalSize));
    }
    // Creates the record even for a sheet with no frames. The reference stays good through the
    // loop because addSpriteFrame touches only frames_.
    std::vector<std::string>& names = sheets_[path];
    for (auto& [name, frame] : added) {
        addSpriteFrame(frame, name);
        names.push_back(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame)
        return;
    // A new name starts with a null slot. A known name has its frame replaced, so of two sheets
    // sharing a name the one added later wins.
    SpriteFrame*& slot = frames_[name];
    assignRetained(slot, frame);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

std::string SpriteFrameCache::nameOfFrame(const SpriteFrame* frame) const {
    for (const auto& [name, held] : frames_) {
        if (held == frame)
            return name;
    }
    return {};
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = frames_.find(name);
    if (found == frames_.end())
        return;
    found->second->release();
    frames_.erase(found);
    forgetSheetsHolding(name);
}

// A sheet that lost a frame counts as not added, so adding it again restores the frame.
void SpriteFrameCache::forgetSheetsHolding(const std::string& name) {
    for (auto sheet = sheets_.begin(); sheet != sheets_.end();) {
        if (std::find(sheet->second.begin(), sheet->second.end(), name) != sheet->second.end())
            sheet = sheets_.erase(sheet);
        else
            ++sheet;
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = sheets_.find(FileUtils::instance().fullPathForFilename(plist));
    if (sheet == sheets_.end())
        return;
    // Taken out first, because erasing the entry destroys its list and the loop still needs the
    // names.
    const std::vector<std::string> names = std::move(sheet->second);
    sheets_.erase(sheet);
    for (const std::string& name : names)
        removeSpriteFrameByName(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // Names are collected first, since removal erases from the map being walked. A count of 1
    // means that only the cache holds the frame.
    std::vector<std::string> unused;
    for (const auto& [name, frame] : frames_) {
        if (frame->getReferenceCount() == 1)
            unused.push_back(name);
    }
    for (const std::string& name : unused)
        removeSpriteFrameByName(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : frames_)
        entry.second->release();
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
