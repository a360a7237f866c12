#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"

class UIGameWin;
class UILoseNormal;

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::KirPA {

class FacePuzzleModeSelect;
class FaceSelectUI;

// The face puzzle's screen: level and difficulty, play and back buttons, two hearts, the tap hint, the
// camera warning, the mode chooser, the face chooser and the shared end screens.
class FacePuzzleUIControl : public engine::Component {
public:
    struct DifficultyDisplayData {
        std::string text;
        engine::Color color;
    };
    engine::Ref<UIGameWin> uiWin;
    engine::Ref<UILoseNormal> uiLose;
    engine::Ref<FacePuzzleModeSelect> modeSelect;
    engine::Ref<FaceSelectUI> faceSelectUI;
    engine::Ref<engine::Text> difficultyDisplay, levelDisplay, camWarning;
    std::map<FacePuzzleManager::Difficulty, DifficultyDisplayData> difficultyDisplayData;
    engine::Ref<engine::Button> playBtn, backBtn;
    std::vector<engine::Ref<engine::SceneObject>> heartDisplay;  // a heart shows broken once played
    engine::Ref<engine::SceneObject> tutorialPanel;

    void Bind();
    void SetLevel(int level);
    void SetDifficulty(FacePuzzleManager::Difficulty difficulty);
    void UpdateHeart(int count);
    void HideUI();
    void ShowUIIngame();
    void ShowWarning(bool show);
    void SelectMode();
    void Play();
    // Hearts not broken yet.
    int HeartsLeft() const;
};

}  // namespace Minigame::KirPA
