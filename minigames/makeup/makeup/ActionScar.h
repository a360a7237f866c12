#pragma once

#include <functional>
#include <vector>

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class Polyline;
class ScratchCardManager;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class CheckPoints;

// Stitching a wound by drawing: each suture line is a checker that one stroke must cover whole; a line
// covered only in part starts over with the next stroke. Each traced line swaps its open wound for its
// stitch.
class ActionScar : public ActionBase {
public:
    // Makes a copy of the stroke's line under the given parent.
    std::function<engine::SceneObject*(engine::Transform* parent)> brush;
    engine::Ref<engine::SceneObject> brushInstance;
    engine::Ref<engine::Polyline> currentLineRenderer;
    engine::Vector2 lastPos{};
    std::vector<engine::Ref<CheckPoints>> checkPoints;
    std::vector<engine::Ref<engine::SceneObject>> objTurnOff;
    std::vector<engine::Ref<engine::SceneObject>> objTurnOn;
    std::vector<engine::Ref<engine::SceneObject>> tutObjs;
    std::vector<bool> isCheckBools;
    bool isTurnOn = false;
    engine::Ref<engine::ScratchCardManager> actionNext;
    bool isOffObj = true;

    void Enter() override;
    void SetUpEnter() override;
    void UpdateInGame() override;
    void EndAction() override;
    void Drawing();
    void CreateBrush(float x, float y);
    void PointToMousePos();
    void AddAPoint(float x, float y);
    void NextAction();

private:
    engine::Vector2 Pointer() const;
    bool entered_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
