/*
 * Chooses the theme for a level and paints it on the background and clouds. DecideTheme draws and
 * stores a random normal index, then lets a prioritised theme replace it on periodic levels; both
 * routes set themeNow and end in ChangeTheme. The tables and renderer lists must be filled
 * beforehand.
 */
#include "minigames/scream_chicken/platformer/ThemeController.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"

namespace Quillo::Minigame::HoriEndless {

int ThemeController::GetLastNormalThemeIndex() const {
    return engine().prefs().GetInt(kLastNormalThemeKey, -1);
}

void ThemeController::SetLastNormalThemeIndex(int index) {
    engine().prefs().SetInt(kLastNormalThemeKey, index);
}

void ThemeController::DecideTheme() {
    (void)GetLastNormalThemeIndex();
    int count = static_cast<int>(arrNormalThemes.size());
    int index = engine().random().Range(0, count);
    SetLastNormalThemeIndex(index);
    // The check for a positive period also keeps the modulo below from dividing by zero.
    if (indexPrioritizedTheme > 0 && !arrPrioritizedThemes.empty()) {
        Pelican::GameManager* gm = Pelican::GameManager::Instance();
        bool voice = gm && gm->MINIGAME_CURRENT_MODE == LaunchMode::VOICE;
        int level = PlatformLevelManager::GetLevel(voice ? SC_TypeLevel::VOICE : SC_TypeLevel::TAP);
        // The level is the one stored for the current mode. With a period of 5, levels 0, 5 and 10
        // take a prioritised theme, while 1 to 4 keep the normal draw.
        if (level % indexPrioritizedTheme == 0) {
            int pick = engine().random().Range(0, static_cast<int>(arrPrioritizedThemes.size()));
            themeNow = arrPrioritizedThemes[static_cast<size_t>(pick)];
            ChangeTheme(themeNow);
            return;
        }
    }
    if (count == 0) return;
    themeNow = arrNormalThemes[static_cast<size_t>(index)];
    ChangeTheme(themeNow);
}

void ThemeController::ChangeTheme(TypeTheme theme) {
    engine::Log::Info(std::string("Change Theme to: ").append(ToString(theme)));
    if (auto it = dictObjects.find(theme); it != dictObjects.end())
        for (auto& obj : it->second)
            if (obj) obj->SetActive(true);
    auto record = dictTheme.find(theme);
    // A theme without a sprite record still has its objects switched on above, but the sprites
    // stay as they were.
    if (record == dictTheme.end()) return;
    const ScreamChickenTheme& t = record->second;
    if (bgRenderer) bgRenderer->sprite = engine::SpriteLibrary::Load(t.bg);
    for (auto& r : cloud1Renderers)
        if (r) r->sprite = engine::SpriteLibrary::Load(t.cloud1);
    for (auto& r : cloud2Renderers)
        if (r) r->sprite = engine::SpriteLibrary::Load(t.cloud2);
    for (auto& r : cloud3Renderers)
        if (r) r->sprite = engine::SpriteLibrary::Load(t.cloud3);
}

}  // namespace Quillo::Minigame::HoriEndless
