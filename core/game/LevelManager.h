#pragma once

#include "core/SharedEnums.h"
#include "engine/scene/Component.h"

namespace Pelican {

// Base of a minigame scene's level manager: on its first frame it prepares the level and registers the
// scene with the game manager; it keeps the level's result and ends the level once.
class LevelManager : public engine::Component {
public:
    static LevelManager* Instance();

    LevelResult Result = LevelResult::NotDecided;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {}

    virtual void SetUpLevelEnvironment() { ResetLevelState(); }
    virtual void ResetLevelState() { Result = LevelResult::NotDecided; }
    virtual void StartLevel() = 0;
    virtual void EndGame(LevelResult levelResult);
};

// The minimal level manager for minigame scenes without level logic of their own.
class LobbyManager : public LevelManager {
public:
    void StartLevel() override {}
};

}  // namespace Pelican
