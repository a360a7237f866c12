#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UILoseHighscore;
namespace Quillo::Minigame::ToiletPicking {
class UiRevive;
}

namespace FlappyDunk::SamoLD {

class PausePopup;

// The flappy-dunk run: its protections (shield, spare life from three hearts, the blinking window after a
// hit), the loss with one revive a visit, the best score and the level events.
class GameManager : public engine::Component {
public:
    static constexpr const char* kHighScoreKey = "HighScoreFlappyDunk";
    static constexpr int MAX_HEART = 3;
    static constexpr int kEventLevel = 1;
    static constexpr float kReviveDelay = 1.0f;
    static constexpr float kBlinkStep = 0.1f;
    static constexpr float kProtection = 2.0f;

    static inline engine::Ref<GameManager> instance;

    bool isShield = false;
    bool isLife = false;
    int heartNum = 0;
    bool isCollide = false;
    bool isLose = false;
    engine::Ref<engine::Image> heartCurrentImage;
    // Sprites for 0 to 3 hearts.
    std::vector<std::string> heartImages;
    engine::Ref<engine::Text> heartCountText;

    engine::Ref<engine::Text> textHighScore;
    engine::Ref<UILoseHighscore> losePopup;
    engine::Ref<PausePopup> pausePopup;
    engine::Ref<Quillo::Minigame::ToiletPicking::UiRevive> uiRevive;
    int currentScore = 0;
    int currentHighestScore = 0;
    bool endGame = false;
    bool checkLose = false;
    bool isRevive = false;

    // Outlets to the shared effect player and the device; unset outlets do nothing.
    std::function<void(MiniGame::HorseRacing::SoundEffect)> playSound;
    std::function<void(int milliseconds)> vibrate;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The protection window: hits are ignored for 2 s while the ball blinks.
    void DisableCollisionTemporarily();
    engine::Routine BlinkAndEnableCollision();
    void UpdateImageHeart();
    void UpdateHighScore();
    void OnPauseButton();
    void PauseGame();
    void ResumeGame();
    void ShowUIRevive();
    void ContinuePlaying();
    void Lose();

    // A hit that a shield or a spare life may take; else the run is lost.
    void TakeHit();

    void PlaySound(MiniGame::HorseRacing::SoundEffect sound) const;
    void Vibrate(int milliseconds) const;

private:
    engine::RoutineHandle blink_;
    bool loseShown_ = false;
};

}  // namespace FlappyDunk::SamoLD
