#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class LevelControl;
class UIGameWin;
class UILoseNormal;

namespace DrawStickMan::SamoLD {

// The rope puzzle's level flow: the stored level, the mission line, the win and the loss with their
// screens and level events.
class GameManager : public engine::Component {
public:
    static constexpr const char* kLevelKey = "ThiefPuzzleLevel";
    static constexpr float kEndScreenDelay = 2.0f;

    static GameManager* Instance() { return instance_.get(); }

    engine::Ref<engine::Text> missionText;
    engine::Ref<UIGameWin> winPopup;
    engine::Ref<UILoseNormal> losePopup;
    engine::Ref<engine::SceneObject> buttonUI;
    engine::Ref<LevelControl> levelControl;
    int currentFakeLevel = 1;
    std::string mission;
    bool isWin = false;
    bool isLose = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void WinGame();
    void ShowWinPopUp();
    void LoseGame();
    void ShowLosePopUp();
    void NextLevel();
    void UpdateMission();
    int LevelNow() const;

private:
    static inline engine::Ref<GameManager> instance_;
};

}  // namespace DrawStickMan::SamoLD
