#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "minigames/brainrot_voice/merge/MergeTypes.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Minigame::MergeBrainrot {

// The free-booster popup the ad layer opens in place of an in-game interstitial: the board stops while it
// shows one booster (the upgrade first, the shake from the sixth show on), and its claim applies that
// booster and then shows the interstitial.
class PopupFreeBooster : public UICanvas {
public:
    std::vector<std::string> listSpriteBooster;  // icons by TypeBooster
    TypeBooster typeBooster = TypeBooster::UpSize_Fruit;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Image> iconBooster;
    engine::Ref<engine::Text> txtBooster;
    int numberShow = 0;

    static std::string BoosterName(TypeBooster type);

    void Show(bool isShown, bool isShowAni) override;
    void OnClaim();

    void Start() override;

private:
    void SetUp();
    bool bound_ = false;
};

}  // namespace Minigame::MergeBrainrot
