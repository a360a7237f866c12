/*
 * Creates the hub's popups and overlays under the master canvas and registers them with the
 * controller, except the offline panel, which runs on its own. Each gets its own canvas order: 25
 * for the ordinary popups, 30 for the emoji overlay, 40 for the notice and 60 for the offline
 * panel, so the more urgent one lies on top. The builders follow one pattern: add the component,
 * create its parts, store them in its fields and only then publish it.
 */
#include "hub/ui/HubPopupsBuilder.h"

#include <string>

#include "core/ui/UIInGame.h"
#include "core/ui/UISetting.h"
#include "core/ui/UiController.h"
#include "core/ui/UiPopupNoti.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/HubTables.h"
#include "hub/ui/HubScreenKit.h"
#include "hub/ui/PopupNoInternet.h"
#include "hub/ui/UiPopupNewMode.h"
#include "hub/unlock/PopupUnlockMode.h"

namespace Pelican::HubPopupsBuilder {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using namespace HubScreenKit;

// Settings.
void BuildSettings(SceneObject* canvas, UI::UiController& ui) {
    auto* setting = Screen<UI::UISetting>(canvas, "UISetting", 25);
    SceneObject* window = Window(setting->gameObject(), {860, 1000}, "SETTINGS");
    // The close handler keeps a reference it can test, not the raw pointer, because the button may
    // be pressed at a time when the screen no longer exists.
    engine::Ref<UI::UISetting> settingRef = setting;
    CloseButton(window)->onClick.AddListener([settingRef] {
        if (settingRef) settingRef->Close();
    });
    const char* names[] = {"MUSIC", "SOUND", "VIBRATION"};
    for (int i = 0; i < 3; ++i) {
        // The three rows are 220 units apart around the window's centre: y is 200 for music, -20
        // for sound and -240 for vibration.
        float y = 200.0f - 220.0f * i;
        UiFactory::AddLabel(window, std::string("Label") + names[i],
                            UiPlacement::Center({-180, y}, {400, 100}), names[i], 52,
                            engine::TextAnchor::MiddleLeft);
        auto* btn =
            UiFactory::AddButton(window, std::string("Btn") + names[i],
                                 UiPlacement::Center({220, y}, {260, 110}), "", {}, Color(1, 1, 1, 1));
        auto* label = UiFactory::AddLabel(btn->gameObject(), "Text", UiPlacement::Stretch(), "ON", 48);
        // The image sits on the button's own object, so the settings screen can change the
        // button's look as well as its label.
        auto* image = btn->gameObject()->GetComponent<engine::Image>();
        // The order of names decides which fields a row fills: index 0 is music, 1 is sound and
        // the last branch is vibration. Reordering the names without these branches would connect
        // a label to the wrong setting.
        if (i == 0) {
            setting->btnMusic = btn, setting->txtMusic = label, setting->imgMusic = image;
        } else if (i == 1) {
            setting->btnSound = btn, setting->txtSound = label, setting->imgSound = image;
        } else {
            setting->btnVibration = btn, setting->txtVibro = label, setting->imgVibro = image;
        }
    }
    // Setup follows the loop because the buttons, labels and images must all be in place by then.
    setting->Setup();
    ui.uISetting = setting;
}

// Mode unlock.
void BuildUnlockMode(SceneObject* canvas, UI::UiController& ui) {
    auto* unlock = Screen<PopupUnlockMode>(canvas, "PopupUnlockMode", 25);
    // The popup borrows the shared table of unlock modes and does not own it.
    unlock->data = &HubTables::UnlockModes();
    SceneObject* window = Window(unlock->gameObject(), {860, 1100}, "UNLOCK MODE");
    // Unlike in the settings window, the close button gets no handler here; it is handed to the
    // popup as a field.
    unlock->btnClosePopUp = CloseButton(window);
    unlock->imgIconLevel = UiFactory::AddImage(window, "Icon", UiPlacement::Center({0, 220}, {260, 260}), "");
    unlock->txtLimitLevel =
        UiFactory::AddLabel(window, "TxtLimitLevel", UiPlacement::Center({0, 20}, {700, 90}), "", 52);
    unlock->txtProgress =
        UiFactory::AddLabel(window, "TxtProgress", UiPlacement::Center({0, -80}, {700, 80}), "", 40);
    unlock->txtVideo =
        UiFactory::AddLabel(window, "TxtVideo", UiPlacement::Center({0, -180}, {700, 80}), "", 44);
    unlock->btnUnlockVideo = UiFactory::AddButton(window, "BtnUnlockVideo",
                                                  UiPlacement::Center({0, -340}, {460, 130}), "", {}, kPink);
    // The caption is a child of the button and is kept as a separate field, so its text can change
    // without touching the button.
    unlock->txtVideoBtn =
        UiFactory::AddLabel(unlock->btnUnlockVideo->gameObject(), "Text", UiPlacement::Stretch(), "", 52);
    ui.PopupUnlockMode = unlock;
}

// The announcement of a new mode or chapter: a title and its confirm button.
::UiPopupNewMode* BuildNewMode(SceneObject* canvas, const char* name, const char* title, const char* text) {
    // Two separate popups are made from this one class, told apart by object name and wording. The
    // result is returned, not registered here, because each goes into a different field of the
    // controller.
    auto* popup = Screen<::UiPopupNewMode>(canvas, name, 25);
    SceneObject* window = Window(popup->gameObject(), {860, 760}, title);
    UiFactory::AddLabel(window, "Text", UiPlacement::Center({0, 60}, {760, 200}), text, 48);
    popup->btnConfirm = UiFactory::AddButton(window, "BtnConfirm", UiPlacement::Center({0, -220}, {400, 130}),
                                             "OK", {}, kPink);
    return popup;
}

// Notice.
void BuildNotice(SceneObject* canvas, UI::UiController& ui) {
    SceneObject* notice = UiFactory::CreateSubCanvas(canvas, "UiPopupNoti", 40);
    UiFactory::Place(notice, UiPlacement::Stretch());
    // The component is added before the panel because the panel is placed at its startY.
    auto* noti = notice->AddComponent<UiPopupNoti>();
    auto* panel = UiFactory::AddImage(notice, "Panel", UiPlacement::Center({0, noti->startY}, {900, 160}),
                                      Color(0.15f, 0.15f, 0.2f, 0.9f));
    // The panel and its text let touches through, so a notice does not block the buttons beneath
    // it.
    panel->raycastTarget = false;
    noti->imgBg = panel;
    noti->txtDisplay = UiFactory::AddLabel(panel->gameObject(), "Text", UiPlacement::Stretch(10), "", 48);
    noti->txtDisplay->raycastTarget = false;
    // The whole canvas object is switched off, so the notice must be activated before it can be
    // seen.
    notice->SetActive(false);
    ui.uiPopupNoti = noti;
}

// Emoji and confetti overlay.
void BuildEmojiOverlay(SceneObject* canvas, UI::UiController& ui) {
    auto* emoji = Screen<UIInGame>(canvas, "UIEmoji", 30, true);
    emoji->isAutoSetSortingLayer = false;
    emoji->imgCamThan =
        UiFactory::AddImage(emoji->gameObject(), "ImgCamThan", UiPlacement::Center({0, 400}, {500, 300}), "");
    // The picture is decoration over the game and must not catch touches.
    emoji->imgCamThan->raycastTarget = false;
    // The same object serves as picture and as exclamation, so switching exclamation on or off
    // shows or hides the image.
    emoji->exclamation = emoji->imgCamThan->gameObject();
    emoji->exclamation->SetActive(false);
    emoji->spriteCamThan = {"emoji_wow", "emoji_cool", "emoji_great", "emoji_amazing"};
    emoji->psConfetti1 =
        emoji->gameObject()->CreateChild("Confetti1")->AddComponent<engine::ParticleSystem>();
    emoji->psConfetti2 =
        emoji->gameObject()->CreateChild("Confetti2")->AddComponent<engine::ParticleSystem>();
    // Both confetti systems wait for an explicit start and then emit for one second without
    // repeating. The settings are shared so that the two bursts match.
    for (auto* ps : {emoji->psConfetti1.get(), emoji->psConfetti2.get()}) {
        ps->playOnAwake = false;
        ps->looping = false;
        ps->duration = 1.0f;
    }
    ui.UIEmoji = emoji;
}

// Offline pause: a full-screen panel over everything.
void BuildNoInternet(SceneObject* canvas) {
    SceneObject* offline = UiFactory::CreateSubCanvas(canvas, "PopupNoInternet", 60);
    UiFactory::Place(offline, UiPlacement::Stretch());
    // The dim panel stretches over the whole screen and carries the window, so the screen below is
    // covered along with it.
    SceneObject* offlinePanel =
        UiFactory::AddImage(offline, "Panel", UiPlacement::Stretch(), kDim)->gameObject();
    SceneObject* box =
        UiFactory::AddImage(offlinePanel, "Window", UiPlacement::Center({0, 0}, {860, 700}), kCream)
            ->gameObject();
    UiFactory::AddLabel(box, "Title", UiPlacement::Center({0, 200}, {800, 120}), "NO INTERNET!", 64);
    UiFactory::AddLabel(box, "Text", UiPlacement::Center({0, 40}, {800, 160}),
                        "Please check your connection.", 44);
    // The component sits on the outer canvas object and not on the panel. Only the panel is hidden
    // at the end, so the component stays active and can bring it back.
    auto* popup = offline->AddComponent<UI::PopupNoInternet>();
    popup->panel = offlinePanel;
    popup->btnOpenSetting = UiFactory::AddButton(
        box, "BtnOpenSetting", UiPlacement::Center({0, -200}, {460, 130}), "OPEN SETTINGS", {}, kPink);
    offlinePanel->SetActive(false);
}

}  // namespace

// The order of these calls does not decide what covers what, since each popup has its own canvas
// order. The calls do not depend on each other's results.
void Build(SceneObject* canvas, UI::UiController& ui) {
    BuildSettings(canvas, ui);
    BuildUnlockMode(canvas, ui);
    ui.UiPopupNewMode = BuildNewMode(canvas, "UiPopupNewMode", "NEW MODE!", "A new mode is ready to play.");
    ui.UiPopupNewChapter =
        BuildNewMode(canvas, "UiPopupNewChapter", "NEW CHAPTER!", "A new decoration chapter is open.");
    BuildNotice(canvas, ui);
    BuildEmojiOverlay(canvas, ui);
    BuildNoInternet(canvas);
}

}  // namespace Pelican::HubPopupsBuilder
