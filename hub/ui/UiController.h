#pragma once

#include <functional>
#include <string>

#include "core/SharedEnums.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class LoadingCanvas;
class UIChooseLevel;
class UIInGameChallenge;
class UIInGameNormal;
class PopupPackIAP;
class PopUpPackSpam;

namespace Pelican {
class UIInGame;
class UILoadingNativeAds;
}

namespace Pelican::UI {

// Holds the hub and in-game screens of the master scene and keeps the loading screen up for a minimum time.
class UiController : public engine::Component {
public:
    engine::Ref<LoadingCanvas> Loading;
    engine::Ref<UIChooseLevel> uiChooseLevel;
    engine::Ref<UIInGameChallenge> uiInGameChallenge;
    engine::Ref<UIInGameNormal> uiInGameNormal;
    engine::Ref<Pelican::UIInGame> UIEmoji;
    // The ad layer's popups (no-ads shop and offer) and the native loading panel.
    engine::Ref<::PopupPackIAP> PopupPackIAP;
    engine::Ref<::PopUpPackSpam> PopUpPackSpam;
    engine::Ref<Pelican::UILoadingNativeAds> UILoadingNativeAds;
    float finishLoadTime = 0.0f;

    void PopupText(const std::string& textToDisplay);
    void OpenLoading(bool isLoading, std::function<void()> actDone = {});
    void OpenChooseLevel(bool isActive);
    void OpenPopupUnlockMode(TypeModeUnlock type, std::function<void()> actUnlockDone);
    void Init() {}
    void InitAnchorOdee() {}

    engine::Routine CloseLoadingWhenDue();
};

}  // namespace Pelican::UI
