#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Pelican::VintorSoccer {

// The layout an arena template of the turn-based match is built from: where the camera starts and how far
// it may travel, where the two kickers may stand and where the two goals may be put. Positions are in the
// arena's own units; the ground's top is y.
struct PvpLevelTemplate {
    std::string name;
    engine::Vector3 cameraPosition;
    float cameraHalfHeight = 8.5f;
    engine::Vector3 minValues, maxValues;  // the main camera's clamp
    engine::Vector3 minimapPosition;
    float groundTop = -3.0f;
    float fieldLeft = -14.0f, fieldRight = 14.0f;
    std::vector<engine::Vector2> playerSpawns, enemySpawns;                    // the kickers' feet
    std::vector<engine::Vector2> arrSpawnPosPlayerGoal, arrSpawnPosEnemyGoal;  // the goals' mouth bottoms
    // Where the template puts each goal (the goal stays there when its list above is empty), and where a
    // kicker stands when its list is empty.
    engine::Vector2 playerSpawn{-6, -3}, enemySpawn{6, -3}, playerGoal{-9, -3}, enemyGoal{9, -3};
    int skyIndex = 0;
    // A block in the middle of the field (zero size: none).
    engine::Vector2 middleBlockCentre, middleBlockSize;
};

// The folder of the arena templates in the engine's template registry, and the path of an arena's.
inline constexpr const char* kPvpLevelFolder = "Soccer/PvpLevel";
std::string PvpLevelPath(const std::string& name);
// The layouts of the shipped arena templates.
const std::vector<PvpLevelTemplate>& ShippedPvpLevels();

// The match settings: the clock, the camera's offsets while it follows a kicker and at the end, and the
// arena templates (their paths in the template registry).
struct D_PvpConfig {
    float timeEachMatch = 180.0f;
    engine::Vector3 ingamePlayerFocusOffset{0, 2.5f, 10};
    engine::Vector3 endgamePlayerFocusOffset{0, 1.0f, 6};
    std::vector<std::string> arrLevelPrefab;
    // The hair skins the hair-change button offers.
    std::vector<std::string> arrHairName;

    static const D_PvpConfig& Default();
};

}  // namespace Pelican::VintorSoccer
