#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class SoundAll;
class UILeftMove;
namespace Challenge {
class ChallengeGame;
}

namespace Pelican {
class UIChooseItem;
}

namespace Challenge::RadishTap {

class KnifePostion;
class Radish;

// The slicing toy: every tap brings the knife down on the next slice; a vegetable cut through is replaced
// by a fresh copy. Free play slices for ever with a vegetable and a knife of the player's choice; CHALLENGE
// needs a number of cuts before the countdown ends.
class CutRadishManager : public engine::Component {
public:
    static constexpr float kDownSeconds = 0.1f;
    static constexpr float kUpSeconds = 0.1f;
    static constexpr float kFirstUpSeconds = 0.2f;
    static constexpr float kSliceFallSeconds = 0.15f;
    static constexpr int kCutVibrationMs = 40;
    static constexpr int kVegetablesPerStars = 3;  // the award comes when the count goes past this
    static constexpr const char* kLevelKey = "currentLevelCutDoc";
    static constexpr const char* kKnifeKey = "currentLevelCutDocK";
    static inline engine::Ref<CutRadishManager> Ins;

    engine::Ref<SoundAll> soundAll;  // 0: a slice
    engine::Ref<Radish> radish;
    std::vector<std::function<Radish*(engine::SceneObject* parent)>> radishOrigin;
    engine::Ref<KnifePostion> knifePostion;
    int numNow = 0;    // the next slice to cut
    int numValue = 0;  // the vegetable on screen
    engine::Ref<Pelican::UIChooseItem> UIChooseRadish;
    engine::Ref<Pelican::UIChooseItem> UIChooseKnife;
    engine::Ref<UILeftMove> uILeftMove;  // the side panel that holds the knife row
    engine::Ref<ChallengeGame> game;     // the count, the countdown and the end screens
    bool isDoneGame = false;
    int numWin = 0;  // free play: vegetables finished since the last star award
    int indexLvl = 1;
    int indexKnife = 1;
    int vegetablesFinished = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeRadish(int index);
    // Whether the level data record chose the vegetable (the saved levels then stay as they are).
    bool RecordChose() const { return recordVariant_ != -1; }
    void WinGame();
    void LoseGame();

private:
    void Tap();
    void Cut();
    void Finished();
    int SliceCount() const;
    void KnifeBelow(int slice);
    int recordVariant_ = -1;
    bool isChallenge_ = false;
    bool started_ = false;
};

}  // namespace Challenge::RadishTap
