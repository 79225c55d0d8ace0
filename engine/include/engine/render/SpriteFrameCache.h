#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, loaded from sheets in the property-list format.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // Adds every frame of the sheet; its picture is the metadata's textureFileName
    // beside the sheet, or the sheet's name with .png. A sheet already added is
    // left as it is. False, with one log line naming the file, when the sheet or
    // its picture is missing or malformed; nothing is added then.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when no sheet added a frame of that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // The name a frame was added under, or "" for a frame the cache does not hold.
    // A linear search: for dumps and diagnostics, not for drawing.
    std::string nameOfFrame(const SpriteFrame* frame) const;

    void removeSpriteFrameByName(const std::string& name);
    // The frames the sheet added; the sheet may be added again afterwards.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops the frames nothing else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

  private:
    SpriteFrameCache() = default;
    bool addSheet(const std::string& plist, Texture2D* texture, const std::string& textureFile);
    void forgetSheetsHolding(const std::string& name);

    std::unordered_map<std::string, SpriteFrame*> frames_;
    // Full sheet path → names of the frames it added.
    std::unordered_map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace engine
