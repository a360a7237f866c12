#pragma once

#include "core/SharedEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Quillo::Moravind {

class LoadManager;
class MoravendTimer;

// Owns the level countdown, ends a level with a result and keeps the star value of each won level.
class MoravindGameplayManager : public engine::Component {
public:
    static MoravindGameplayManager* Instance() { return instance_; }

    engine::Ref<MoravendTimer> timer;
    engine::Ref<LoadManager> loadManager;

    MoravendTimer* Timer() const { return timer.get(); }
    LoadManager* GetLoadManager() const { return loadManager.get(); }

    // Starts the countdown at the current level's base time.
    void StartLevelTimer();
    void Endgame(LevelResult levelResult);
    // The countdown ran out: the times-up screen replaces the in-game one.
    void TimesUp();

    void Awake() override { instance_ = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline MoravindGameplayManager* instance_ = nullptr;
};

// A level manager for level scenes without a task list: the iris opens, then the countdown starts.
class LevelManager : public engine::Component {
public:
    engine::Ref<MoravindGameplayManager> gameplayManager;
    void Start() override;
    virtual void StartLevel();
    void Endgame(LevelResult result);
};

// A level manager that only starts the countdown.
class FodderLevelManager : public engine::Component {
public:
    engine::Ref<MoravindGameplayManager> gameplayManager;
    void Start() override;
    void StartLevel();
    void Endgame(LevelResult result);
};

}  // namespace Quillo::Moravind
