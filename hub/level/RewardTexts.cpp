/*
 * Looks up a minigame's name and icon in the hub data and composes the two-line rich text shown
 * for a new game or feature. Lookups that find nothing return an empty string instead of failing.
 */
#include "hub/level/RewardTexts.h"

#include <cctype>

#include "core/data/DataLevel.h"

namespace Quillo::Minigame::UserLevel {
namespace {

std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast. The
    // conversion goes byte by byte.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Headed(int size, const char* head, const std::string& name) {
    return "<size=" + std::to_string(size) + "><color=#DC6390>" + head + "</color></size><br>" + Upper(name);
}

template <typename List>
std::string At(const List& list, LEVEL_NAME level) {
    // The enum value is the list index. Negative values are rejected before the unsigned cast,
    // which would turn them into huge indices.
    int i = static_cast<int>(level);
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return {};
    return list[static_cast<size_t>(i)];
}

}  // namespace

std::string GameName(const Pelican::DataLevel* data, LEVEL_NAME level) {
    return data ? At(data->nameGame, level) : std::string();
}
std::string GameIcon(const Pelican::DataLevel* data, LEVEL_NAME level) {
    return data ? At(data->spriteItem, level) : std::string();
}
std::string NewGameText(int size, const std::string& name) {
    return Headed(size, "NEW GAME", name);
}
std::string NewFeatureText(int size, const std::string& name) {
    return Headed(size, "NEW FEATURE", name);
}

}  // namespace Quillo::Minigame::UserLevel
