#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SoundAll;
class UILeftMove;
namespace Pelican {
class UIChooseItem;
}
namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::Flower {

class FlowerFall;
class FlowerPart;

// The petal game: every press on a petal drops it; a bare flower wins. Free play walks through the unlocked
// flowers one per win; CHALLENGE shows the level's flower against the countdown.
class FlowerManager : public engine::Component {
public:
    static constexpr int kPetalVibrationMs = 50;
    static constexpr float kFxSeconds = 0.4f;
    static inline engine::Ref<FlowerManager> Ins;

    engine::Ref<ChallengeGame> game;
    engine::Ref<Pelican::UIChooseItem> uIChooseItem;  // the vertical flower picker
    engine::Ref<UILeftMove> uILeftMove;               // the side panel that holds it
    engine::Ref<FlowerPart> flowerNow;
    engine::Ref<engine::SceneObject> objTut;
    engine::Ref<SoundAll> soundAll;  // 0: a petal falls
    engine::Ref<engine::Camera> mainCamera;
    int flowerCount = 0;
    std::function<FlowerPart*(engine::SceneObject* parent, int flower)> buildFlower;
    std::function<void(engine::SceneObject* parent, engine::Vector3 at)> playFxTouch;
    std::vector<int> listLevelCurrentNormal;
    int indexLevelCurrent = 0;
    bool isTut = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeFlower(int flower);
    void ChangeFlowerChoose();
    // The petal of the flower on screen under a world point, or none.
    FlowerFall* PetalAt(engine::Vector3 world) const;
    // A press on a petal.
    void OnPetalPressed(FlowerFall* petal);
    void WinGame();
    void LoseGame();
    int Flower() const { return flower_; }

private:
    void RebuildUnlocked();
    int flower_ = 0;
};

}  // namespace Challenge::Flower
