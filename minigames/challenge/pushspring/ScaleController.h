#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
class SoundAll;

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::PushSpring {

class BGPart;

// The spring launcher: a sideways drag squeezes the spring, letting go shoots the ball, which must eat every
// fish of the level within five seconds of the shot. The level advances with each win in both play types.
class ScaleController : public engine::Component {
public:
    static constexpr const char* kLevelKey = "currentLevelPush";
    static constexpr const char* kTutKey = "TutPush";
    static constexpr float kLaunchAtMost = 0.9f;
    static constexpr float kLoseAfterHit = 5.0f;
    static ScaleController* Ins;

    engine::Ref<ChallengeGame> game;
    bool isGameDone = false;
    bool isChallenge = false;
    engine::Ref<BGPart> bgPart;
    int levelCount = 1;
    std::function<BGPart*(engine::SceneObject* parent, int level)> makeLevel;  // a copy of a level template
    engine::Ref<SoundAll> soundAll;  // 0 ball hit, 1 fish eaten, 2 spring let go
    engine::Ref<engine::SceneObject> objTut;
    bool isStartTut = false;
    int numEatFish = 0;
    int indexLvl = 1;
    float minScale = 0.5f;
    float maxScale = 1.5f;
    engine::Ref<engine::SceneObject> targetObject;  // the spring
    float currentScale = 1.0f;
    bool isDragging = false;
    bool isPushDone = false;
    engine::Vector2 lastMousePosition;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeBG(int level);
    void EatFish();
    void BallHit();
    void CheckWin();
    void WinGame();
    void LoseGame();
    // The shot's force for a squeeze.
    static float LaunchForce(float scale);

private:
    void LetGo();
    engine::Routine LoseCheck();
};

}  // namespace Challenge::PushSpring
