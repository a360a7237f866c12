#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

class NavBarButton;

enum class TypeMenu : int { LIST_LEVEL = 0, HOME_DECOR = 1, BLIND_BAG = 2 };

// The hub's bottom tab bar: switches between the minigame list, the decoration room and the blind-bag
// screen, keeps the tabs' badges and hands, locks the blind-bag tab below shown level 4 and rises above a
// banner advertisement.
class NavigationBar : public engine::Component {
public:
    static constexpr float kBannerHeight = 162.0f;
    static constexpr float kListZoom = 14.0f;
    static constexpr float kDecorZoom = 12.77f;
    static constexpr int kBlindBagShownLevel = 4;

    std::vector<TypeMenu> arrTypeMenu;
    std::vector<engine::Ref<NavBarButton>> arrBtn;
    std::vector<engine::SpriteRef> arrSpriteBtnInteract;  // [0] normal, [1] selected
    std::vector<float> arrFloatInteract{150.0f, 190.0f};  // tab image height: normal, selected
    engine::Ref<engine::RectTransform> rectTransformBar;
    engine::Ref<engine::RectTransform> rectTransformRealBar;
    engine::Ref<engine::SceneObject> objBg;
    float pendingAnchorY = -300.0f;
    engine::Ref<engine::SceneObject> decorTutHand;
    engine::Ref<engine::SceneObject> objectNavBar;
    engine::Ref<engine::SceneObject> notiStory;
    engine::Ref<engine::SceneObject> cardNotiLockBlindBag;
    engine::Ref<engine::SceneObject> notiBlindBag;
    engine::Ref<engine::SceneObject> blindBagTutHand;
    engine::Ref<NavBarButton> currentButton;
    TypeMenu currentMenu = TypeMenu::LIST_LEVEL;
    bool isStarted = false;
    bool isSetBannerLoaded = false;

    void Start() override { SetUp(); }
    // Watches for the first loaded banner (the mediation's banner-loaded signal).
    void Update() override;

    void SetUp();
    void Init();
    void OnClickBtnNavBar(TypeMenu typeMenu);
    void OnExitButton(TypeMenu typeMenu);
    void ToggleNavBar(bool isOn);
    // Hides the blind-bag lock card (a tab change or the bar hiding takes it away).
    void CloseLockCard();
    void SetupBar(bool isHaveAds);
    void RefreshAnchor();
    void CheckBtnBlindBag();
    void CheckNotiStory();
    void CheckNotiBlindBag();
    void ToggleTutHand(bool isOn);
    // `id` is the purchase controller's pack id; the no-ads packs are 0 to 3.
    void OnPurchaseSuccess(int id, bool isSuccess);
    void OnBannerAdLoadedEvent();
    void OnBannerAdmobLoaded() { OnBannerAdLoadedEvent(); }

private:
    void SetCameraZoom(float size);
    void ShowDecorTutorial(bool isOn);
};
