#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class Text;
class TextMeshWorld;
}  // namespace engine
class SoundAll;
class UIChooseSkinAll;
class UIGameWin;
class UILoseHighscore;

namespace Challenge {
class SkinManagerAll;
}

namespace Challenge::CatRotate {

class AnimalManage;
class TapTapCat;
class UICatRotate;

// The rhythm game: a 25.6 s dance in which notes slide to the judging line. Taps score perfect or great,
// a note past the line breaks a heart; surviving the time wins and raises the game's level, which sets how
// dense the notes come; five misses lose. One mode for both play types, with a high score.
class CatRotateController : public engine::Component {
public:
    static constexpr float kDanceSeconds = 25.6f;
    static constexpr float kTutorialPauseAfter = 2.48f;
    static constexpr int kHearts = 5;
    static CatRotateController* Ins;

    std::vector<engine::TweenHandle> doScaleBegin;  // the floor's pulses: played when the dance begins
    std::vector<engine::TweenHandle> dotweenReset;  // the DJ's nod: restarted when the dance begins
    engine::Ref<engine::SceneObject> objTextYou;
    engine::Ref<engine::SceneObject> objFxDJFast;
    engine::Ref<engine::SceneObject> objLightEnd;
    engine::Ref<engine::SceneObject> objTut;
    engine::Ref<engine::ParticleSystem> fxDJCalm;
    engine::Ref<engine::ParticleSystem> fxNova;
    bool isBeginDance = false;
    bool isEndDance = false;
    bool isStopComing = false;
    bool isStartTut = false;
    bool isResumGame = false;
    engine::Ref<TapTapCat> tapTapCat;
    engine::Ref<AnimalManage> animalManage;
    engine::Ref<SkinManagerAll> skinManagerAll;
    engine::Ref<UICatRotate> uICatRotate;
    engine::Ref<UILoseHighscore> uILoseHighscore;
    engine::Ref<UIChooseSkinAll> uIChooseSkinAll;
    engine::Ref<UIGameWin> uiWin;
    engine::Ref<engine::Text> txtHighscore;
    engine::Ref<engine::Text> txtScoreNow;
    engine::Ref<engine::TextMeshWorld> txtCombo;
    engine::Ref<engine::SpriteRenderer> renderEmoji;
    std::vector<std::string> spritesEmoji;  // 0 and 1 great, 2 perfect
    engine::Ref<SoundAll> soundAllBG;       // the music, effect 0
    engine::Ref<SoundAll> soundAll;         // 0 perfect, 1 great, 2 miss
    int numScoreNow = 0;
    int numHighScore = 0;
    int numEmoji = 0;
    int numPerfectCombo = 0;
    int numLevelNow = 0;
    float numTime = kDanceSeconds;
    int tmpPercent = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BeginDance();
    void ResumeGame();
    void GetPerfect();
    void GetGreat();
    void GetFail();
    void EndGame(bool isLose);
    void ChangeAnimal();

private:
    void UpCombo(bool perfect);
    void ShowEmoji(int sprite);
    void ShowScore();
    engine::Routine TutorialPause();
    engine::Routine WinSequence();
    engine::Routine LoseSequence();
    engine::TweenHandle tweenCoin_;
};

}  // namespace Challenge::CatRotate
