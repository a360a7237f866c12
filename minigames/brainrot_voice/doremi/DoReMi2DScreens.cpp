#include "minigames/brainrot_voice/doremi/DoReMi2DScreens.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/BlindBagTable.h"
#include "minigames/brainrot_voice/doremi/TutDoreMi.h"
#include "minigames/brainrot_voice/doremi/UIChooseModeDoReMi.h"
#include "minigames/brainrot_voice/doremi/UIChooseSkinDoReMi.h"
#include "minigames/brainrot_voice/doremi3d/DoReMi3DMaps.h"

namespace TobiRK::Minigame::DoReMi::DoReMi2DScreens {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kShade{0.05f, 0.05f, 0.15f, 0.75f};
const Color kGold{1, 0.9f, 0.4f, 1};

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size, Color color = Color::white()) {
    engine::Text* t = UiFactory::AddLabel(parent, name, at, text, size);
    t->raycastTarget = false;
    t->color = color;
    return t;
}

std::string ThemePicture(size_t i) {
    return std::string("DoReMi_Theme").append(std::to_string(i));
}

// The numbered theme pictures (the themes the blind bags give and the player unlocks).
void RegisterThemePictures(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    const auto& themes = DoReMi3DMaps::Themes();
    for (size_t i = 0; i < themes.size(); ++i) {
        if (library.Contains(ThemePicture(i))) continue;
        engine::Sprite s(ThemePicture(i), {300, 300});
        s.color = themes[i].pillar;
        library.Register(s);
    }
    if (!library.Contains("DoReMi_Hand")) {
        engine::Sprite hand("DoReMi_Hand", {110, 140});
        hand.color = {1.0f, 0.86f, 0.7f, 1};
        library.Register(hand);
    }
}

void ModeChooser(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIChooseModeDoReMi");
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), kShade);
    Label(root, "Title", UiPlacement::Center({0, 560}, {1000, 150}), "DO RE MI", 110, kGold);
    Label(root, "Hint", UiPlacement::Center({0, 420}, {1000, 80}), "CHOOSE HOW TO PLAY", 50);
    auto* chooser = root->AddComponent<UIChooseModeDoReMi>();
    chooser->BtnVoice = UiFactory::AddButton(root, "BtnVoice", UiPlacement::Center({0, 180}, {620, 170}),
                                             "VOICE", {}, Color(0.3f, 0.75f, 0.45f, 1));
    chooser->BtnTapTap = UiFactory::AddButton(root, "BtnTapTap", UiPlacement::Center({0, -40}, {620, 170}),
                                              "TAP & HOLD", {}, Color(0.3f, 0.55f, 0.95f, 1));
    chooser->BtnKaraoke = UiFactory::AddButton(root, "BtnKaraoke", UiPlacement::Center({0, -260}, {620, 170}),
                                               "KARAOKE", {}, Color(0.9f, 0.4f, 0.65f, 1));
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

void Tutorial(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "TutDoreMi");
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.15f, 0.85f));
    auto* tut = root->AddComponent<TutDoreMi>();
    SceneObject* stage = UiFactory::AddPanel(root, "Stage", UiPlacement::Center({0, 0}, {300, 1100}));
    engine::Image* ball = UiFactory::AddImage(stage, "Ball", UiPlacement::Center({0, -483.2f}, {120, 120}),
                                              "DoReMi2D_Ball_Round0");
    ball->raycastTarget = false;
    tut->pointBall = ball->rectTransform();
    tut->doVibra =
        engine::Tweens::DOShakePosition(ball->transform(), 0.3f, 6.0f, 20).SetLoops(-1).SetAutoKill(false);
    tut->doVibra.Pause();
    engine::Image* pressed =
        UiFactory::AddImage(root, "Finger1", UiPlacement::Center({220, -560}, {110, 140}), "DoReMi_Hand");
    engine::Image* lifted = UiFactory::AddImage(root, "Finger2", UiPlacement::Center({240, -520}, {120, 150}),
                                                "DoReMi_Hand", Color(1, 1, 1, 0.8f));
    pressed->raycastTarget = lifted->raycastTarget = false;
    tut->objFinger1 = pressed->gameObject();
    tut->objFinger2 = lifted->gameObject();
    auto* particles = root->CreateChild("FxTouch")->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    tut->fxTouch = particles;
    tut->txtTut = Label(root, "Text", UiPlacement::Center({0, 720}, {1000, 110}), "TAP TO BRING UP", 64);
    root->SetActive(false);
}

void ThemeChooser(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIChooseSkinDoReMi");
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), kShade);
    Label(root, "Title", UiPlacement::Center({0, 420}, {1000, 130}), "CHOOSE A THEME", 84, kGold);
    auto* chooser = root->AddComponent<UIChooseSkinDoReMi>();
    auto offer = [root](const std::string& name, float x, engine::Ref<engine::Image>& image,
                        engine::Ref<SceneObject>* badge) {
        engine::Button* btn = UiFactory::AddButton(root, name, UiPlacement::Center({x, 30}, {400, 400}), "",
                                                   {}, Color(0.95f, 0.95f, 1, 1));
        engine::Image* picture =
            UiFactory::AddImage(btn->gameObject(), "Picture", UiPlacement::Stretch(30), ThemePicture(0));
        picture->raycastTarget = false;
        image = picture;
        if (badge) {
            engine::Image* video = UiFactory::AddImage(
                btn->gameObject(), "Video", UiPlacement::At({1, 0}, {-60, 60}, {100, 100}), "video");
            video->raycastTarget = false;
            *badge = video->gameObject();
        }
        return btn;
    };
    chooser->btnSkinOne = offer("BtnSkinOne", -235, chooser->imgSkinOne, &chooser->objVideo1);
    chooser->btnSkinTwo = offer("BtnSkinTwo", 235, chooser->imgSkinTwo, &chooser->objVideo2);
    chooser->btnSkinTrial = offer("BtnSkinTrial", 0, chooser->imgSkinTrial, nullptr);
    chooser->btnSkinTrial->transform()->setLocalPosition({0, -330, 0});
    chooser->btnSkinTrial->transform()->setLocalScale({0.7f, 0.7f, 1});
    Label(chooser->btnSkinTrial->gameObject(), "TxtTry", UiPlacement::At({0.5f, 1}, {0, -40}, {380, 70}),
          "TRY", 56, Color(0.3f, 0.2f, 0.5f, 1));
    chooser->txtNumTrial =
        Label(chooser->btnSkinTrial->gameObject(), "TxtNumTrial",
              UiPlacement::At({0.5f, 0}, {0, 45}, {380, 70}), "0", 56, Color(0.3f, 0.2f, 0.5f, 1));
    chooser->btnSkinTrial->gameObject()->SetActive(false);
    chooser->btnClose = UiFactory::AddButton(root, "BtnClose", UiPlacement::Center({0, -620}, {520, 140}),
                                             "NO THANKS", {}, Color(0.6f, 0.6f, 0.7f, 1));
    for (size_t i = 0; i < DoReMi3DMaps::Themes().size(); ++i) chooser->spriteSkin.push_back(ThemePicture(i));
    chooser->dataBlindBag = &HubTables::BlindBag();
    chooser->Awake();  // binds the buttons now that they exist
    root->SetActive(false);
}

}  // namespace

void Build(SceneObject* canvas) {
    RegisterThemePictures(canvas->engine());
    ModeChooser(canvas);
    Tutorial(canvas);
    ThemeChooser(canvas);
}

}  // namespace TobiRK::Minigame::DoReMi::DoReMi2DScreens
