#pragma once

#include <nlohmann/json.hpp>

// A game node whose model the runner's dump shows as its `state`: the fields under
// their accessor stems ("markNum", "hitPoint", ...), so scripted runs can check play
// without reaching into the node.
class NodeState {
  public:
    virtual ~NodeState() = default;
    virtual nlohmann::ordered_json describeState() const = 0;
};
