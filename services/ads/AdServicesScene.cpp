/*
 * Builds the ad layer's objects, components and screens in code, in two stages. BuildAdServices
 * fills the loading scene with the services and marks the controllers' root objects to outlive it;
 * BuildMasterAdServices adds the purchase controller and the canvas with the tea breaks and
 * popups. The popup builders wire the widgets they create into the popup's fields and leave the
 * screen hidden. References needed elsewhere are collected in AdScreensBinder during building and
 * handed over in its Start.
 */
#include "services/ads/AdServicesScene.h"

#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobMediationController.h"
#include "services/ads/BlackBorderBanner.h"
#include "services/ads/HybridMediationController.h"
#include "services/ads/IapController.h"
#include "services/ads/MaxMediationAndRVPreloading.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/OddeAdsController.h"
#include "services/ads/PopUpPackSpam.h"
#include "services/ads/PopupNoAds.h"
#include "services/ads/PopupPackIAP.h"
#include "services/ads/RewardedPreloadAutoManager.h"
#include "services/ads/UILoadingNativeAds.h"
#include "services/ads/UiTeaBreak.h"
#include "services/ads/UiTeaBreakNew.h"

namespace Pelican {
namespace {

using engine::UiFactory;
using engine::UiPlacement;

const engine::Color kDim(0.0f, 0.0f, 0.0f, 0.75f);
const engine::Color kPanel(0.99f, 0.93f, 0.80f, 1.0f);
const engine::Color kBuy(0.35f, 0.78f, 0.38f, 1.0f);
const engine::Color kClose(0.85f, 0.30f, 0.30f, 1.0f);

// Hands the master scene's ad screens and the purchase controller to the game manager and its UI
// controller once every object of the scene exists.
class AdScreensBinder : public engine::Component {
public:
    engine::Ref<IapController> iap;
    engine::Ref<::PopupPackIAP> popupPackIap;
    engine::Ref<::PopUpPackSpam> popUpPackSpam;
    engine::Ref<UILoadingNativeAds> loadingNative;

