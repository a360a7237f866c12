/*
 * Connects the scene builder, which fills the public references, with the level pieces, which
 * reach the theme data through Instance(). Start needs levelData, buildLevel and rushHomeGameplay
 * to be set beforehand, or it logs an error and plays no level. The remaining screens, sounds and
 * buttons are tested for null before use.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeData.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class LevelControl;
class SoundAll;
class UIChooseSkinAll;
class UIGameWin;
class UILoseNormal;

namespace Minigames::TobiRK::RushHome {

class LevelManager;
class RushHomeGameplay;

// The Rush Home scene's manager: picks the level, applies the theme, runs the hint and the win and loss.
class RushHomeManager : public engine::Component {
public:
    static constexpr const char* kLevelKey = "rush_home_level";
    static constexpr float kWinEmojiDelay = 0.5f;
    static constexpr float kWinScreenDelay = 1.5f;
    static constexpr float kLoseScreenDelay = 1.75f;

    // Null until Awake has run and again after OnDestroy, so callers test the result.
    static RushHomeManager* Instance() { return instance_.get(); }

    engine::Ref<RushHomeGameplay> rushHomeGameplay;
    std::shared_ptr<RushHomeData> levelData;
    engine::Ref<LevelManager> levelManagerNow;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<UILoseNormal> UIGameLose;
    engine::Ref<UIGameWin> UIGameWinScreen;
    engine::Ref<UIChooseSkinAll> UIChooseSkinAllScreen;
    engine::Ref<engine::Button> btnHint;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<SoundAll> soundAllLoop;
    // True from Start until the chooser reports a choice or is closed; it stays false on level 0.
    bool isChooseSkin = false;
    // Builds the level template of that index under the given parent.
    std::function<LevelManager*(engine::Transform*, const RushHomeLevel&)> buildLevel;

    bool isGameOver() const { return isGameOver_; }
    int LevelNow() const;

    void ChangeThemeGroup(int numChoose);
    // Takes the group number from the chooser and then calls the overload above.
    void ChangeThemeGroup();
    void CloseUIChoose() { isChooseSkin = false; }
    void ShowHint();
    void OnClickBtnHint();
    void WinGame();
    void LoseGame();
    void Vibrate(int milliseconds);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<RushHomeManager> instance_;
    void WinEmoji();
    void ShowWin();
    void ShowLose();
    // Goes from false to true once and is not reset, so a replay needs a new manager.
    bool isGameOver_ = false;
};

}  // namespace Minigames::TobiRK::RushHome
