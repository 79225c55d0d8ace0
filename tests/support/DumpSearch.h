#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Every node of a runner dump whose class is `className`, in drawing order.
std::vector<nlohmann::json> nodesOf(const nlohmann::json& node, const std::string& className);
