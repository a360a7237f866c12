#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Challenge {
class ChallengeGame;
}  // namespace Challenge

namespace Challenge::Slicewell {

class UIChooseSkinCut;

class RadishTopTop;
class SlicewellGameplay;
class UIChooseMode;

// The radish chef: one slice per shake or shout while the knife travels along the radish; the slices are
// the score, with a best per mode. Each finished cut moves on to the next radish look. The mode is kept by
// the game manager so that a replay skips the mode screen.
class SlicewellManager : public engine::Component {
public:
    static SlicewellManager* Instance;
    static constexpr const char* kLevelKey = "currentCutNgang";
    static constexpr const char* kShakeBestKey = "highscoreCutShake";
    static constexpr const char* kVoiceBestKey = "highscoreCutVoice";
    static constexpr const char* kTutKey = "TutCut1";

    engine::Ref<ChallengeGame> game;
    engine::Ref<SlicewellGameplay> gameplay;
    engine::Ref<UIChooseMode> uIChooseMode;
    engine::Ref<UIChooseSkinCut> uIChooseSkinCut;
    engine::Ref<RadishTopTop> radishTopTop;
    std::vector<std::string> spriteRadishs;   // one radish look per level
    std::vector<std::string> previewRadishs;  // the chooser's pictures of the same looks
    bool isGameDone = true;
    engine::Ref<engine::Text> txtNumCutNow;
    engine::Ref<engine::Text> txtHighscore;
    engine::Ref<engine::Text> txtTapToPlay;
    engine::Ref<engine::SceneObject> objVoice;
    engine::Ref<engine::SceneObject> objShake;
    engine::Ref<engine::SceneObject> gameplayCanvas;
    int numTapCutNow = 0;
    int indexLvl = 1;
    int numHighScore = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetUpShake();
    void SetUpVoice();
    // The mode screen's choices.
    void ChooseShake();
    void ChooseVoice();
    void OnClickBack();
    void CountSlice();
    // The knife has reached the end of the radish.
    void EndCut();
    // "LVL_CUT_CHALLENGE_shake" or "..._voice": the text of the level events.
    std::string ModeText() const;

private:
    void AfterSetUp();
    void SetUpLevel();
    void ShowRadish(int look);
    void ShowControls();
    engine::Routine ShowControlsLater();
    void HideInGameNormal();
    uint64_t shakeToken_ = 0;
    bool backBound_ = false;
};

}  // namespace Challenge::Slicewell
