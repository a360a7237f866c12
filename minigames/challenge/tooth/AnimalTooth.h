#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class SoundAll;
class UIChooseSkinAll;
namespace engine {
class Camera;
class ParticleSystem;
class SceneObject;
class CanvasGroup;
}  // namespace engine
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::Tooth {

class AnimalChange;
class ToothAll;

// The tooth press: an animal holds its mouth open over a row of teeth, one of them bad. Every good tooth
// pressed wins; the bad one snaps the mouth shut. Free play starts a new try after a snap; CHALLENGE loses
// at the snap or the countdown's end.
class AnimalTooth : public engine::Component {
public:
    static constexpr float kPressDown = 0.42f;  // how far a pressed tooth sinks, world units
    static constexpr int kSnapVibrationMs = 70;
    static constexpr int kToothVibrationMs = 40;
    static constexpr float kNewTrySeconds = 1.0f;
    static constexpr const char* kTutKey = "TutTooth";  // free-play wins; 0 is the tutorial play
    static constexpr const char* kNumKey = "NumTooth";  // the bad tooth of the next game

    engine::Ref<ChallengeGame> game;
    engine::Ref<AnimalChange> animalChange;
    engine::Ref<ToothAll> toothAll;
    engine::Ref<UIChooseSkinAll> uIChooseSkinAll;
    engine::Ref<SoundAll> soundAll;  // 0 snap, 1 good tooth
    engine::Ref<engine::SceneObject> objCrack;
    engine::Ref<engine::ParticleSystem> fxCrack;  // the snap's splinters
    engine::Ref<engine::SceneObject> objTut;      // the hand
    engine::Ref<engine::SceneObject> objTextTut;  // the hint text
    engine::Ref<engine::CanvasGroup> doFadeTut;   // the hint text's group, faded out when the hint goes
    static constexpr float kTutFadeSeconds = 0.5f;
    engine::Ref<engine::Camera> mainCamera;
    int animalCount = 0;
    int decayCount = 1;
    std::function<AnimalChange*(engine::SceneObject* parent, int animal)> buildAnimal;
    std::function<ToothAll*(engine::SceneObject* parent)> buildTeeth;
    std::function<std::string(int decay)> decaySprite;
    std::string spriteOffTooth;

    int numCount = 0;
    int numRandom = 0;
    int numRdSrpiteTooth = 0;
    int indexLvl = 0;
    int animal = 0;
    bool isGameDone = false;
    bool isStartTut = false;

    void Start() override;
    void Update() override;

    // The tooth the tutorial hand points at: the mirror of the bad one, or the next good tooth when the
    // mirror is the bad tooth itself (the middle of an odd row).
    static int TutTooth(int count, int bad);
    void ChangeAnimal(int index);
    // Shows the animal of the core's current horizontal choice.
    void ChangeChooseAnimal();
    // The tooth under a world point, in tooth order, or -1.
    int ToothAt(engine::Vector3 world) const;
    void PressTooth(int tooth);
    void LoseGame();
    void TimeOut();

private:
    void Init();
    void ShowDecay(int decay);
    void HideTut();
    // The hint text fades out, then hides.
    void FadeTut();
    void CheckWin();
    engine::Routine NewTry();
    bool fadingTut_ = false;
};

}  // namespace Challenge::Tooth
