#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican::VintorSoccer {

// One stake of the bet panel; its overlay covers it while another stake is chosen.
struct ItemBetOption {
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Text> txtAmount, txtAmountOff;
    engine::Ref<engine::SceneObject> offOption;
    int goldAmount = 0;

    void ToggleActive(bool isActive) const;
};

// The bet panel before a match: the stakes, the first chosen when it opens, and a play button that starts
// a match through the soccer hub. No gold is taken or paid for a stake.
class UiPlayPvp : public UICanvas {
public:
    engine::Ref<engine::Button> btnPlay, btnClose;
    std::vector<ItemBetOption> arrBetOption;
    int currentBetOption = 0;

    int CurrentBetOption() const { return currentBetOption; }
    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    // The stake of the first option (0 without options).
    int GetLeastGoldRequired() const;
    void OnClickBtnChoose(int id);
    void OnClickBtnPlay();
    void OnClickBtnClose();

private:
    void Choose(int id);
    bool bound_ = false;
};

}  // namespace Pelican::VintorSoccer
