#pragma once

#include <functional>
#include <vector>

#include "core/game/LevelManager.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace engine
class UILeftMove;
namespace Pelican {
class UIChooseItem;
}
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::Kneading {

class LevelController;

// Shape fitting and pop-it: free play goes from tray to tray of the rotation with no end screen, and the
// side picker jumps to any tray (a video-locked one joins the rotation once unlocked); CHALLENGE plays the
// tray of the saved level against the countdown.
class LevelManagerPan : public Pelican::LevelManager {
public:
    static constexpr const char* kLevelKey = "currentLevelPan";
    static constexpr float kCameraSize = 960.0f;
    static constexpr float kFinishDelay = 1.5f;
    static constexpr float kPickerSlideDelay = 1.0f;
    enum Sound { kNote = 0, kPop = 1, kWin = 2 };
    using TrayBuilder = std::function<LevelController*(engine::Scene&, engine::Camera*)>;

    std::vector<TrayBuilder> listLevels;
    engine::Ref<ChallengeGame> game;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<Pelican::UIChooseItem> uIChoosePan;
    engine::Ref<UILeftMove> UiLeftMove;
    engine::Ref<LevelController> currentLvl;
    engine::Ref<engine::SceneObject> currentTray;
    bool isTimeOut = false;
    int indexLvl = 1;
    int currentIndex = 0;  // the tray on screen
    bool isDoneGame = false;
    bool isChallenge = false;
    std::vector<int> listLevelCurrentNormal;
    int indexLevelCurrent = 0;

    static LevelManagerPan* Running();
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // This game starts from its own scene, not from the level flow: asking it to start logs an error.
    void StartLevel() override;

    void ChangePan(int index);
    // The picker's click: shows the chosen tray and adds it to the rotation when it is not there yet.
    void ChoosePan();
    void OnFinshed();
    void TimeOut();
    int LoadCurrentLevelChallenge() const;
    void SaveLevelChallenge(int level);
    void PlaySound(Sound sound);
    void Vibrate(int milliseconds);
    void PopEffect(engine::Vector3 at);

private:
    engine::Routine NextTrayLater();
    engine::Routine SlidePickerLater();
    void ShowSuccess();
};

}  // namespace Challenge::Kneading
