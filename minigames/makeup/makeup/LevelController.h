#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/makeup/makeup/MakeUpTypes.h"

namespace engine {
class SceneObject;
class ScratchCardManager;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class EyeAnim;

class ActionBase;
class EndAction;
class LevelConversation;

// The root of a make-up level: its ordered steps between the opening conversation (step 0) and the end
// sequence (step count + 1), the camera state and the choice bookkeeping the steps share.
class LevelController : public engine::Component {
public:
    TypeLevel typeLevel = TypeLevel::LOOK_02;
    engine::AudioClipRef AudioActor;
    // Builds the finished-look picture under the given parent (the upgrade screen's copy).
    std::function<engine::SceneObject*(engine::Transform* parent)> itemBgActor;
    engine::Ref<LevelConversation> levelConversation;
    engine::Ref<EyeAnim> eyeAnim;  // the customer's eyes; none on a body without a face
    engine::Ref<EndAction> endAction;
    std::vector<engine::Ref<engine::ScratchCardManager>> scratchCardManagers;
    std::vector<engine::Ref<ActionBase>> levelSteps;

    int numNow = 0;
    int numChoose = 0;
    bool isStopUI = false;
    bool isZoomOut = true;
    int sttChoose = 0;
    bool isWatchVideo = false;

    void Start() override;

    void Enter();
    void NextEnter();
    void ExecuteCurrentStep();
    void EndActionSteps(int currentStep);
    void UpdateInGame();

    // The step being played, or null for the conversation and the end sequence.
    ActionBase* CurrentStep() const;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
