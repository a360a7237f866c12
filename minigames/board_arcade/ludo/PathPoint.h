#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Ludo::SamoLD {

class PathObjectParent;
class PlayerPice;

// How k pieces sharing one point are laid out: each one's offset and their common scale.
struct ScaleAndPosData {
    std::vector<engine::Vector3> positions;
    float scale = 1.0f;
};

// One point of the board: the pieces standing on it, strikes and the goal.
class PathPoint : public engine::Component {
public:
    engine::Ref<PathObjectParent> pathObjectParent;
    std::vector<engine::Ref<PlayerPice>> playerPicesList;
    std::vector<engine::Ref<PathPoint>> pathPointToMoveOn_;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // A piece arrives: true for a plain arrival, false when it reached its goal or struck.
    bool AddPlayerPice(PlayerPice* piece);
    void AddPlayer(PlayerPice* piece);
    void RemovePlayerPice(PlayerPice* piece);
    void Complete(PlayerPice* piece);
    void ReverOnStart(PlayerPice* piece);
    void RescaleAndRepositioningAllPlayerPice();
    int BasePointPosition(const std::string& name) const;
    PathPoint* GetGoalPoint(const PlayerPice* piece) const;
    static std::string GetPlayerColor(const std::string& name);

protected:
    PathObjectParent* Parent() const;

private:
    int subscription_ = 0;
};

// The board: every point's parent, the four colour routes, base spots, safe points and goals.
class PathObjectParent : public PathPoint {
public:
    std::vector<engine::Ref<PathPoint>> CommanPathPoint;
    std::vector<engine::Ref<PathPoint>> RedPathPoint;
    std::vector<engine::Ref<PathPoint>> BluePathPoint;
    std::vector<engine::Ref<PathPoint>> GreenPathPoint;
    std::vector<engine::Ref<PathPoint>> YellowPathPoint;
    std::vector<ScaleAndPosData> scaleAndPosDataArray;
    std::vector<engine::Ref<PathPoint>> BasePoint;
    std::vector<engine::Ref<PathPoint>> SafePoint;
    engine::Ref<PathPoint> GreenGoalPoint;
    engine::Ref<PathPoint> RedGoalPoint;
    engine::Ref<PathPoint> BlueGoalPoint;
    engine::Ref<PathPoint> YellowGoalPoint;

    // The route of a colour index (Green 0 .. Yellow 3).
    const std::vector<engine::Ref<PathPoint>>& Route(int color) const;
    bool IsSafe(const PathPoint* point) const;
};

}  // namespace Ludo::SamoLD
