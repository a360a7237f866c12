#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}
class SoundAll;
class UIChooseSkinAll;

namespace TobiRK::Minigame::BrainRot::Battle {

class EnemySpawner;
class PlayerSpineController;

// The battle gameplay: the player's brainrot shoots up one shot per tap at enemies that come one at a time;
// killing them all wins, one reaching the player loses. From the second battle on a skin chooser comes
// first; the battle counter sets the number of enemies.
class GameManagerBrainRot : public engine::Component {
public:
    static engine::Ref<GameManagerBrainRot> Instance;

    engine::Ref<PlayerSpineController> playerSpineController;
    engine::Ref<UIChooseSkinAll> uIChooseSkinAll;
    engine::Ref<EnemySpawner> enemySpawner;
    engine::Ref<SoundAll> soundAllWeapon;
    engine::Ref<SoundAll> soundAllLose;
    int currentLevel = 0;
    bool isHaveTut = false;
    engine::Ref<engine::SceneObject> btnTapToPlay;
    bool isChooseSkinDone = false;
    bool isDoneGame = false;

    static constexpr const char* kLevelKey = "currentLevelBrainRot";

    // The skin index the chooser stands on (0 when it has none).
    int SkinIndex() const;
    void WinLevel();
    void LoseGame();
    void TapToPlay();
    void None() { isChooseSkinDone = true; }
    void PlaySong(const std::string& clip);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine After(float seconds, bool win);
};

}  // namespace TobiRK::Minigame::BrainRot::Battle
