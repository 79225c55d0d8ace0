#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Node;
}

// The running scene as data, for scripted runs and end-to-end checks: each node's
// class (game classes by their own name), tag, z, geometry, looks, label text and children.
class NodeDump {
  public:
    static nlohmann::ordered_json dump(const engine::Node* node);
    // "MenuScene" for a game class, "Sprite" for an engine class.
    static std::string className(const engine::Node* node);
};
