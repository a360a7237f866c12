#include "minigames/soccer/campaign/CampaignLevels.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "minigames/soccer/campaign/Enemy.h"
#include "minigames/soccer/campaign/LevelKit.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"

namespace SoccerCampaign {

namespace {

using engine::Color;
using engine::Vector2;
using namespace SoccerLevelKit;

constexpr float kGround = -4.0f;
constexpr float kHalfHeight = 5.5f;
const Vector2 kKickerFeet{-2.3f, kGround};

SingleLobbyManager* Open(engine::Scene& scene) {
    SingleLobbyManager* level = MakeLevel(scene, {0, 0}, kHalfHeight);
    AddGround(level, kGround);
    AddKicker(level, kKickerFeet);
    return level;
}

// An open pitch: the goal on the ground across from the kicker.
void Level01(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    level->isFixedSky = true;
    level->lvlFixedSky = 0;
    AddGoal(level, {1.9f, kGround});
}

// One defender in front of the goal: lob over it, or tap its red card.
void Level02(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddGoal(level, {1.9f, kGround});
    AddEnemy(level, {0.9f, kGround});
}

// The goal up on a ledge behind a wooden wall the dynamite can clear.
void Level03(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddBlock(level, "Ledge", {2.3f, -2.2f}, {1.8f, 0.3f}, "Platform", Color(0.45f, 0.45f, 0.5f, 1));
    AddGoal(level, {1.7f, -2.05f}, true, 1.4f, 0.9f);
    AddRemovable(level, "WoodWall", {0.6f, -3.1f}, {0.3f, 1.8f});
}

// A door in front of the goal; a ball on the switch lifts it.
void Level04(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddGoal(level, {1.9f, kGround});
    AddSwitchDoor(level, {0.0f, kGround + 0.1f}, {1.55f, kGround + 0.9f}, {0.25f, 1.8f}, 2.4f);
}

// A key in the air opens the door before the goal.
void Level05(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddGoal(level, {1.9f, kGround});
    AddKeyDoor(level, {-0.6f, -2.2f}, {1.55f, kGround + 0.9f}, {0.25f, 1.8f});
}

// Defenders beside a row of barrels: one blast takes the whole row.
void Level06(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddGoal(level, {1.9f, kGround});
    AddBarrel(level, {0.0f, kGround}, 1.0f);
    AddBarrel(level, {0.7f, kGround}, 1.0f);
    AddEnemy(level, {1.3f, kGround});
    level->isFixedSky = true;
    level->lvlFixedSky = 2;
}

// A wall to the sky: a teleport in front of it puts the ball over the goal.
void Level07(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddGoal(level, {1.9f, kGround});
    AddBreakSound(
        AddBlock(level, "Wall", {0.9f, 0.75f}, {0.35f, 9.5f}, "Platform", Color(0.5f, 0.5f, 0.55f, 1)),
        false);
    AddTeleport(level, {-0.2f, -1.8f}, {1.6f, -1.0f});
}

// Two portals, one each side of the wall.
void Level08(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddGoal(level, {1.9f, kGround});
    AddBlock(level, "Wall", {0.9f, 0.75f}, {0.35f, 9.5f}, "Platform", Color(0.5f, 0.5f, 0.55f, 1));
    AddPortalPair(level, {-0.2f, -1.8f}, {1.5f, -1.3f});
}

// A crate on a balloon hangs before the goal up on its ledge; cut the string to drop it.
void Level09(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddBlock(level, "Ledge", {2.3f, -2.2f}, {1.8f, 0.3f}, "Platform", Color(0.45f, 0.45f, 0.5f, 1));
    AddGoal(level, {1.7f, -2.05f}, true, 1.4f, 0.9f);
    AddBalloon(level, {1.2f, -1.4f});
}

// A wheel turns between the kicker and the goal; its gondola gets in the way now and then.
void Level10(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddGoal(level, {1.9f, kGround});
    AddFerrisWheel(level, {0.2f, -1.5f}, 1.1f, 60.0f);
    AddEnemy(level, {1.2f, kGround}, true);
}

// A defender on a plank over a burning pit: knock the plank loose.
void Level11(engine::Scene& scene) {
    SingleLobbyManager* level = MakeLevel(scene, {0, 0}, kHalfHeight);
    AddBlock(level, "GroundLeft", {-2.2f, kGround - 1.5f}, {3.0f, 3.0f}, "Platform",
             Color(0.3f, 0.62f, 0.3f, 1));
    AddBlock(level, "GroundRight", {2.45f, kGround - 1.5f}, {2.5f, 3.0f}, "Platform",
             Color(0.3f, 0.62f, 0.3f, 1));
    AddKillZone(level, {0.0f, kGround - 1.2f}, {1.4f, 2.0f});
    AddKicker(level, kKickerFeet);
    AddGoal(level, {1.9f, kGround});
    AddLoosePlank(level, {0.0f, kGround - 0.1f}, {1.4f, 0.15f});
    AddEnemy(level, {0.0f, kGround}, false);
}

// A springy pad angled toward the goal high on its ledge.
void Level12(engine::Scene& scene) {
    SingleLobbyManager* level = Open(scene);
    AddBlock(level, "Ledge", {2.35f, 0.0f}, {1.6f, 0.3f}, "Platform", Color(0.45f, 0.45f, 0.5f, 1));
    AddGoal(level, {1.8f, 0.15f}, true, 1.4f, 0.9f);
    AddBouncyPad(level, {0.6f, kGround + 0.1f}, {1.2f, 0.2f}, 20.0f);
    AddEnemy(level, {-0.8f, kGround});
}

const std::vector<std::function<void(engine::Scene&)>>& Builders() {
    static const std::vector<std::function<void(engine::Scene&)>> list = {Level01, Level02, Level03, Level04,
                                                                          Level05, Level06, Level07, Level08,
                                                                          Level09, Level10, Level11, Level12};
    return list;
}

}  // namespace

int LevelCount() {
    return static_cast<int>(Builders().size());
}

std::vector<std::string> LevelSceneNames() {
    std::vector<std::string> names;
    for (int i = 0; i < LevelCount(); ++i) {
        std::string n = std::to_string(i + 1);
        names.push_back(std::string("Soccer_Campaign_").append(n.size() < 2 ? "0" : "").append(n));
    }
    return names;
}

void BuildLevel(engine::Scene& scene, int index) {
    if (index < 0 || index >= LevelCount()) return;
    engine::Engine& engine = scene.engine();
    engine.BeginActivationBatch();
    Builders()[static_cast<size_t>(index)](scene);
    engine.EndActivationBatch();
}

void RegisterLevelScenes(engine::Engine& engine) {
    std::vector<std::string> names = LevelSceneNames();
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        if (engine.sceneBuilders().Find(names[static_cast<size_t>(i)])) continue;
        engine.sceneBuilders().Register(names[static_cast<size_t>(i)],
                                        [i](engine::Scene& s) { BuildLevel(s, i); });
    }
}

}  // namespace SoccerCampaign
