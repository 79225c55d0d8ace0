/*
 * Walks the JSON tree depth first and copies each matching node, a parent before its children; a
 * missing class compares as an empty string.
 */
#include "DumpSearch.h"

std::vector<nlohmann::json> nodesOf(const nlohmann::json& node, const std::string& className) {
    std::vector<nlohmann::json> found;
    if (node.value("class", "") == className)
        found.push_back(node);
    if (node.contains("children")) {
        for (const nlohmann::json& child : node["children"]) {
            std::vector<nlohmann::json> below = nodesOf(child, className);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}
