#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeData.h"

namespace engine {
class Polyline;
class SceneObject;
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace Minigames::TobiRK::RushHome {

class StartPoint;

// The characters of this scene are drawn at 0.9 units, about a third of the height the screen-factor
// raises were measured for, so every raise to a character's head (the drawn line, the fight, poison and
// monster-death effects) is scaled by this one factor.
inline constexpr float kCharacterRaiseScale = 0.3f;

// The house of one colour: the house sprite under it switches to its second look on the first arrival.
class EndPoint : public engine::Component {
public:
    static constexpr float kHalfSize = 0.7f;  // the house's collider: a square of 1.4 units

    StartPointColor pointColor = StartPointColor::Red;
    engine::Ref<engine::SceneObject> objEnd;
    bool isEndSecond = false;

    void ChangeObjEnd();
    void ChangeObjEndSecond();
    void ShakeHouse();
    bool Contains(engine::Vector2 p, float radius) const;

private:
    void ShowHouse(const std::string& sprite);
    engine::TweenHandle shake_;
};

// The walking look of a character: running and falling poses shown by tint and tilt.
class CharacterController : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> skeletonView;
    bool isRunning = false;
    bool isFalling = false;
    void SetRunning(bool running);
    void SetFall();
    void ChangeSortingOrder(int order);
};

// One character slot of a start point, with its collision sensor (asleep until the walk).
class Piece : public engine::Component {
public:
    static constexpr float kTouchRadius = 0.5f;   // the character's collider on the start layer
    static constexpr float kSensorRadius = 0.2f;  // the walking sensor

    engine::Ref<StartPoint> startPoint;
    engine::Ref<CharacterController> characterController;
    bool isRotate180 = false;
    bool sensorActive = false;  // the pieceEvent object
    bool hasCollided = false;

    void Init(StartPoint* point);
    void StartMove() { sensorActive = true; }
};

// One start point: its characters, its house, its drawn path and its tutorial line.
class StartPoint : public engine::Component {
public:
    static constexpr float kMinPointDistance = 0.25f;

    StartPointColor pointColor = StartPointColor::Red;
    engine::Ref<EndPoint> endPoint;
    std::vector<engine::Ref<Piece>> pieces;
    engine::Ref<engine::SceneObject> tutLine;
    bool isEndPoint = false;
    engine::Ref<engine::TextMeshWorld> txtNumMonster;
    std::vector<engine::Vector2> pathPoints;
    engine::Vector3 firstTouchPosition;
    engine::Ref<engine::Polyline> linePolyline;
    std::vector<engine::Vector3> listPoints;
    int numCharDone = -1;

    bool ShouldAddPoint(engine::Vector2 point) const;
    void AddPoint(engine::Vector2 point);
    void AddPointUp(engine::Vector2 point, bool isEnd);
    void ResetDrawing();
    void ShowHint(bool shown);
    void SetTxtNumMonster();
    void ChangeLineColor();
    void CreateCharacter();
    void ChangeColorEndPoint();
    // First set-up: the label (shown for two characters or more) and the line's width.
    void SetUp();
};

// The layout of the level being played: start points with their houses (index-aligned) and its hazards.
class LevelManager : public engine::Component {
public:
    std::vector<engine::Ref<StartPoint>> allStartPoints;
    std::vector<engine::Ref<EndPoint>> allEndPoints;
    std::vector<LevelBox> obstacles;
    std::vector<LevelBox> traps;
    std::vector<engine::Ref<class MonsterEvent>> monsters;
    std::vector<engine::Ref<class SwitchEvent>> switches;

    void UpdateTheme();
    void ShowHint();
    void HideHint();
};

}  // namespace Minigames::TobiRK::RushHome
