#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class LevelControl;

namespace TobiRK::Minigame::BrainRot::Minigames {

class UIMinigamesBrainrot;

enum class TypeGameplay : int {
    RANKING = 0,
    QUIZ_BG = 1,
    QUIZ_WHO_IS = 2,
    QUIZ_DIFFENCE = 3,
    QUIZ_MERGE = 4,
    SHOOTING = 5,
    BATTLE = 6
};
std::string ToString(TypeGameplay type);

// A gameplay's object template: builds the gameplay's root object under a parent.
using GameplayFactory = std::function<engine::SceneObject*(engine::Transform* parent)>;

struct GameplayTemplate {
    TypeGameplay typeGameplay = TypeGameplay::RANKING;
    GameplayFactory prefabGameplay;
};

struct LevelConfig {
    TypeGameplay type = TypeGameplay::RANKING;
};

// The host's data: the gameplay templates and the level list, one gameplay type per host level.
struct DataBrainrotMinigames {
    std::vector<GameplayTemplate> gameplayTemplates;
    std::vector<LevelConfig> levels;
};

class IGameplay {
public:
    virtual ~IGameplay() = default;
    virtual void Setup(const GameplayTemplate& levelData) = 0;
    virtual void Cleanup() = 0;
};

// A gameplay made from its object template, as a child of the host.
class PrefabGameplay : public IGameplay {
public:
    engine::Ref<engine::SceneObject> instance;
    void Setup(const GameplayTemplate& levelData) override;
    void Cleanup() override;
};

// The brainrot host: plays the gameplay its level counter names, and owns the level events, the counter
// and the shared win and lose screens at the end of a level.
class BrainrotMinigames : public engine::Component {
public:
    static engine::Ref<BrainrotMinigames> Ins;

    DataBrainrotMinigames dataLevels;
    engine::Ref<UIMinigamesBrainrot> uiMinigamesBrainrot;
    engine::Ref<LevelControl> levelControl;
    // Where the gameplays put their screens.
    engine::Ref<engine::SceneObject> uiRoot;
    std::unique_ptr<IGameplay> currentGameplay;
    bool isGameOver = false;
    // The type played in this scene, when a gameplay was made.
    bool hasGameplay = false;
    TypeGameplay playedType = TypeGameplay::RANKING;

    int LevelNow() const;
    void LoadLevel(int levelIndex);
    void GameWin();
    void GameLose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace TobiRK::Minigame::BrainRot::Minigames
