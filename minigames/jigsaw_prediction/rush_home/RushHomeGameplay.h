#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace Minigames::TobiRK::RushHome {

class Piece;
class StartPoint;

// Turns the finger into one path per start point, then walks every character along its start point's path
// and checks what the walking characters touch.
class RushHomeGameplay : public engine::Component {
public:
    static constexpr float kSlideOff = 0.05f;  // a path point blocked by an obstacle sits this far off it
    static constexpr float kReachDistance = 0.05f;
    static constexpr float kHouseProbe = 0.05f;
    static constexpr float kWalkStagger = 0.1f;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<StartPoint> currentStartPoint;
    bool isDrawing = false;
    int totalPieceCount = 0;
    int finishedPieceCount = 0;
    float speedCharMove = 10.0f;
    std::vector<engine::Ref<StartPoint>> completedStartPoints;
    engine::Ref<engine::LineRenderer> lineOverLap;
    engine::Ref<engine::SceneObject> currentLineOverLap;
    bool isOverLap = false;
    bool isWalking = false;

    void Update() override;

    // The pointer, a frame of input: the three steps in order.
    void OnPress(engine::Vector2 p);
    void OnHold(engine::Vector2 p);
    void OnRelease();

    void StopAllPieces();
    void OnPieceFinished();
    void SpawnFightFX(engine::Vector2 at);
    void SpawnDeadFxShit(engine::Vector2 at);
    void SpawnDeadFxMonster(engine::Vector2 at);

    // First hit of the segment a→b with an obstacle: the point and the surface normal.
    bool LineCastObstacle(engine::Vector2 a, engine::Vector2 b, engine::Vector2& hit,
                          engine::Vector2& normal) const;
    bool InsideObstacle(engine::Vector2 p) const;

private:
    struct Walker {
        engine::Ref<Piece> piece;
        float delay = 0;
        size_t next = 0;
        bool started = false;
        bool done = false;
    };
    void ContinueDrawing(engine::Vector2 p);
    void BlockedStep(engine::Vector2 p, engine::Vector2 last);
    void TestHouse(engine::Vector2 p);
    void FinishPath();
    void CancelDrawing();
    void StartWalk();
    void Walk(float dt);
    void StepWalker(Walker& w, float dt);
    void CheckContacts();
    void SensorContact(Piece* piece);
    void Spawn(engine::Vector2 at, const char* sprite);
    engine::Vector2 LastPoint() const;
    std::vector<Walker> walkers_;
};

}  // namespace Minigames::TobiRK::RushHome
