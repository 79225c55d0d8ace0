#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

// Pictures by file, loaded once through the file lookup and kept until removed.
class TextureCache {
  public:
    static TextureCache& instance();

    // The cached or newly loaded texture; null with one log line when the file is
    // missing or not a picture, or when there is no renderer yet.
    Texture2D* addImage(const std::string& file);
    // Null when `file` was never loaded.
    Texture2D* textureForKey(const std::string& file) const;
    // The full path a texture was loaded from, or "" for one the cache does not hold.
    // A linear search: for dumps and diagnostics, not for drawing.
    std::string pathOfTexture(const Texture2D* texture) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    // Drops the textures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();

  private:
    TextureCache() = default;
    std::unordered_map<std::string, Texture2D*> textures_;
};

}  // namespace engine
