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

const std::vector<std::function<void(engine::Scene&)>>& Builders() {
    static const std::vector<std::function<void(engine::Scene&)>> list = {Level01, Level02, Level03};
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
