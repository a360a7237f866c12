#pragma once

#include <string>

#include "core/LevelName.h"

namespace Pelican {
struct DataLevel;
}

namespace Quillo::Minigame::UserLevel {

// The minigame's name and icon from the hub data (empty when it has none).
std::string GameName(const Pelican::DataLevel* data, LEVEL_NAME level);
std::string GameIcon(const Pelican::DataLevel* data, LEVEL_NAME level);
// "<size=N><color=#DC6390>NEW GAME</color></size><br>" and the name in upper case; NEW FEATURE likewise.
std::string NewGameText(int size, const std::string& name);
std::string NewFeatureText(int size, const std::string& name);

}  // namespace Quillo::Minigame::UserLevel
