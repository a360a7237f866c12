#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class ChickenFly;
class ChickenSkin;
class EggSpawn;
class MicrophoneInput;
class SoundAll;
class UIChooseSkinAll;
class UIHighscore;
class UILoseHighscore;
class UIMicChicken;

// Chicken fly: shout and the chicken rises and flies forward, stop and it glides down; when it lands an
// egg pops out and the distance flown is the score.
class FlyManager : public engine::Component {
public:
    static FlyManager* Ins;
    static constexpr const char* kHighscoreKey = "Highscore_Chic_Fly";
    static constexpr const char* kTutorialKey = "TutChickenFly";
    static constexpr int kTutorialScore = 5;
    static constexpr int kStarScore = 20;
    using ModelBuilder = std::function<ChickenSkin*(engine::Transform* parent)>;

    engine::Ref<MicrophoneInput> microphoneInput;
    engine::Ref<MicrophoneInput> microInput;  // read by the platformer's voice meter
    engine::Ref<ChickenFly> chickenFly;
    std::vector<ModelBuilder> chickenAlls;  // one per choosable chicken
    engine::Ref<ChickenSkin> chickenSkin;
    engine::Ref<EggSpawn> eggSpawn;
    engine::Ref<UIHighscore> uIHighscore;
    engine::Ref<UILoseHighscore> uILoseHighscore;
    engine::Ref<UIChooseSkinAll> uIChooseSkinAll;
    engine::Ref<UIMicChicken> uIMicChicken;
    engine::Ref<SoundAll> soundAll;
    bool isBeginFly = false;
    bool isDoneGame = false;
    bool isStartGame = false;
    bool isNotAllowMic = false;
    int numScoreNow = 0;
    engine::Ref<engine::SceneObject> fxStun;
    engine::Ref<engine::SceneObject> fxExplo;
    engine::Ref<engine::SceneObject> fxWind;
    engine::Ref<engine::SceneObject> objSingToPlay;
    engine::Ref<engine::SceneObject> objSong;

    void BeginGame();
    void StartGame();
    void EnterLevel();
    void StartFly();
    void EndFly();
    void ChangeAnimal();
    int GetHighscore() const;
    void SetHighscore(int value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine EnterLevelNextFrame();
    engine::Routine EndRoutine();

    engine::Ref<engine::SceneObject> hiddenMainCamera_;
    bool isAskingMic_ = false;  // a permission request is waiting for its answer
};
