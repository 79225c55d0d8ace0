/*
 * Groups sprites that share one texture and one blend function, so that the renderer can join
 * their quads into fewer draws. addChild admits only sprites with the batch's texture and gives
 * each a pointer back to the batch, which the sprite consults for blending and when its frame
 * changes. Removal and destruction clear that pointer again.
 */
#include "engine/render/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    auto* batch = new SpriteBatchNode();
    return finishCreate(batch, batch->initWithFile(file, capacity));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    auto* batch = new SpriteBatchNode();
    return finishCreate(batch, batch->initWithTexture(texture, capacity));
}

SpriteBatchNode::~SpriteBatchNode() {
    // A sprite retained elsewhere can outlive the batch and must not keep pointing at it.
    for (Node* child : getChildren()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            sprite->setBatchNode(nullptr);
    }
    if (texture_)
        texture_->release();
}

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned capacity) {
    return initWithTexture(TextureCache::instance().addImage(file), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned /*capacity*/) {
    if (!texture || !Node::init())
        return false;
    assignRetained(texture_, texture);
    return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        log("SpriteBatchNode: only sprites can be added to a batch");
        return;
    }
    // Compares pointers, so a sprite that has no texture yet is refused as well.
    if (sprite->getTexture() != texture_) {
        log("SpriteBatchNode: refused a sprite of another texture");
        return;
    }
    Node::addChild(child, zOrder, tag);
    sprite->setBatchNode(this);
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
    // The parent check keeps a sprite of another batch from losing its pointer.
    if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getParent() == this)
        sprite->setBatchNode(nullptr);
    Node::removeChild(child, cleanup);
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    // Comes before the base call, while the children can still be reached through this node.
    for (Node* child : getChildren()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            sprite->setBatchNode(nullptr);
    }
    Node::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine
