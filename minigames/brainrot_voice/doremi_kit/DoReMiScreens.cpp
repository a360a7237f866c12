/*
 * Builds the screens of the DoReMi runners from UiFactory parts and hands the pieces to the
 * choosers and the tutorial through their public fields. No click listeners are added here; that
 * is left to the components. Theme pictures are passed around by name, so RegisterThemePictures
 * belongs before the screens that show them.
 */
#include "minigames/brainrot_voice/doremi_kit/DoReMiScreens.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/doremi_kit/DoReMiModeChooser.h"
#include "minigames/brainrot_voice/doremi_kit/DoReMiThemeChooser.h"
#include "minigames/brainrot_voice/doremi_kit/DoReMiThemes.h"
#include "minigames/brainrot_voice/doremi_kit/TutDoreMi3D.h"

namespace TobiRK::Minigame::DoReMi::DoReMiScreens {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kGold{1, 0.9f, 0.4f, 1};

}  // namespace

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size, Color color) {
    engine::Text* t = UiFactory::AddLabel(parent, name, at, text, size);
    // With raycasts on, a label lying over a button would catch the taps meant for it.
    t->raycastTarget = false;
    t->color = color;
    return t;
}

std::string ThemePicture(size_t theme) {
    // Theme 3 becomes "DoReMi_Theme3". The sprite library and the choosers' spriteSkin lists both
    // take their names from here, which keeps them matching.
    return std::string("DoReMi_Theme").append(std::to_string(theme));
}

void RegisterThemePictures(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    const auto& themes = Themes();
    for (size_t i = 0; i < themes.size(); ++i) {
        // Names already in the library are skipped, so a repeated call is harmless and a picture
        // registered earlier under the same name is kept.
        if (library.Contains(ThemePicture(i))) continue;
        engine::Sprite s(ThemePicture(i), {300, 300});
        s.color = themes[i].pillar;
        library.Register(s);
    }
}

SceneObject* Panel(SceneObject* canvas, const std::string& name, Color shade) {
    SceneObject* root = UiFactory::AddPanel(canvas, name);
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), shade);
    return root;
}

// The ModeChooser template creates the component and passes it here as the base class, so one
// function serves every runner's chooser. The buttons stand 220 units apart, at 180, -40 and -260;
// a fourth would continue that step.
void FillModeChooser(SceneObject* root, DoReMiModeChooser* chooser) {
    Label(root, "Title", UiPlacement::Center({0, 560}, {1000, 150}), "DO RE MI", 110, kGold);
    Label(root, "Hint", UiPlacement::Center({0, 420}, {1000, 80}), "CHOOSE HOW TO PLAY", 50);
    chooser->BtnVoice = UiFactory::AddButton(root, "BtnVoice", UiPlacement::Center({0, 180}, {620, 170}),
                                             "VOICE", {}, Color(0.3f, 0.75f, 0.45f, 1));
    chooser->BtnTapTap = UiFactory::AddButton(root, "BtnTapTap", UiPlacement::Center({0, -40}, {620, 170}),
                                              "TAP & HOLD", {}, Color(0.3f, 0.55f, 0.95f, 1));
    chooser->BtnKaraoke = UiFactory::AddButton(root, "BtnKaraoke", UiPlacement::Center({0, -260}, {620, 170}),
                                               "KARAOKE", {}, Color(0.9f, 0.4f, 0.65f, 1));
    // The badge hangs on the middle of the button's right edge, 70 units inwards. It covers part
    // of the button, so its raycast is turned off to let taps there still choose karaoke.
    engine::Image* video = UiFactory::AddImage(chooser->BtnKaraoke->gameObject(), "Video",
                                               UiPlacement::At({1, 0.5f}, {-70, 0}, {90, 90}), "video");
    video->raycastTarget = false;
    chooser->objVideo = video->gameObject();
    chooser->objWarning = Label(root, "Warning", UiPlacement::Center({0, -460}, {1000, 90}),
                                "ALLOW THE MICROPHONE TO SING", 46, Color(1, 0.45f, 0.45f, 1))
                              ->gameObject();
    chooser->objWarning->SetActive(false);
    root->SetActive(false);
}

