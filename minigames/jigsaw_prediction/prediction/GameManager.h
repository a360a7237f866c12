#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/jigsaw_prediction/prediction/Level.h"
#include "minigames/jigsaw_prediction/prediction/TransformRef.h"

namespace engine {
class Camera;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Minigame::Prediction {

class BarrierManager;
class BlessingFilterControler;
class FlagManager;
class MonthFilterControler;
class PredictionProgress;

// The prediction scene's manager: it opens the chooser or a level at once, depending on the core's launch
// parameter, builds the level's toy, and takes the player back to the chooser.
class GameManager : public engine::Component {
public:
    static GameManager* Instance() { return instance_.get(); }

    std::shared_ptr<const std::vector<Level>> levels;
    const std::vector<Level>& Levels() const;
    int nowLevel = 0;
    bool isWinGame = false;

    engine::Ref<engine::SceneObject> objChooseLevel;
    // Refills the chooser's cells each time it is shown.
    std::function<void()> onChooserShown;
    engine::Ref<engine::SpriteRenderer> background;
    // The scene's own camera (the core's main camera is the hub's while a minigame runs).
    engine::Ref<engine::Camera> sceneCamera;
    TransformRef playerParentTransform;
    TransformRef barrierParentTransform;
    TransformRef pointTrans;
    TransformRef blessingContainer;
    TransformRef monthContainer;
    TransformRef ricochetContainer;
    // The walls and the goal of the bouncing-ball toy, shown only while such a level runs.
    engine::Ref<engine::SceneObject> normalArena;
    engine::Ref<BlessingFilterControler> blessingObject;
    engine::Ref<MonthFilterControler> monthObject;
    engine::Ref<FlagManager> flagManager;
    engine::Ref<BarrierManager> barrierManager;
    engine::Ref<PredictionProgress> predictionProgress;
    TransformRef boxLeft;
    TransformRef boxRight;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetLevelGame(int level);
    void BackUIChoose();
    void ShowChooser();
    // The level record at nowLevel; null when the list has no such level.
    const Level* GetLevel() const;
    // Scales the object to the play area's width (never below a factor of 1.2 it enlarges instead).
    void FitWidth(engine::Transform* target) const;
    // Whether the level needs unlocking and the store does not say it was unlocked.
    bool IsLockedNow(int level) const;

private:
    engine::Routine ShowOverlayLater();
    void DestroyChildren(engine::Transform* parent);
    void SetUpNormal(const Level& level);

    static inline engine::Ref<GameManager> instance_;
};

}  // namespace Minigame::Prediction
