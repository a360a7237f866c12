#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
class Text;
class Transform;
}  // namespace engine
class LevelControl;
class MenuPopup;
class UIGameWin;
class UILoseNormal;

namespace TapToShoot::SamoLD {

// Tap-to-shoot's manager: builds the level template of the stored level, watches the result flags set by
// the sights and targets, and opens the shared end screens with the level events.
class GameManager : public engine::Component {
public:
    using LevelTemplate = std::function<engine::SceneObject*(engine::Transform* parent)>;
    static constexpr const char* kTutorialId = "tut_tap_to_shoot_step1";
    static constexpr float kResultDelay = 2.0f;

    static inline engine::Ref<GameManager> instance;

    engine::Ref<MenuPopup> menuPopup;
    engine::Ref<UIGameWin> winPopup;
    engine::Ref<UILoseNormal> losePopup;
    engine::Ref<engine::Text> textFakeLevel;
    std::vector<LevelTemplate> levels;
    engine::Ref<engine::SceneObject> winCam;
    engine::Ref<engine::Camera> mainCamera;
    bool isWin = false;
    bool isLose = false;
    bool blockInput = false;
    int fakeLevelCurrent = 1;
    int gunSkinCurrent = 0;
    engine::Ref<engine::SceneObject> levelInstance;
    int levelCurrent = 0;
    engine::Ref<engine::SceneObject> loseText;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<engine::SceneObject> tapTut;

    // Outlet to the shared effect player; unset does nothing.
    std::function<void(int soundEffect, float volume)> playSound;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void NextLevel();
    void TryAgain();
    void Home();
    void CompleteTut();
    void OpenWinPanel();
    void OpenLosePanel();
    // The stored level (0-based).
    int StoredLevel() const;
    void PlaySound(int soundEffect, float volume = 1.0f) const;

private:
    void DestroyLevel();
    void SetLevelText();
};

}  // namespace TapToShoot::SamoLD
