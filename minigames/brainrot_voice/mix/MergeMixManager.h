#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/mix/BrainrotMixData.h"
#include "minigames/brainrot_voice/mix/PlayerData.h"

namespace engine {
class SceneObject;
}
class SoundAll;
class LevelControl;

namespace TobiRK::Minigame::BrainrotMix {

class ButtonMixBrainrot;
class UIBrainrotMix;
class UICollector;

// Brainrot mix: a first item, a second item that fits it, and the merge into a character of one to five
// stars, in the normal merge (base items into brainrots) or the fusion (brainrots into fusions); items may
// cost stars or a video, results are unlocked on their first appearance, and every merge is a level win.
class MergeMixManager : public engine::Component {
public:
    static engine::Ref<MergeMixManager> Ins;

    BrainrotMixData brainrotMixData;
    engine::Ref<UIBrainrotMix> uiBrainrotMix;
    engine::Ref<SoundAll> soundAll;
    std::unique_ptr<PlayerData> playerData;
    engine::Ref<UICollector> uiCollector;
    engine::Ref<LevelControl> levelControl;
    // Makes an item button under a list.
    std::function<ButtonMixBrainrot*(engine::SceneObject* list)> buttonTemplate;
    std::vector<engine::Ref<ButtonMixBrainrot>> currentButtons;
    std::vector<engine::Ref<ButtonMixBrainrot>> currentButtons2;
    std::vector<engine::Ref<ButtonMixBrainrot>> currentButtons3;
    std::map<int, IconData> iconDict;
    std::map<int, IconData> iconDict2;
    MergeState mergeState = MergeState::MERGE_NORMAL;
    int mergeId1 = 0;
    int mergeId2 = 0;
    int resultId = 0;
    MergeStep currentMergeStep = MergeStep::MERGE_1;
    bool isCreateTut = false;
    // The normal first item that carries the tutorial hand.
    static constexpr int kTutorialId = 25;

    bool IsNormal() const { return mergeState == MergeState::MERGE_NORMAL; }
    std::string TypeMergeNow() const;
    int EventLevel() const;
    std::string Label() const;
    // The result of the current merge.
    const IconData* Result() const;
    // The picture of a first or second item of the current mode.
    const IconData* ItemIcon(int id) const;

    void OnButtonClicked(ButtonMixBrainrot* button);
    void OnIconClicked(int id, int result, bool isMergeNormal);
    void OnIconNext();
    ButtonMixBrainrot* CreateButton(int id, const IconData& icon, bool isMergeNormal, bool isVideo,
                                    int coinUnlockBase);
    void CheckButtonFusion();
    void TurnOffTutBtn();
    void TurnOffBGBtnMerge1();
    void TurnOffBGBtnMerge2();
    void TurnOffBGBtnMerge3();
    // Merge: marks the tutorial and the played minigame, and starts the animation.
    void Merge();
    // The animation has shown the result: unlock, stars, the win.
    void OnResultShown();
    // The merge is reported as a level win and the level counter advances.
    void ReportWin();
    void PlayFx(int index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Select(ButtonMixBrainrot* button);
    void Highlight(std::vector<engine::Ref<ButtonMixBrainrot>>& list, int id);
};

}  // namespace TobiRK::Minigame::BrainrotMix
