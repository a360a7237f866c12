#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace DrawStickMan::SamoLD {

// One level on screen: its mission line, the stick man's three looks (playing, won, lost) and the hint.
class LevelController : public engine::Component {
public:
    static constexpr const char* kTutorialId = "tut_thief_puzzle_step1";
    static constexpr float kViewDelay = 0.25f;

    std::string missionLevel;
    engine::Ref<engine::SceneObject> gamePlay;
    engine::Ref<engine::SceneObject> gameWin;
    engine::Ref<engine::SceneObject> gameLose;
    engine::Ref<engine::AudioSource> loseSound;
    engine::Ref<engine::SceneObject> tutorialHint;
    bool isEndGame = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowWin();
    void ShowLose();
    void ShowTutorial(bool isShow);

private:
    int subscription_ = 0;
    bool viewPending_ = false;
};

}  // namespace DrawStickMan::SamoLD
