#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "minigames/satisfying/toilet_picking/CrazyToilet.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Quillo::Minigame::CrazyToilet {

// One offered toilet look: its icon and the button that buys it with a rewarded video.
class ItemChooseSkin : public engine::Component {
public:
    TypeCrazyToilet typeCrazyToilet = TypeCrazyToilet::DEFAULT;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Button> btnChoose;

    void Display(TypeCrazyToilet type, const std::string& icon);
};

// The look chooser shown before play: closing it plays with the default toilet, an item's video gives
// that item's look. Either way the level then starts.
class UiChooseSkin : public UICanvas {
public:
    static constexpr const char* kPlacement = "video_choose_toilet";

    engine::Ref<engine::Button> btnClose;
    engine::Ref<SkinChanger> skinChanger;
    std::vector<TypeCrazyToilet> arrSkinChoices;
    std::vector<std::string> arrIcons;  // icon sprite per look, indexed by the look value
    std::vector<engine::Ref<ItemChooseSkin>> arrItems;
    std::function<void()> OnStartLevel;
    int id = 0;

    void Start() override;
    // The back button declines like the close button: the level starts with the default look.
    void OnBackPressed() override;
    void Init();
    void OnClickBtnChoose(int index);
    void OnAdsReward();

private:
    void Close(TypeCrazyToilet type);
};

}  // namespace Quillo::Minigame::CrazyToilet
