#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class MissionCount;
class SoundAll;
class UILeftMove;
namespace Pelican {
class UIChooseItem;
}

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::Spinner {

// One spinner design: the part that turns.
class SpinePart : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pointRotate;
};

// The fidget spinner: a circular drag flicks it, every full turn either way counts one. Free play walks
// the designs of the picker; a challenge asks for a number of turns before the countdown runs out.
class SpinnerController : public engine::Component {
public:
    static constexpr const char* kLevelKey = "currentLevelSpine";
    static constexpr const char* kTutKey = "TutSpinner";
    static constexpr float kDegreesPerUnit = 200.0f;
    static constexpr float kSpeedCap = 30.0f;
    static constexpr float kDriveSeconds = 0.5f;

    engine::Ref<ChallengeGame> game;
    float decelerationRate = 0.95f;
    float speedIncreaseFactor = 0.1f;
    float spinSpeed = 0.0f;
    engine::Vector2 lastMousePosition;
    bool isDragging = false;
    float totalRotation = 0.0f;
    engine::Ref<engine::SceneObject> objFxRotate;
    engine::Ref<engine::SceneObject> pointRotate;
    engine::Ref<MissionCount> missionCount;
    engine::Ref<Pelican::UIChooseItem> uIChooseItem;
    engine::Ref<UILeftMove> uILeftMove;
    bool isGameDone = false;
    bool isChallenge = false;
    engine::Ref<SpinePart> spinePart;
    int designCount = 1;
    std::function<SpinePart*(engine::SceneObject* parent, int design)> makeDesign;  // a copy of a template
    engine::Ref<SoundAll> soundAll;                                                 // 0: the spinning loop
    engine::Ref<engine::SceneObject> objTut;
    bool isStartTut = false;
    int indexLvl = 1;
    bool isTouchDown = false;
    float timeTouchDown = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeSpine(int design);
    void WinGame();
    void LoseGame();
    // The drag amount of a pointer move at a screen position: positive when it turns counter-clockwise
    // about the screen's centre.
    static float DragAmount(engine::Vector2 delta, engine::Vector2 at, int screenWidth, int screenHeight);
    // Adds the angle to the turn count; true when a full turn was counted (at most one).
    bool CountTurn(float degrees);

private:
    bool freePlay_ = false;
};

}  // namespace Challenge::Spinner