// Leaves the root active, unlike FillModeChooser, because the runner still adds its own buttons
// before hiding it.
void FillTutorial(SceneObject* root, TutDoreMi3D* tut, const std::string& ballSprite) {
    SceneObject* stage = UiFactory::AddPanel(root, "Stage", UiPlacement::Center({0, 0}, {300, 1100}));
    engine::Image* ball =
        UiFactory::AddImage(stage, "Ball", UiPlacement::Center({0, -483.2f}, {120, 120}), ballSprite);
    ball->raycastTarget = false;
    tut->pointBall = ball->rectTransform();
    // The shake loops without end, and with auto-kill off the one tween can be paused and played
    // again for as long as the tutorial lives.
    tut->doVibra =
        engine::Tweens::DOShakePosition(ball->transform(), 0.3f, 6.0f, 20).SetLoops(-1).SetAutoKill(false);
    // A new tween would start by itself, so it is paused here and the ball rests until the shake
    // is asked for.
    tut->doVibra.Pause();
    engine::Image* pressed =
        UiFactory::AddImage(root, "Finger1", UiPlacement::Center({220, -560}, {110, 140}), "DoReMi_Hand");
    engine::Image* lifted = UiFactory::AddImage(root, "Finger2", UiPlacement::Center({240, -520}, {120, 150}),
                                                "DoReMi_Hand", Color(1, 1, 1, 0.8f));
    pressed->raycastTarget = lifted->raycastTarget = false;
    tut->objFinger1 = pressed->gameObject();
    tut->objFinger2 = lifted->gameObject();
    auto* particles = root->CreateChild("FxTouch")->AddComponent<engine::ParticleSystem>();
    // The effect waits for an explicit play instead of bursting when the panel appears.
    particles->playOnAwake = false;
    tut->fxTouch = particles;
    tut->txtTut = Label(root, "Text", UiPlacement::Center({0, 720}, {1000, 110}), "TAP TO BRING UP", 64);
}

SceneObject* ThemeChooserPanel(SceneObject* canvas, Color shade) {
    SceneObject* root = Panel(canvas, "UIChooseSkinDoReMi", shade);
    Label(root, "Title", UiPlacement::Center({0, 420}, {1000, 130}), "CHOOSE A THEME", 84, kGold);
    return root;
}

// The height of 30 is the same one the theme chooser's Slide sets, so the offer moves only
// sideways when it comes in. Changing one means changing the other.
engine::Button* ThemeOffer(SceneObject* root, const std::string& name, float x,
                           engine::Ref<engine::Image>& image, engine::Ref<SceneObject>* badge) {
    engine::Button* btn = UiFactory::AddButton(root, name, UiPlacement::Center({x, 30}, {400, 400}), "", {},
                                               Color(0.95f, 0.95f, 1, 1));
    // Theme 0 is only the starting picture; ShowOffers replaces it with the offered theme.
    engine::Image* picture =
        UiFactory::AddImage(btn->gameObject(), "Picture", UiPlacement::Stretch(30), ThemePicture(0));
    picture->raycastTarget = false;
    image = picture;
    // With a null badge no video picture is made, which suits an offer that is never paid for with
    // a video.
    if (badge) {
        engine::Image* video = UiFactory::AddImage(btn->gameObject(), "Video",
                                                   UiPlacement::At({1, 0}, {-60, 60}, {100, 100}), "video");
        video->raycastTarget = false;
        *badge = video->gameObject();
    }
    return btn;
}

void FinishThemeChooser(SceneObject* root, DoReMiThemeChooser* chooser, float closeY) {
    chooser->btnClose = UiFactory::AddButton(root, "BtnClose", UiPlacement::Center({0, closeY}, {520, 140}),
                                             "NO THANKS", {}, Color(0.6f, 0.6f, 0.7f, 1));
    // The size of spriteSkin is the theme count for the draw, and a position in it is a theme
    // number. The names must go in once and in theme order: with ten themes, a second call would
    // make numbers 10 to 19 look like themes too.
    for (size_t i = 0; i < Themes().size(); ++i) chooser->spriteSkin.push_back(ThemePicture(i));
}

}  // namespace TobiRK::Minigame::DoReMi::DoReMiScreens
