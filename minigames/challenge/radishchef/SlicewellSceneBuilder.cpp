/*
 * Builds the radish-cutting scene in code and wires its parts together. Plain coloured sprites are
 * registered under names first, because the board, the chooser and the slice marks find them by
 * name. The objects are then made inside one activation batch: the gameplay and manager
 * components, the board with its knife, the labels, the mode screen, the radish chooser and the
 * win screen. References are stored in the manager and the gameplay component along the way, and
 * the knife's paused tween is what later ends the round through SlicewellManager::EndCut.
 */
#include "minigames/challenge/radishchef/SlicewellSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/radishchef/RadishTopTop.h"
#include "minigames/challenge/radishchef/SlicewellGameplay.h"
#include "minigames/challenge/radishchef/SlicewellManager.h"
#include "minigames/challenge/radishchef/UIChooseMode.h"
#include "minigames/challenge/radishchef/UIChooseSkinCut.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"

namespace Challenge::Slicewell {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;

// The length of a round. The knife covers 7.6 units, from -3.8 to 3.8, so it moves 0.76 units a
// second, and two slices one second apart lie 0.76 apart.
constexpr float kKnifeTravelSeconds = 10.0f;
const Color kInk = {0.3f, 0.18f, 0.1f, 1};
// The travel ends at the negative of this value, which keeps it centred on the radish at x 0. The
// radish is 8 wide, from -4 to 4, so the knife starts and stops 0.2 inside its ends.
constexpr float kKnifeStartX = -3.8f;
// The order here is the order of the levels: level 1 is the first name and level 4 the last. Each
// name pairs with the colour at the same index below, and RegisterSprites counts to 4, so a new
// look needs all three changed.
const char* kLooks[] = {"Daikon", "Beet", "Turnip", "Carrot"};
const Color kLookColors[] = {
    {0.97f, 0.97f, 0.92f, 1}, {0.75f, 0.1f, 0.3f, 1}, {0.75f, 0.55f, 0.85f, 1}, {0.98f, 0.55f, 0.15f, 1}};

void RegisterSprites(engine::Engine& engine) {
    for (int i = 0; i < 4; ++i) {
        // Each look gets two sprites: the large one for the board and a smaller one for the
        // chooser. Build puts the same two prefixes together again, so the names must agree.
        SceneKit::UnitSprite(engine, std::string("CH_Radish_") + kLooks[i], {8.0f, 1.8f}, kLookColors[i]);
        SceneKit::UnitSprite(engine, std::string("CH_RadishLook_") + kLooks[i], {3.2f, 1.2f}, kLookColors[i]);
    }
    SceneKit::UnitSprite(engine, "CH_Board", {10.0f, 3.4f}, {0.6f, 0.42f, 0.25f, 1});
    SceneKit::UnitSprite(engine, "CH_Blade", {0.3f, 2.6f}, {0.8f, 0.82f, 0.88f, 1});
    SceneKit::UnitSprite(engine, "CH_Handle", {0.45f, 1.2f}, {0.25f, 0.15f, 0.1f, 1});
    // As tall as the radish sprite, so that a mark crosses its full thickness.
    // SlicewellManager::CountSlice loads it by this name.
    SceneKit::UnitSprite(engine, "CH_SliceMark", {0.05f, 1.8f}, {0.35f, 0.25f, 0.2f, 0.8f});
}

// Lays out the radish and the knife. The sorting orders stack them: board 0, radish 2, the slice
// marks that CountSlice adds 3, and blade and handle 5 on top.
void BuildBoard(engine::Scene& scene, SlicewellManager* manager, SlicewellGameplay* play) {
    SceneObject* board = scene.CreateObject("Board");
    SceneKit::SpriteAt(board, "Wood", "CH_Board", {0, -3.0f, 0}, 0);
    SceneObject* radish = board->CreateChild("Radish");
    radish->transform()->setLocalPosition({0, -2.7f, 0});
    auto* top = radish->AddComponent<RadishTopTop>();
    // The first look is only a start; SlicewellManager::ShowRadish replaces the sprite once the
    // level is known.
    top->spriteFruit =
        SceneKit::SpriteAt(radish, "Fruit", std::string("CH_Radish_") + kLooks[0], {0, 0, 0}, 2);
    manager->radishTopTop = top;

    // The knife's two motions are kept on two objects: this one travels sideways, and the knife
    // moves up and down inside it. Both points are its children too, so they stay in line with the
    // blade all along the radish.
    SceneObject* carrier = scene.CreateObject("KnifeTravel");
    carrier->transform()->setPosition({kKnifeStartX, -1.5f, 0});
    play->pointUp = carrier->CreateChild("PointUp");
    play->pointUp->transform()->setLocalPosition({0, 1.3f, 0});
    play->pointDown = carrier->CreateChild("PointDown");
    // With the carrier at y -1.5, the blade's centre goes between -0.2 at the upper point and -1.7
    // at the lower one.
    play->pointDown->transform()->setLocalPosition({0, -0.2f, 0});
    SceneObject* knife = carrier->CreateChild("Knife");
    // The same height as PointUp, so the knife begins raised.
    knife->transform()->setLocalPosition({0, 1.3f, 0});
    SceneKit::SpriteAt(knife, "Blade", "CH_Blade", {0, 0, 0}, 5);
    SceneKit::SpriteAt(knife, "Handle", "CH_Handle", {0, 1.8f, 0}, 5);
    play->knifePostion = knife;
    // A linear ease keeps the speed even, so slices made in a steady rhythm are evenly spaced. The
    // end of the travel looks up the manager at that moment instead of holding a pointer, and does
    // nothing if it is gone.
    play->knifeMove = engine::Tweens::DOMoveX(carrier->transform(), -kKnifeStartX, kKnifeTravelSeconds)
                          .SetEase(engine::Ease::Linear)
                          .OnComplete([] {
                              if (SlicewellManager* m = SlicewellManager::Instance) m->EndCut();
                          });
    // Held at the start so that the round's time does not run before the first cut.
    play->knifeMove.Pause();
}

// The labels all hang under one panel, so SetUpLevel can hide them together while the chooser is
// open. The texts for the best score and the prompt are placeholders that the set-up of the chosen
// mode replaces.
void BuildHud(SceneObject* canvas, SlicewellManager* manager, SlicewellGameplay* play) {
    SceneObject* hud = UiFactory::AddPanel(canvas, "Gameplay", UiPlacement::Stretch());
    manager->gameplayCanvas = hud;
    manager->txtNumCutNow =
        UiFactory::AddLabel(hud, "TxtNumCut", UiPlacement::At({0.5f, 1}, {0, -330}, {600, 200}), "0", 150);
    manager->txtHighscore = UiFactory::AddLabel(
        hud, "TxtHighscore", UiPlacement::At({0.5f, 1}, {0, -540}, {600, 90}), "BEST: 0", 56);
    engine::Text* prompt = UiFactory::AddLabel(
        hud, "TxtTapToPlay", UiPlacement::At({0.5f, 0}, {0, 330}, {1000, 130}), "SHAKE TO CUT", 90);
    manager->txtTapToPlay = prompt;
    // The prompt serves two owners: the manager changes its words, and the gameplay component
    // holds its object.
    play->objTapToCut = prompt->gameObject();
    play->objTut = UiFactory::AddLabel(hud, "TxtTut", UiPlacement::At({0.5f, 0}, {0, 480}, {1000, 90}),
                                       "One shake or shout, one slice!", 52)
                       ->gameObject();
    play->objTut->SetActive(false);
    // Shares its place with the voice label below; the set-up of a mode turns one on and the other
    // off.
    manager->objShake = UiFactory::AddLabel(hud, "ObjShake", UiPlacement::At({1, 1}, {-40, -360}, {300, 80}),
                                            "SHAKE MODE", 44)
                            ->gameObject();
    manager->objVoice = UiFactory::AddLabel(hud, "ObjVoice", UiPlacement::At({1, 1}, {-40, -360}, {300, 80}),
                                            "VOICE MODE", 44)
                            ->gameObject();
    for (engine::Text* label :
         {manager->txtNumCutNow.get(), manager->txtHighscore.get(), prompt,
          play->objTut->GetComponent<engine::Text>(), manager->objShake->GetComponent<engine::Text>(),
          manager->objVoice->GetComponent<engine::Text>()})
        label->color = kInk;
    manager->objShake->SetActive(false);
    manager->objVoice->SetActive(false);
}

UIChooseMode* BuildModeScreen(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIChooseMode", UiPlacement::Stretch());
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0.1f, 0.08f, 0.06f, 0.85f));
    UiFactory::AddLabel(root, "Title", UiPlacement::Center({0, 380}, {1000, 120}), "HOW WILL YOU CUT?", 80);
    auto* screen = root->AddComponent<UIChooseMode>();
    screen->buttonShake = UiFactory::AddButton(root, "ButtonShake", UiPlacement::Center({0, 130}, {560, 180}),
                                               "SHAKE", {}, Color(0.35f, 0.75f, 0.4f, 1));
    screen->buttonVoice =
        UiFactory::AddButton(root, "ButtonVoice", UiPlacement::Center({0, -110}, {560, 180}), "VOICE", {},
                             Color(0.35f, 0.55f, 0.95f, 1));
    // Left visible here, as UIChooseMode::Start hides it.
    screen->textWarningNoMic =
        UiFactory::AddLabel(root, "TextWarningNoMic", UiPlacement::Center({0, -320}, {1000, 100}),
                            "Allow the microphone to cut by voice", 48);
    // Hidden until SlicewellManager::Start finds no mode set, so a replay goes by without showing
    // it.
    root->SetActive(false);
    // The back button lives outside the screen: it shows while cutting.
    screen->buttonBack =
        UiFactory::AddButton(canvas, "ButtonBack", UiPlacement::At({0, 1}, {40, -360}, {220, 110}), "BACK",
                             {}, Color(0.95f, 0.6f, 0.3f, 1));
    screen->buttonBack->gameObject()->SetActive(false);
    return screen;
}

}  // namespace

void SlicewellSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Comes first because BuildBoard and the chooser refer to sprites by name.
    RegisterSprites(engine);
    // Parts are created and wired between this call and EndActivationBatch.
    // SlicewellManager::Awake already reads the chooser and the preview names, so both must be
    // filled in before the batch ends.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 10.0f, {0.95f, 0.9f, 0.8f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "cut_ngang";
    game->ownProgress = true;

    SceneObject* managerObj = scene.CreateObject("SlicewellManager");
    auto* play = managerObj->AddComponent<SlicewellGameplay>();
    play->soundAll = SceneKit::Sounds(scene, "SoundAll", {"CH_Slice"});
    auto* mic = managerObj->AddComponent<MicrophoneInput>();
    auto* source = managerObj->AddComponent<engine::AudioSource>();
    // The source belongs to the microphone input and must not start playing by itself.
    source->playOnAwake = false;
    mic->audioSource = source;
    play->micInput = mic;
    auto* manager = managerObj->AddComponent<SlicewellManager>();
    manager->game = game;
    manager->gameplay = play;
    // One loop fills both lists, so an index means the same radish in each. The chooser's onApply
    // relies on this when it passes its index on to ShowRadish. The lists must be full before
    // ThemeChooser is given the previews.
    for (const char* look : kLooks) {
        manager->spriteRadishs.push_back(std::string("CH_Radish_") + look);
        manager->previewRadishs.push_back(std::string("CH_RadishLook_") + look);
    }
    BuildBoard(scene, manager, play);
    BuildHud(canvas, manager, play);
    manager->uIChooseMode = BuildModeScreen(canvas);
    manager->uIChooseSkinCut =
        ChallengeSceneKit::ThemeChooser<UIChooseSkinCut>(canvas, manager->previewRadishs);
    game->uIGameWin = Pelican::BuildUIGameWin(canvas);
    engine.EndActivationBatch();
}

}  // namespace Challenge::Slicewell
