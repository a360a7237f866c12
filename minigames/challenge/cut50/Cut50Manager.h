#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SoundAll;
namespace engine {
class SceneObject;
class TextMeshWorld;
class Text;
}  // namespace engine
namespace Pelican {
class UIChooseItem;
}
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::Cut50 {

class KnifeMoveLeftRight;
class KnifeMoveUpDown;

// One cut, judged by the pieces. Half variant: the left piece must hold 48 % to 52 % of the item. Meat
// variant: the piece cut off below must weigh the target in whole kilograms.
class Cut50Manager : public engine::Component {
public:
    static constexpr int kHalfMin = 48;
    static constexpr int kHalfMax = 52;
    static constexpr int kTargetMin = 1;
    static constexpr int kTargetMax = 5;
    static constexpr float kSlide = 2.5f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kScaleY = -8.1f;  // where the meat piece lands
    static constexpr int kCutVibrationMs = 70;
    static constexpr const char* kLevelKey = "currentLevelCut50";
    static constexpr const char* kIndexKey = "index_cut_50";
    static constexpr const char* kTutKey = "TutCutMeat";
    static constexpr const char* kTargetKey = "ChangeCutMeat";
    static inline engine::Ref<Cut50Manager> Ins;

    engine::Ref<KnifeMoveUpDown> moveUpDown;
    engine::Ref<KnifeMoveLeftRight> moveLeftRight;
    bool isCutMeat = false;
    engine::Ref<engine::TextMeshWorld> txt1;
    engine::Ref<engine::TextMeshWorld> txt2;
    engine::Ref<engine::SceneObject> objAll1;
    engine::Ref<engine::SceneObject> objAll2;
    engine::Ref<engine::SceneObject> objDash;
    bool isGameDone = false;
    bool isCutDone = false;
    bool isChallenge = false;
    engine::Ref<ChallengeGame> game;  // the countdown and the end screens
    engine::Ref<Pelican::UIChooseItem> UIChooseItem;
    engine::Ref<engine::SceneObject> objCut;
    std::vector<std::function<engine::SceneObject*(engine::SceneObject* parent)>> objCutOrigins;
    engine::Ref<SoundAll> soundAll;  // 0: the cut
    int numTarget = 0;
    engine::Ref<engine::Text> txtTarget;
    engine::Ref<engine::SceneObject> objTut;
    bool isTut = false;
    engine::Ref<engine::SceneObject> aniButcher;
    std::vector<int> listLevelCurrentNormal;
    int indexLevelCurrent = 0;
    int indexLvl = 1;
    engine::Ref<engine::SceneObject> pointKnife;  // the knife itself
    float meatMass = 8.0f;                        // kilograms of the whole meat
    // The knife's cutting stroke; runs done at its end.
    std::function<void(engine::SceneObject* knife, std::function<void()> done)> knifeMove;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeItem(int n);
    void ChangeItemChoose();
    void TurnOffTut();
    void StartCut();
    void Endgame();
    void WinGame();
    void LoseGame();
    void LoseTime();
    // Counts the label up to value as a share ("{0}%") and judges the half cut.
    void SetPercentReward(int percent, engine::TextMeshWorld* label);
    // Counts the label up to the weight ("{0}") and judges the meat cut.
    void SetPercentReward2(int value, engine::TextMeshWorld* label);
    void LoadCurrentLevelChallenge();
    void SaveLevelChallenge(int level);

    // Whether a left share in whole percent wins the half cut.
    static bool IsHalf(int percent) { return percent >= kHalfMin && percent <= kHalfMax; }
    // A share of the whole (0..1) in whole percent, truncated; a share stored as float just under a whole
    // percent (0.48f) still counts as that percent.
    static int Percent(float share) { return Whole(static_cast<double>(share) * 100.0); }
    // Whole kilograms (or percent), truncated, with the same float allowance.
    static int Whole(double value) { return static_cast<int>(value + 1e-4); }

private:
    void CutItem();
    void EndHalf();
    void EndMeat();
    void RebuildUnlocked();
    int NormalWinLevel() const;
    int recordVariant_ = -1;
    int shownItem_ = 0;
    bool judged_ = false;
};

}  // namespace Challenge::Cut50
