#pragma once

#include <string>

#include "core/game/LevelManager.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/one_stroke/GameColorManager.h"
#include "minigames/tap_timing/one_stroke/OneLineTypes.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace OnelineGame {

// The authored game catalogue: one game "OneLine" with its four packs.
GameTypeConfig DefaultGameTypeConfig();

// The puzzle's scene manager and the core's level manager of its scene: loads the saved progress of every
// game, grants the daily hints and opens the first window; it also owns the hint and level keys.
class GameDefine : public Pelican::LevelManager {
public:
    static constexpr int kDefaultHints = 3;
    static constexpr const char* kTimeLoginKey = "TimeLoginOneLine";
    static GameDefine* instance;

    GameTypeConfig gameTypeConfig;
    GameColorDefine gameColorDefine;
    engine::Ref<engine::Button> bSound;

    void OpenSelectMode();
    // The catalogue entry of the current game; a name missing from the catalogue falls back to the first
    // game (logged, and made current). Null only for an empty catalogue.
    const GameTypeModule* CurrentGame();

    int GetAmountHint(PackType type) const;
    void SetAmountHint(PackType type, int amount) const;
    int GetDisplaylevel(PackType type) const;
    void SaveCurrentLevel(PackType type, int level) const;
    std::string GetTimeLoginOneLine() const;
    void SetTimeLoginOneLine(const std::string& time) const;
    // One more hint for every pack on the first visit of a calendar day.
    void GrantDailyHints() const;

    void Awake() override;
    void Start() override;
    void StartLevel() override {}
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> hiddenShake_;
    engine::Ref<engine::SceneObject> hiddenCamera_;
};

}  // namespace OnelineGame
