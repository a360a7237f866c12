#pragma once

#include <map>
#include <string>

#include "core/LevelName.h"

// The analytics label of every minigame: the name of its LEVEL_NAME value ("LVL_SAVE_DOGE"). The label is
// the game mode of level events and the suffix of names built from the running minigame.
class TypeLevelName {
public:
    // Label used when no minigame is running (NONE) or the value is outside the list.
    static constexpr const char* kNoMinigameLabel = "NONE";

    // One entry per minigame, LVL_SAVE_DOGE .. LVL_SOCCER_WC; NONE has none.
    static const std::map<LEVEL_NAME, std::string>& Labels();
    // The label of the value, or kNoMinigameLabel (with a logged warning) when it has none.
    static const std::string& Label(LEVEL_NAME value);
};
