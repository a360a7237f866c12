#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;

// The sprites of one theme.
struct ScreamChickenTheme {
    std::string bg, cloud1, cloud2, cloud3;
};

// Picks and applies a level's theme: every N-th level of a mode takes a prioritised theme, the others a
// random normal one. The platform sprite pairs hold the Halloween look first.
class ThemeController : public engine::Component {
public:
    static constexpr const char* kLastNormalThemeKey = "ScreamChicken_Last_Normal_Theme_Index";

    TypeTheme specialTheme = TypeTheme::HALLOWEEN;
    std::vector<TypeTheme> arrNormalThemes;
    std::vector<TypeTheme> arrPrioritizedThemes;
    int indexPrioritizedTheme = 0;
    std::map<TypeTheme, std::vector<engine::Ref<engine::SceneObject>>> dictObjects;
    std::map<TypeTheme, ScreamChickenTheme> dictTheme;
    engine::Ref<engine::SpriteRenderer> bgRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> cloud1Renderers, cloud2Renderers, cloud3Renderers;
    std::vector<std::string> mushroomBig, mushroomMed, mushroomSmall, platBig, platMed, platSmall;
    TypeTheme themeNow = TypeTheme::NORMAL;
    bool isSpecialTheme = false;
    engine::Ref<PlatformLevelManager> levelManager;

    bool IsSpecial() const { return isSpecialTheme; }
    void DecideTheme();
    void ChangeTheme(TypeTheme theme);
    int GetLastNormalThemeIndex() const;
    void SetLastNormalThemeIndex(int index);
};

}  // namespace Quillo::Minigame::HoriEndless
