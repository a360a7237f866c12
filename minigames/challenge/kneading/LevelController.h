#pragma once

#include <functional>
#include <vector>

#include "core/game/Yielders.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Challenge::Kneading {

class Node;
class Shape;
class Touch;
class LevelManagerPan;

enum class GameState { Collage = 0, Wait = 1, PopIt = 2 };

// One tray: the loose shapes go into the holes of their kind; when all holes are filled the finished
// picture with its bubbles shows, and a finger slid over the bubbles pops them. The last pop finishes it.
class LevelController : public engine::Component {
public:
    static constexpr float kWaitSeconds = 1.0f;
    static constexpr int kFitVibrationMs = 30;
    static constexpr int kPopVibrationMs = 40;

    std::vector<engine::Ref<Node>> listNodes;
    std::vector<engine::Ref<Shape>> listShapes;
    engine::Ref<engine::SceneObject> objFull;
    std::vector<engine::Ref<Touch>> listTouchsPhase2;
    int numberInsert = 3;
    int numberPopitTarget = 0;
    int insertDone = 0;
    int numberPopit = 0;
    bool isDrag = false;
    engine::Ref<Shape> shapeSelected;
    GameState currentGameState = GameState::Collage;
    std::function<void()> ActDone;
    engine::Ref<LevelManagerPan> levelManager;
    engine::Ref<engine::Camera> camera;  // the scene's own camera, for the pointer

    virtual void Init();
    virtual void OpenTutHand() {}
    virtual void OffTutHand() {}
    virtual void OffTutHand1() {}
    void SetStart();
    void OnUpdate();
    engine::Vector3 GetPositionInput() const;
    void CheckResultShape(Shape& shape);
    void CheckCollageDone();

private:
    void MoveShape();
    void MoveTouchPopit();
    engine::Routine EnterPopIt();
};

}  // namespace Challenge::Kneading
