/*
 * Turns a node tree into JSON by walking down from the given node, one object per node with its
 * children nested inside. The fields common to all nodes come first; further keys depend on what
 * the node can be cast to: label text, enabled flag, picture name or game state. The walk reads
 * through const pointers and keeps nothing between calls.
 */
#include "NodeDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"
#include "kit/NodeState.h"

std::string NodeDump::className(const engine::Node* node) {
    // typeid on the dereferenced pointer yields the class of the actual object rather than Node; a
    // null node would throw std::bad_typeid here.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::string enginePrefix = "engine::";
    if (name.rfind(enginePrefix, 0) == 0)
        name.erase(0, enginePrefix.size());
    return name;
}

namespace {

// The sheet frame a sprite shows, or the file of its picture when it is no sheet frame.
std::string pictureOf(const engine::Sprite* sprite) {
    const engine::SpriteFrame* frame = sprite->getSpriteFrame();
    if (!frame)
        return {};
    std::string name = engine::SpriteFrameCache::instance().nameOfFrame(frame);
    if (name.empty()) {
        const std::string path =
            engine::TextureCache::instance().pathOfTexture(frame->getTexture());
        name = std::filesystem::path(path).filename().string();
    }
    return name;
}

}  // namespace

nlohmann::ordered_json NodeDump::dump(const engine::Node* node) {
    using json = nlohmann::ordered_json;
    // The node's own box, from (0, 0) to its content size, carried into world space; "position"
    // below stays as the node itself holds it.
    const engine::Rect world =
        node->nodeToWorldTransform().apply(engine::Rect(engine::Point(), node->getContentSize()));
    json entry = {
        {"class", className(node)},
        {"tag", node->getTag()},
        {"z", node->getZOrder()},
        {"position", {node->getPositionX(), node->getPositionY()}},
        {"size", {node->getContentSize().width, node->getContentSize().height}},
        {"scale", {node->getScaleX(), node->getScaleY()}},
        {"rotation", node->getRotation()},
        {"world", {world.origin.x, world.origin.y, world.size.width, world.size.height}},
        {"visible", node->isVisible()},
        {"opacity", node->getOpacity()},
    };
    if (auto* label = dynamic_cast<const engine::LabelBMFont*>(node)) {
        entry["text"] = label->getString();
    }
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) {
        entry["enabled"] = item->isEnabled();
    }
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        const std::string picture = pictureOf(sprite);
        // A sprite with no picture name gets no "frame" key rather than an empty one.
        if (!picture.empty())
            entry["frame"] = picture;
    }
    if (auto* model = dynamic_cast<const NodeState*>(node)) {
        entry["state"] = model->describeState();
    }
    json children = json::array();
    for (const engine::Node* child : node->getChildren())
        children.push_back(dump(child));
    entry["children"] = std::move(children);
    return entry;
}
