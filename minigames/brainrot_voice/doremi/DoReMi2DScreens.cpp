/*
 * Builds the mode chooser, the tutorial panel and the theme chooser of the 2D scene under one
 * canvas. Build registers the pictures with the engine's sprite library before it creates the
 * panels, and takes the panels and their widgets from the shared DoReMiScreens helpers. The theme
 * chooser is put together piece by piece: its buttons are stored in the component first, then the
 * component is woken, and the whole panel is hidden last.
 */
#include "minigames/brainrot_voice/doremi/DoReMi2DScreens.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/BlindBagTable.h"
#include "minigames/brainrot_voice/doremi/TutDoreMi.h"
#include "minigames/brainrot_voice/doremi/UIChooseModeDoReMi.h"
#include "minigames/brainrot_voice/doremi/UIChooseSkinDoReMi.h"
#include "minigames/brainrot_voice/doremi_kit/DoReMiScreens.h"

namespace TobiRK::Minigame::DoReMi::DoReMi2DScreens {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kShade{0.05f, 0.05f, 0.15f, 0.75f};

using DoReMiScreens::Label;

using DoReMiScreens::ThemeOffer;

// The Contains check keeps a hand that is already in the library, so building these screens again
// does not register it twice.
void RegisterHand(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    if (!library.Contains("DoReMi_Hand")) {
        engine::Sprite hand("DoReMi_Hand", {110, 140});
        hand.color = {1.0f, 0.86f, 0.7f, 1};
        library.Register(hand);
    }
}

void ThemeChooser(SceneObject* canvas) {
    SceneObject* root = DoReMiScreens::ThemeChooserPanel(canvas, kShade);
    auto* chooser = root->AddComponent<UIChooseSkinDoReMi>();
    chooser->btnSkinOne = ThemeOffer(root, "BtnSkinOne", -235, chooser->imgSkinOne, &chooser->objVideo1);
    chooser->btnSkinTwo = ThemeOffer(root, "BtnSkinTwo", 235, chooser->imgSkinTwo, &chooser->objVideo2);
    chooser->btnSkinTrial = ThemeOffer(root, "BtnSkinTrial", 0, chooser->imgSkinTrial, nullptr);
    // Replaces the placement that ThemeOffer gave the trial button. The labels added next are its
    // children, so they shrink with it: size 56 at scale 0.7 shows as about 39.
    chooser->btnSkinTrial->transform()->setLocalPosition({0, -330, 0});
    chooser->btnSkinTrial->transform()->setLocalScale({0.7f, 0.7f, 1});
    Label(chooser->btnSkinTrial->gameObject(), "TxtTry", UiPlacement::At({0.5f, 1}, {0, -40}, {380, 70}),
          "TRY", 56, Color(0.3f, 0.2f, 0.5f, 1));
    chooser->txtNumTrial =
        Label(chooser->btnSkinTrial->gameObject(), "TxtNumTrial",
              UiPlacement::At({0.5f, 0}, {0, 45}, {380, 70}), "0", 56, Color(0.3f, 0.2f, 0.5f, 1));
    // Hidden separately from the panel, so showing the panel alone does not bring up the trial
    // offer.
    chooser->btnSkinTrial->gameObject()->SetActive(false);
    DoReMiScreens::FinishThemeChooser(root, chooser, -620);
    chooser->dataBlindBag = &HubTables::BlindBag();
    chooser->Awake();  // binds the buttons now that they exist
    root->SetActive(false);
}

}  // namespace

void Build(SceneObject* canvas) {
    DoReMiScreens::RegisterThemePictures(canvas->engine());
    RegisterHand(canvas->engine());
    DoReMiScreens::ModeChooser<UIChooseModeDoReMi>(canvas, kShade);
    DoReMiScreens::TutorialPanel<TutDoreMi>(canvas, "DoReMi2D_Ball_Round0")->gameObject()->SetActive(false);
    ThemeChooser(canvas);
}

}  // namespace TobiRK::Minigame::DoReMi::DoReMi2DScreens
