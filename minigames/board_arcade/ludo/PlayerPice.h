#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Ludo::SamoLD {

class PathObjectParent;
class PathPoint;
class RolingDice;

// A ludo piece: at base, on its colour's route, or on its goal.
class PlayerPice : public engine::Component {
public:
    std::string nameColorKey;
    bool isReady = false;
    int numberOfStepsToMove = 0;
    // k >= 1: the piece stands on route index k - 1.
    int numberOfStepsAllreadyMove = 0;
    engine::Ref<PathPoint> priviousPathPoint;
    engine::Ref<PathPoint> currentPathPoint;
    engine::Ref<PathObjectParent> pathParent;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SceneObject> animObj;
    // The die of the colour's home.
    engine::Ref<RolingDice> homeRolingDice;

    // The move test: n steps fit on a route of length L when n != 0 and L - already >= n.
    static bool CanMove(int steps, int already, int routeLength);

    void Awake() override;
    void Update() override;
    void OnMouseDown() override;

    void MakePlayerReadyToMove(const std::vector<engine::Ref<PathPoint>>& route);
    void MovePlayer(const std::vector<engine::Ref<PathPoint>>& route);
    bool isPathPointAvaiableToMove(int steps, int already,
                                   const std::vector<engine::Ref<PathPoint>>& route) const;
    void StartHighlight();
    void StopHighlight();
    void ClearDataPiece();
    void UpdateSortingOrder();
    int ColorIndex() const;
    const std::vector<engine::Ref<PathPoint>>& OwnRoute() const;

private:
    void JumpEffect();
};

class GreenPlayerPice : public PlayerPice {};
class RedPlayerPice : public PlayerPice {};
class BluePlayerPice : public PlayerPice {};
class YellowPlayerPice : public PlayerPice {};

}  // namespace Ludo::SamoLD
