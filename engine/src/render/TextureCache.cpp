/*
 * Loads each picture once and shares it, keyed by its full path, so names that resolve to the same
 * file give the same texture. The cache holds one reference per entry; the removing methods give
 * it back, and a texture retained elsewhere lives on without its entry. After that, addImage loads
 * the file anew as a second texture.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextureCache& TextureCache::instance() {
    // Never destroyed: a renderer torn down during exit empties it (see ~Renderer).
    static auto* cache = new TextureCache();
    return *cache;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    const std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty()) {
        log("TextureCache: picture not found: %s", file.c_str());
        return nullptr;
    }
    // A cached picture is returned before the renderer is looked up, so a hit works without one.
    if (auto found = textures_.find(path); found != textures_.end())
        return found->second;
    Renderer* renderer = Renderer::current();
    if (!renderer) {
        log("TextureCache: no renderer to load %s", file.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithImageFile(renderer, path, file);
    if (!texture)
        return nullptr;
    texture->retain();
    textures_[path] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& file) const {
    const std::string path = FileUtils::instance().fullPathForFilename(file);
    auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}

std::string TextureCache::pathOfTexture(const Texture2D* texture) const {
    for (const auto& [path, held] : textures_) {
        if (held == texture)
            return path;
    }
    return {};
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            texture->release();
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& file) {
    // An unknown file gives null here, which matches no entry, as addImage never stores null.
    removeTexture(textureForKey(file));
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference. Cached sprite frames hold their texture too,
        // so SpriteFrameCache::removeUnusedSpriteFrames has to run first for their pictures to go.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : textures_)
        entry.second->release();
    textures_.clear();
}

}  // namespace engine
