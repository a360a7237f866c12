#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace engine
class CameraFollow;
class MicrophoneInput;
class SoundAll;
class UIChooseSkinAll;
class UIGameWin;
class UILoseNormal;
namespace Quillo::Minigame::ToiletPicking {
class UiRevive;
}

namespace Challenge::Elastic {

class ChangeCar;
class ElasticVoice;
class MapMoveCar;
class MapRandomCar;
class PlayerCheck;
class UIMicCar;

// The elastic voice runner: the map slides towards the vehicle, whose shape follows the player's voice.
// A soft obstacle knocks it back, a wall makes it explode (with the revive popup), the finish wins and
// moves the saved level on. The first levels are hand-made maps, the later ones random maps saved until
// won. The car and the animal run on the same classes.
class ElasticManager : public engine::Component {
public:
    static engine::Ref<ElasticManager> Ins;
    static constexpr float kWinDelay = 1.5f;
    static constexpr float kReviveDelay = 1.5f;

    engine::Ref<MapMoveCar> mapMove;
    engine::Ref<CameraFollow> cameraFollow;
    engine::Ref<ElasticVoice> elasticVoice;
    engine::Ref<MicrophoneInput> microphoneInput;
    engine::Ref<UIMicCar> uIMicCar;
    engine::Ref<MapRandomCar> mapRandom;
    bool isDoneGame = false;
    bool isStartGame = false;
    bool isAnimal = false;
    engine::Ref<engine::Text> txtLevelNum;
    engine::Ref<engine::SceneObject> objMapNow;
    std::vector<std::function<engine::SceneObject*(engine::SceneObject* parent)>> objMap;
    engine::Ref<UIGameWin> uIWin;
    engine::Ref<UILoseNormal> uiLose;
    engine::Ref<Quillo::Minigame::ToiletPicking::UiRevive> uiRevive;
    engine::Ref<engine::Button> btnTapToPlay;
    engine::Ref<engine::SceneObject> warningMessage;
    engine::Ref<engine::SceneObject> objBtnCamera;  // a camera button of the scene, hidden on a win
    engine::Ref<UIChooseSkinAll> uIChooseSkinAll;
    engine::Ref<Elastic::ChangeCar> changeCar;
    std::vector<std::function<Elastic::ChangeCar*(engine::SceneObject* parent)>> carAlls;
    engine::Ref<engine::ParticleSystem> fxExplo;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<PlayerCheck> playerCheck;
    int levelNow = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ChangeCar();
    void BeginGame();
    // The tap-to-play button: the level starts once the microphone may be used.
    void OnClickTapToPlay() { StartGame(); }
    void StartGame();
    // Asks for the microphone; granted, the level starts a frame later, denied, the notice shows.
    void AskMicroPhonePermission();
    void EnterLevel();
    void WinGame();
    void GoRevive();
    void Revive();
    void ShowUILose();
    void ShowWarning(bool shown);
    int GetLevelNormalVoice() const;
    void SetLevelNormalVoice(int lvl);
    // The knock-back of a soft obstacle.
    void KnockBack();

private:
    void BuildMap();
    void ShowMasterCamera(bool shown);
    engine::Routine EnterNextFrame();
    engine::Routine ShowReviveLater();
    engine::Routine ShowWinLater();
    // The map pushed back by a relative z over a time, then a short stop; the camera drawn back too.
    void PushBack(float mapZ, float mapSeconds, float cameraSeconds, bool thenTrigger);
};

}  // namespace Challenge::Elastic
