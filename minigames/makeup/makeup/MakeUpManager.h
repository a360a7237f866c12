#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateLoad.h"
#include "minigames/makeup/makeup/MakeUpTypes.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class LevelController;
class UIControllerMakeUp;

// One level of the list: its look, its template and the page icon.
struct LevelControllerSetting {
    TypeLevel levelType = TypeLevel::LOOK_02;
    std::string templateReference;
    std::string IconLevelMakeUp;
};

// The make-up scene's manager: shows the level list or creates one level from its template, runs the
// current step every frame, and unlocks the next level on a win.
class MakeUpManager : public engine::Component {
public:
    static MakeUpManager* Ins();

    DataTextureMakeUp DataTexture;
    engine::Ref<UIControllerMakeUp> UiController;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<LevelControllerSetting> levelSettings;
    engine::Ref<LevelController> levelController;
    engine::TemplateLoadPtr currentLevelInstance;
    bool isStartLevel = false;
    MakeUpASMR::TypeAll TypeAll = MakeUpASMR::TypeAll::HUMAN;
    int levelNow = 0;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void CreateLevel(int indexLevel);
    void SaveWin();

private:
    void OnLevelLoaded(engine::TemplateLoad& handle);
    engine::Routine HideListNextFrame();
    bool loadFailed_ = false;
    bool levelWon_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
