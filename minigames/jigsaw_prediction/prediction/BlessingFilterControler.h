#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/jigsaw_prediction/prediction/PredictionTypes.h"
#include "minigames/jigsaw_prediction/prediction/TransformRef.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextMeshWorld;
class Transform;
}  // namespace engine

namespace Minigame::Prediction {

class AnimBlessing;

// The blessing toy: face-down cards slide in; a tap turns each card in turn to a random blessing.
class BlessingFilterControler : public engine::Component {
public:
    engine::Vector3 _position{0, 0, 0};
    engine::Ref<engine::TextMeshWorld> _des;
    TransformRef textTapToPlay;

    std::vector<TransformRef> filterBlessingsTransform;
    std::vector<engine::Ref<engine::SpriteRenderer>> filterBlessings;
    // The word under each card face (may be empty).
    std::vector<engine::Ref<engine::TextMeshWorld>> faceWords;
    std::vector<engine::Vector3> initPositionBeforeMove;
    std::vector<engine::Vector3> intiPositionAfterMove;
    std::vector<engine::Ref<engine::SceneObject>> listAnimBackCard;
    std::vector<engine::Ref<AnimBlessing>> animBlessing;

    std::vector<SpriteGroup> listSpritesPredic;
    bool isRotatStart = true;
    bool isSwapImage = true;
    bool isSlideOneByOne = false;
    float timeSpeed = 0.5f;
    bool levelActive = false;
    std::function<void()> playGame;
    int indexSpriteLast = 0;

    void Init(const std::string& des, const std::vector<SpriteGroup>& sprites,
              const std::vector<std::string>& spritesDefault, bool rotateFirst);
    void PlayGame();
    // A random blessing of card i, never the one drawn just before (when the card has a choice).
    std::string RandomSprite(int index);
    void WinGame();
    // Stops the running shuffle and its swap loop.
    void StopShuffle();

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine SlideIn();
    engine::Routine Shuffle();
    void Flip(int card);
    void ShowFace(int card, const std::string& sprite);
    int CardCount() const { return static_cast<int>(filterBlessingsTransform.size()); }

    engine::RoutineHandle blessingFilter;
    bool popFlag_ = true;
};

}  // namespace Minigame::Prediction
