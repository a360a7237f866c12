/*
 * Keeps one shared list of layer names in which a name's index is its drawing value; looking up an
 * unknown name appends it, so a query can grow the list.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& SortingTable() {
    static std::vector<std::string> table{"Default"};
    return table;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    auto& t = SortingTable();
    t.clear();
    for (const auto& n : names)
        if (std::find(t.begin(), t.end(), n) == t.end()) t.push_back(n);
    // Inserting in front moves the given names up one: {"A", "B"} gives Default 0, A 1, B 2.
    if (std::find(t.begin(), t.end(), "Default") == t.end()) t.insert(t.begin(), "Default");
}

const std::vector<std::string>& SortingLayer::layers() {
    return SortingTable();
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    auto& t = SortingTable();
    const std::string& key = name.empty() ? std::string("Default") : name;
    auto it = std::find(t.begin(), t.end(), key);
    if (it != t.end()) return static_cast<int>(it - t.begin());
    t.push_back(key);
    return static_cast<int>(t.size()) - 1;
}

}  // namespace engine