    void Start() override {
        GameManager* gm = GameManager::Instance();
        if (!gm) return;
        // A purchase controller that the game manager already has is kept, while the three screens
        // below replace whatever the UI controller held.
        if (!gm->iap) gm->iap = iap;
        if (UI::UiController* ui = gm->uiController.get()) {
            ui->PopupPackIAP = popupPackIap;
            ui->PopUpPackSpam = popUpPackSpam;
            ui->UILoadingNativeAds = loadingNative;
        }
    }
};

// The dim picture stretches over the whole parent and is created before the other content. The
// root is returned active; each caller adds its popup component and widgets to it and switches it
// off once it is filled.
engine::SceneObject* PopupRoot(engine::SceneObject* canvas, const std::string& name) {
    engine::SceneObject* root = UiFactory::AddPanel(canvas, name);
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    return root;
}

// The widgets of one pack that a popup must reach later. The fake price stays null unless AddPack
// was asked for one.
struct PackPanel {
    engine::SceneObject* panel = nullptr;
    engine::Button* buy = nullptr;
    engine::Text* price = nullptr;
    engine::Text* fake = nullptr;
};

// Places one pack of 860 by 360 at offset y from the parent's centre. The prices start as "?"
// because no amount is known here; the returned pointers let the popup fill them in.
PackPanel AddPack(engine::SceneObject* parent, const std::string& name, const std::string& title, float y,
                  bool withFakePrice) {
    PackPanel p;
    engine::Image* bg = UiFactory::AddImage(parent, name, UiPlacement::Center({0, y}, {860, 360}), kPanel);
    p.panel = bg->gameObject();
    UiFactory::AddLabel(p.panel, "Title", UiPlacement::Center({0, 110}, {800, 90}), title, 56);
    if (withFakePrice)
        p.fake = UiFactory::AddLabel(p.panel, "TxtPriceFake", UiPlacement::Center({-200, -20}, {320, 70}),
                                     "?", 40);
    p.buy =
        UiFactory::AddButton(p.panel, "BtnBuy", UiPlacement::Center({160, -90}, {420, 130}), "", {}, kBuy);
    // The price label is a child of the button and stretches over it, so it serves as the caption;
    // the button's own text is left empty for that reason.
    p.price = UiFactory::AddLabel(p.buy->gameObject(), "TxtPrice", UiPlacement::Stretch(), "?", 48);
    return p;
}

void BuildPopupPackIap(engine::SceneObject* canvas, AdScreensBinder* binder) {
    engine::SceneObject* root = PopupRoot(canvas, "PopupPackIAP");
    auto* popup = root->AddComponent<::PopupPackIAP>();
    UiFactory::AddLabel(root, "Title", UiPlacement::Center({0, 700}, {900, 120}), "NO ADS", 80);
    const char* titles[3] = {"NO ADS 7 DAYS", "NO ADS 30 DAYS", "NO ADS FOREVER"};
    // Vertical offsets of the three packs from the centre; the last works out as -1402 + 960 =
    // -442.
    const float ys[3] = {300, -100, -1402 + 960};
    // One index stands for the same pack in all the arrays: index 1 is the 30-day pack with its
    // button, price and panel. Reordering the titles alone would part a title from the widgets set
    // up for that index.
    for (int i = 0; i < 3; ++i) {
        PackPanel p = AddPack(root, "Pack" + std::to_string(i), titles[i], ys[i], false);
        popup->btnBuy[i] = p.buy;
        popup->txtPrice[i] = p.price;
        popup->ObjPackAll[i] = p.panel;
    }
    popup->btnClose =
        UiFactory::AddButton(root, "BtnClose", UiPlacement::Center({420, 820}, {120, 120}), "X", {}, kClose);
    root->SetActive(false);
    binder->popupPackIap = popup;
}

void BuildPopUpPackSpam(engine::SceneObject* canvas, AdScreensBinder* binder) {
    engine::SceneObject* root = PopupRoot(canvas, "PopUpPackSpam");
    auto* popup = root->AddComponent<::PopUpPackSpam>();
    const char* titles[3] = {"NO ADS 7 DAYS", "NO ADS 30 DAYS", "NO ADS FOREVER"};
    // Unlike in PopupPackIAP, the packs all sit at offset 0 and would cover one another. Each
    // panel therefore starts hidden, and a pack is seen only once its own panel is switched on.
    for (int i = 0; i < 3; ++i) {
        PackPanel p = AddPack(root, "Pack" + std::to_string(i), titles[i], 0, true);
        popup->btnBuy[i] = p.buy;
        popup->txtPrice[i] = p.price;
        popup->txtPriceFake[i] = p.fake;
        popup->ObjPackAll[i] = p.panel;
        p.panel->SetActive(false);
    }
    popup->btnClose.push_back(
        UiFactory::AddButton(root, "BtnClose", UiPlacement::Center({420, 300}, {120, 120}), "X", {}, kClose));
    root->SetActive(false);
    binder->popUpPackSpam = popup;
}

// Takes no binder: this popup is not among the references handed to the UI controller, so code
// that wants it has to reach it another way.
void BuildPopupNoAds(engine::SceneObject* canvas) {
    engine::SceneObject* root = PopupRoot(canvas, "PopupNoAds");
    auto* popup = root->AddComponent<::PopupNoAds>();
    PackPanel p = AddPack(root, "Pack", "NO ADS FOREVER", 0, false);
    popup->btnBuy = p.buy;
    popup->txtPrice = p.price;
    popup->btnClose =
        UiFactory::AddButton(root, "BtnClose", UiPlacement::Center({420, 300}, {120, 120}), "X", {}, kClose);
    root->SetActive(false);
}

// Both tea breaks have the same structure: the component sits on a holder that is left active, and
// only the child panel is hidden. The component's object thus remains active while nothing is
// shown, and teaBreakPanel is the part to switch on and off.
void BuildTeaBreak(engine::SceneObject* canvas) {
    engine::SceneObject* holder = UiFactory::AddPanel(canvas, "UiTeaBreak");
    auto* teaBreak = holder->AddComponent<UiTeaBreak>();
    engine::Image* panel = UiFactory::AddImage(holder, "TeaBreakPanel", UiPlacement::Stretch(), kDim);
    UiFactory::AddLabel(panel->gameObject(), "Title", UiPlacement::Center({0, 400}, {900, 120}), "TEA BREAK",
                        80);
    engine::Image* ring =
        UiFactory::AddImage(panel->gameObject(), "ImgProgress", UiPlacement::Center({0, 0}, {400, 400}),
                            engine::Color(1.0f, 0.8f, 0.3f, 1.0f));
    // A radial fill over 360 degrees lets the ring be drawn in part, as a share of the full
    // circle, to show progress.
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    teaBreak->imgProgress = ring;
    teaBreak->txtTeaBreakCountDown = UiFactory::AddLabel(panel->gameObject(), "TxtCountDown",
                                                         UiPlacement::Center({0, 0}, {300, 200}), "3", 120);
    teaBreak->teaBreakPanel = panel->gameObject();
    panel->gameObject()->SetActive(false);

    engine::SceneObject* holderNew = UiFactory::AddPanel(canvas, "UiTeaBreakNew");
    auto* teaBreakNew = holderNew->AddComponent<UiTeaBreakNew>();
    engine::Image* panelNew = UiFactory::AddImage(holderNew, "TeaBreakPanel", UiPlacement::Stretch(), kDim);
    UiFactory::AddLabel(panelNew->gameObject(), "Title", UiPlacement::Center({0, 400}, {900, 120}),
                        "TAKE A BREAK", 80);
    teaBreakNew->buttonClaim =
        UiFactory::AddButton(panelNew->gameObject(), "BtnClaim",
                             UiPlacement::Center({-230, -200}, {400, 140}), "CLAIM", {}, kPanel);
    teaBreakNew->buttonClaimX3 =
        UiFactory::AddButton(panelNew->gameObject(), "BtnClaimX3",
                             UiPlacement::Center({230, -200}, {400, 140}), "CLAIM X3", {}, kBuy);
    teaBreakNew->teaBreakPanel = panelNew->gameObject();
    panelNew->gameObject()->SetActive(false);
}

void BuildLoadingNative(engine::SceneObject* canvas, AdScreensBinder* binder) {
    engine::SceneObject* root = PopupRoot(canvas, "UILoadingNativeAds");
    auto* panel = root->AddComponent<UILoadingNativeAds>();
    UiFactory::AddLabel(root, "TxtLoading", UiPlacement::Center({0, 0}, {900, 120}), "Loading...", 72);
    root->SetActive(false);
    binder->loadingNative = panel;
}

void BuildBlackBorder(engine::Scene& scene) {
    engine::SceneObject* canvas = UiFactory::CreateCanvas(scene, "BlackBorderBanner", 90);
    auto* border = canvas->AddComponent<BlackBorderBanner>();
    engine::Image* bar =
        UiFactory::AddImage(canvas, "BorderBanner", UiPlacement::Band(0.0f, 60.0f), engine::Color::black());
    // The component gets the bar's rectangle rather than its image, which gives it the band's
    // position and size to work with. The button is a child of the bar, anchored at its right
    // edge, so it follows the bar.
    border->borderBanner = bar->gameObject()->GetComponent<engine::RectTransform>();
    border->btnNoAds = UiFactory::AddButton(
        bar->gameObject(), "BtnNoAds", UiPlacement::At({1, 0.5f}, {-80, 0}, {140, 50}), "NO ADS", {}, kClose);
}

}  // namespace

// Each of the four service roots is marked to survive scene loads. The mediation controllers are
// children of AdManager and are covered by its mark, so a new controller placed elsewhere needs a
// mark of its own.
void BuildAdServices(engine::Scene& loadingScene) {
    engine::SceneObject* ads = loadingScene.CreateObject("AdManager");
    ads->AddComponent<AdManager>();
    ads->CreateChild("HybridMediationController")->AddComponent<HybridMediationController>();
    engine::SceneObject* preloading = ads->CreateChild("MaxMediationAndRVPreloading");
    auto* controller = preloading->AddComponent<MaxMediationAndRVPreloading>();
    controller->RewardedPreloadAutoManager = preloading->AddComponent<RewardedPreloadAutoManager>();
    ads->engine().DontDestroyOnLoad(ads);

    engine::SceneObject* native = loadingScene.CreateObject("NativeAdsMananger");
    auto* manager = native->AddComponent<NativeAdsMananger>();
    // The order of the names becomes the order of listNativeAdObjects, so position 0 is
    // NativeAd_AOA and position 1 NativeAd_Inter. More names than kNativeSlotCount do not compile,
    // while a count raised without a new name leaves a null entry at the end.
    const char* slotNames[kNativeSlotCount] = {"NativeAd_AOA",     "NativeAd_Inter",  "NativeAd_Collab1",
                                               "NativeAd_Collab2", "NativeAd_Banner", "NativeAd_Fashion"};
    for (const char* name : slotNames)
        manager->listNativeAdObjects.push_back(native->CreateChild(name)->AddComponent<NativeAdObject>());
    native->engine().DontDestroyOnLoad(native);

    engine::SceneObject* audio = loadingScene.CreateObject("OddeAdsController");
    audio->AddComponent<OddeAdsController>();
    audio->engine().DontDestroyOnLoad(audio);

    engine::SceneObject* collapsible = loadingScene.CreateObject("AdmobMediationController");
    collapsible->AddComponent<AdmobMediationController>();
    collapsible->engine().DontDestroyOnLoad(collapsible);

    BuildBlackBorder(loadingScene);
}

void BuildMasterAdServices(engine::Scene& masterScene) {
    engine::SceneObject* iapObj = masterScene.CreateObject("IapController");
    auto* iap = iapObj->AddComponent<IapController>();

    engine::SceneObject* canvas = UiFactory::CreateCanvas(masterScene, "AdsCanvas", 60);
    // The binder has to exist before the screens, because their builders write references into it;
    // the purchase controller is made earlier still so that it can be assigned at once.
    auto* binder = canvas->AddComponent<AdScreensBinder>();
    binder->iap = iap;
    BuildTeaBreak(canvas);
    BuildPopupPackIap(canvas, binder);
    BuildPopUpPackSpam(canvas, binder);
    BuildPopupNoAds(canvas);
    BuildLoadingNative(canvas, binder);
}

// Leaves the registry unchanged, as the screens are built directly by the functions above.
void RegisterAdTemplates(engine::TemplateRegistry&) {}

}  // namespace Pelican
