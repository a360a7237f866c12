#pragma once

#include <vector>

#include "core/game/LevelManager.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}
class MissionTime;

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::PassBomb {

class BasePlayer;

// Pass the bomb: the ring passes a bomb with a burning fuse from player to player; when the clock (15 to
// 19 s) runs out, whoever shows the bomb explodes. The human wins when it is not the one.
class LevelBombController : public Pelican::LevelManager {
public:
    enum class GameState { LOBBY = 0, IN_GAME = 1, END_GAME = 2 };
    static LevelBombController* Ins;
    static constexpr const char* kTutKey = "TutBomb";
    static constexpr float kWarningSeconds = 8.0f;

    engine::Ref<ChallengeGame> game;
    std::vector<engine::Ref<BasePlayer>> listPlayer;  // the ring, in passing order
    engine::Ref<BasePlayer> player;
    GameState currentState = GameState::LOBBY;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<engine::SceneObject> fxBomb;
    bool isWarning = false;
    bool isTut = false;
    engine::Ref<engine::SceneObject> handTut;

    void Awake() override;
    void StartLevel() override {}
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnPass(int giverId);
    void TimeOut();
    // The player of the ring who shows the bomb now (null while it is between hands).
    BasePlayer* Holder() const;
};

}  // namespace Challenge::PassBomb
