#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// A minigame's level counter, kept 0-based under the minigame's own preference key and shown as
// "LEVEL " and the level plus one.
class LevelControl : public engine::Component {
public:
    engine::Ref<engine::Text> levelText;
    std::string LEVEL_KEY = "CurrentLevel";
    int levelNow = 0;

    // Reads the level and shows it on the label, when there is one.
    void Init();
    // The stored level, read fresh.
    int GetLevel() const;
    // Stores levelNow + 1 (levelNow itself is kept until the next Init).
    void SetNextLevel();
    void HideLevel();
};
