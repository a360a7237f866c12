#pragma once

#include <functional>
#include <string>

#include "core/SharedEnums.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class LoadingCanvas;
class UICanvas;
class UIChooseLevel;
class UIInGameChallenge;
class UIInGameNormal;
class PopupPackIAP;
class PopUpPackSpam;
class NavigationBar;
class UiChooseAvatar;
class UiPopupNewMode;
class UiPopupNoti;

namespace engine {
class SceneObject;
}
namespace Pelican {
class UIInGame;
class UILoadingNativeAds;
class PopupUnlockMode;
}  // namespace Pelican
namespace Pelican::UI {
class UISetting;
}
namespace Quillo::Minigame::LobbyDecoration {
class UiTop;
}
namespace TobiRK::Minigame::BlindBag {
class UIBlindBag;
}

namespace Pelican::UI {

// Holds the hub and in-game screens of the master scene and keeps the loading screen up for a minimum time.
class UiController : public engine::Component {
public:
    static constexpr float kMinLoadingSeconds = 0.5f;

    // The game manager's controller, or null when there is no game manager or it holds none.
    static UiController* Current();

    // The hub's announcement popups of a new mode and of a new decoration chapter.
    engine::Ref<::UiPopupNewMode> UiPopupNewMode;
    engine::Ref<::UiPopupNewMode> UiPopupNewChapter;
    engine::Ref<::UiPopupNoti> uiPopupNoti;
    engine::Ref<Quillo::Minigame::LobbyDecoration::UiTop> UiTop;
    engine::Ref<::UiChooseAvatar> UiChooseAvatar;
    engine::Ref<::NavigationBar> NavigationBar;
    engine::Ref<LoadingCanvas> Loading;
    engine::Ref<UIChooseLevel> uiChooseLevel;
    engine::Ref<UIInGameChallenge> uiInGameChallenge;
    engine::Ref<UIInGameNormal> uiInGameNormal;
    engine::Ref<Pelican::UIInGame> UIEmoji;
    engine::Ref<UISetting> uISetting;
    // The ad layer's popups (no-ads shop and offer) and the native loading panel.
    engine::Ref<::PopupPackIAP> PopupPackIAP;
    engine::Ref<::PopUpPackSpam> PopUpPackSpam;
    engine::Ref<TobiRK::Minigame::BlindBag::UIBlindBag> UIBlindBag;
    engine::Ref<Pelican::PopupUnlockMode> PopupUnlockMode;
    engine::Ref<UICanvas> PopupShopStamp;  // the shop room's star shop
    engine::Ref<Pelican::UILoadingNativeAds> UILoadingNativeAds;
    engine::Ref<engine::SceneObject> anchorIconAd;  // where the audio icon ad sits
    float finishLoadTime = 0.0f;

    void PopupText(const std::string& textToDisplay);
    void OpenLoading(bool isLoading, std::function<void()> actDone = {});
    void OpenChooseLevel(bool isActive);
    // Fills and shows the unlock popup of a mode; the callback runs once when this opening unlocks it.
    // Defined by the hub, which owns the popup.
    void OpenPopupUnlockMode(TypeModeUnlock type, std::function<void()> actUnlockDone);
    void Init() {}
    void InitAnchorOdee() {}

    engine::Routine CloseLoadingWhenDue();
};

}  // namespace Pelican::UI
