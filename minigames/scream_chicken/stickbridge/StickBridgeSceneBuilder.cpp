/*
 * Builds the bridge game's scene in code. Build registers sprites, then creates the camera, the
 * manager, the sound players, the chicken, the die line and the endless manager, and after them
 * the canvas with its screens; the helpers above it make these parts and return the component that
 * ties each one together. Those components are stored in the manager's public fields, through
 * which they are connected to the running game. The screens made here start hidden, and canvas
 * order matters: the input area comes first, so the later panels lie over it.
 */
#include "minigames/scream_chicken/stickbridge/StickBridgeSceneBuilder.h"

#include <string>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/sound/SBridge_SoundController.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/BlindBagTable.h"
#include "minigames/scream_chicken/common/MiniShop.h"
#include "minigames/scream_chicken/common/MiniShopBuilder.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/stickbridge/PlatformPrefab.h"
#include "minigames/scream_chicken/stickbridge/SBridge_CameraFollow.h"
#include "minigames/scream_chicken/stickbridge/SBridge_DieLine.h"
#include "minigames/scream_chicken/stickbridge/SBridge_EndlessManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_InputHandler.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Player.h"
#include "minigames/scream_chicken/stickbridge/SBridge_PlayerAnimation.h"
#include "minigames/scream_chicken/stickbridge/SBridge_PlayerDancer.h"
#include "minigames/scream_chicken/stickbridge/UiChooseControl.h"
#include "minigames/scream_chicken/stickbridge/UiChooseInstrument.h"
#include "minigames/scream_chicken/stickbridge/UiEndlessEndgame.h"
#include "minigames/scream_chicken/stickbridge/UiIngame.h"
#include "minigames/scream_chicken/stickbridge/UiRevive.h"

namespace Quillo::Minigame::StickBridge {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kInk = {0.15f, 0.12f, 0.25f, 1};
const Color kDim = {0.08f, 0.06f, 0.16f, 0.95f};
const Color kBlue = {0.3f, 0.55f, 0.95f, 1};
const Color kGreen = {0.35f, 0.75f, 0.4f, 1};
const Color kOrange = {0.95f, 0.6f, 0.25f, 1};
const Color kGrey = {0.55f, 0.55f, 0.62f, 1};
constexpr int kNotesPerInstrument = 8;
// These names are part of the clip names, so changing one changes which sounds are loaded;
// BuildNotePlayer also relies on their order.
const char* kInstrumentNames[] = {"Piano", "Guitar", "Bass", "Flute", "Harp"};

// Builds the clip names by pattern: Piano gives SBridge_Piano_Note0 up to SBridge_Piano_Note7. A
// clip's index in the list is its note number, so the loop order must stay ascending.
std::vector<engine::AudioClipRef> Notes(engine::Engine& engine, const char* instrument) {
    std::vector<engine::AudioClipRef> clips;
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(engine);
    for (int i = 0; i < kNotesPerInstrument; ++i)
        clips.push_back(library.Get(
            std::string("SBridge_").append(instrument).append("_Note").append(std::to_string(i))));
    return clips;
}

SBridge_SoundController* BuildNotePlayer(engine::Scene& scene) {
    auto* notes = scene.CreateObject("InstrumentSound")->AddComponent<SBridge_SoundController>();
    engine::Engine& e = scene.engine();
    notes->arrPianoNote = Notes(e, kInstrumentNames[0]);
    notes->arrGuitarNote = Notes(e, kInstrumentNames[1]);
    notes->arrBassNote = Notes(e, kInstrumentNames[2]);
    notes->arrFluteNote = Notes(e, kInstrumentNames[3]);
    notes->arrHarpNote = Notes(e, kInstrumentNames[4]);
    return notes;
}

// The scream-chicken effect player: the chicken's death and tap sounds by the worn skin, the click through
// the core.
HoriEndless::SoundController* BuildEffects(engine::Scene& scene) {
    auto* sounds = scene.CreateObject("SoundController")->AddComponent<HoriEndless::SoundController>();
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(scene.engine());
    // PRYNN has to stay the last skin in the enum, or later skins get no sounds. The lists are
    // filled in enum order, so a skin's value is also its index in chickenDie and chickenTap.
    for (int i = 0; i <= static_cast<int>(HoriEndless::TypeSkin::PRYNN); ++i) {
        std::string skin(HoriEndless::ToString(static_cast<HoriEndless::TypeSkin>(i)));
        sounds->chickenDie.push_back(library.Get("SC_Die_" + skin));
        // Two scream clips per skin, kept as one entry so that both lists stay the same length.
        sounds->chickenTap.push_back(
            {library.Get("SC_Scream_" + skin + "_1"), library.Get("SC_Scream_" + skin + "_2")});
    }
    return sounds;
}

// The root object carries the logic, collider and microphone, while the picture hangs on a child,
// so the root's position can mean the feet. SBridge_Player gets these parts through the fields set
// here, so a new part has to be wired as well as added.
SBridge_Player* BuildChicken(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("Chicken");
    auto* player = obj->AddComponent<SBridge_Player>();
    SceneObject* visual = obj->CreateChild("Visual");
    visual->transform()->setLocalPosition({0, 0.4f, 0});
    visual->transform()->setLocalScale({0.8f, 0.8f, 1});
    auto* sprite = visual->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::SpriteLibrary::Load("chicken_skin_ORIGINAL");
    sprite->sortingOrder = 8;
    auto* changer = obj->AddComponent<HoriEndless::PlayerSkinChanger>();
    changer->dataSkin = &HubTables::ChickenSkins();
    changer->UseBodyForAll(visual, false);
    changer->skeletonMecanim = visual;
    player->skinChanger = changer;
    auto* capsule = obj->AddComponent<engine::CapsuleCollider2D>();
    // With the offset below, the capsule covers y from 0 to 0.8 and x from -0.3 to 0.3. Initialize
    // reads the 0.6 width for the landing judgement, so changing it also changes how landings are
    // judged.
    capsule->setSize({0.6f, 0.8f});
    capsule->setOffset({0, 0.4f});
    player->collider2D = capsule;
    player->animation = obj->AddComponent<SBridge_PlayerAnimation>();
    auto* dancer = obj->AddComponent<SBridge_PlayerDancer>();
    SceneObject* checker = obj->CreateChild("BridgeChecker");
    // Starts 0.1 above the feet; with the dancer's default reach of 0.5 the search ends 0.4 below
    // them.
    checker->transform()->setLocalPosition({0, 0.1f, 0});
    dancer->bridgeChecker = checker;
    player->dancer = dancer;
    auto* mic = obj->AddComponent<MicrophoneInput>();
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    mic->audioSource = source;
    player->microphoneInput = mic;
    return player;
}

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size, Color color = Color::white()) {
    engine::Text* label = UiFactory::AddLabel(parent, name, at, text, size);
    label->color = color;
    return label;
}

// Base for the full-screen menus. The dim image is added first, so everything a caller adds
// afterwards is drawn over it.
SceneObject* Screen(SceneObject* canvas, const std::string& name) {
    SceneObject* root = UiFactory::AddPanel(canvas, name, UiPlacement::Stretch());
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    return root;
}

// Makes the bar shown during play, with hint, volume meter, recording sign and back button. It has
// no dim background, unlike the menus built on Screen, so the game stays visible behind it.
UiIngame* BuildIngame(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UiIngame", UiPlacement::Stretch());
    auto* bar = root->AddComponent<UiIngame>();
    // Voice text first, tap text second: the player passes 0 or 1 to ToggleInstruction by mode.
    bar->arrTxtTut = {"Hold the screen and shout to grow the bridge",
                      "Hold to grow the bridge, let go to drop it"};
    SceneObject* instruction =
        UiFactory::AddPanel(root, "Instruction", UiPlacement::At({0.5f, 0}, {0, 330}, {1000, 120}));
    // With raycasts off, a press on the hint's background passes through to the input area, which
    // covers the whole canvas.
    UiFactory::AddImage(instruction, "Background", UiPlacement::Stretch(), Color(0.1f, 0.08f, 0.2f, 0.6f))
        ->raycastTarget = false;
    bar->txtTut = Label(instruction, "TxtTut", UiPlacement::Stretch(10), bar->arrTxtTut[1], 42);
    bar->instruction = instruction;
    SceneObject* voice =
        UiFactory::AddPanel(root, "VoiceBar", UiPlacement::At({0.5f, 0}, {0, 170}, {720, 70}));
    UiFactory::AddImage(voice, "Background", UiPlacement::Stretch(), Color(0.1f, 0.08f, 0.2f, 0.7f))
        ->raycastTarget = false;
    engine::Image* fill = UiFactory::AddImage(voice, "ImgVoiceFill", UiPlacement::Stretch(8), kGreen);
    // A filled image shows its level through the fill amount, so the meter can rise with the
    // volume without being resized. It starts empty, as EnterStatic also leaves it at the start of
    // each turn.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->setFillAmount(0.0f);
    fill->raycastTarget = false;
    bar->imgVoiceFill = fill;
    bar->voiceBar = voice;
    bar->recordingObject = Label(root, "RecordingObject", UiPlacement::At({0.5f, 0}, {0, 250}, {400, 70}),
                                 "RECORDING", 48, Color(1.0f, 0.35f, 0.35f, 1))
                               ->gameObject();
    // Hidden until OnVoiceDown; OnVoiceUp hides it again.
    bar->recordingObject->SetActive(false);
    // Button handlers here and in the other screens capture a Ref and test it on click, so a click
    // after the component is gone does nothing.
    engine::Ref<UiIngame> self = bar;
    bar->btnBack = UiFactory::AddButton(
        root, "BtnBack", UiPlacement::At({0, 1}, {150, -170}, {240, 110}), "BACK",
        [self] {
            if (self) self->OnClickBtnBack();
        },
        kOrange);
    root->SetActive(false);
    return bar;
}

// Makes the menu for tap, voice and endless play, with the mini shop built in. The buttons only
// forward to UiChooseControl, so what a mode does is decided there and this layout can change on
// its own.
UiChooseControl* BuildModeChooser(SceneObject* canvas) {
    SceneObject* root = Screen(canvas, "UiChooseControl");
    auto* chooser = root->AddComponent<UiChooseControl>();
    Label(root, "Title", UiPlacement::Center({0, 610}, {1000, 120}), "STICK BRIDGES", 88);
    Label(root, "Subtitle", UiPlacement::Center({0, 520}, {1000, 70}),
          "Grow a bridge of notes to the next platform", 44);
    chooser->miniShop = HoriEndless::MiniShopBuilder::Build(root, nullptr, 210.0f);
    engine::Ref<UiChooseControl> self = chooser;
    chooser->btnTap = UiFactory::AddButton(
        root, "BtnTap", UiPlacement::Center({0, -140}, {600, 150}), "TAP",
        [self] {
            if (self) self->OnClickBtnTap();
        },
        kGreen);
    chooser->btnVoice = UiFactory::AddButton(
        root, "BtnVoice", UiPlacement::Center({0, -310}, {600, 150}), "VOICE",
        [self] {
            if (self) self->OnClickBtnVoice();
        },
        kBlue);
    chooser->btnEndless = UiFactory::AddButton(
        root, "BtnEndless", UiPlacement::Center({0, -480}, {600, 150}), "ENDLESS",
        [self] {
            if (self) self->OnClickBtnEndless();
        },
        kOrange);
    chooser->objWarning = Label(root, "ObjWarning", UiPlacement::Center({0, -590}, {1000, 70}),
                                "Allow the microphone to play by voice", 46, Color(1.0f, 0.6f, 0.5f, 1))
                              ->gameObject();
    chooser->objWarning->SetActive(false);
    UiFactory::AddButton(
        root, "BtnHome", UiPlacement::Center({0, -690}, {360, 120}), "HOME",
        [self] {
            if (self) self->OnClickBtnHome();
        },
        kGrey);
    root->SetActive(false);
    return chooser;
}

UiChooseInstrument* BuildInstrumentChooser(SceneObject* canvas) {
    SceneObject* root = Screen(canvas, "UiChooseInstrument");
    auto* chooser = root->AddComponent<UiChooseInstrument>();
    // Offers each instrument value from 0 to kInstrumentCount - 1, so the enum must have no gaps
    // in that range.
    for (int i = 0; i < kInstrumentCount; ++i)
        chooser->poolInstruments.push_back(static_cast<TypeInstrument>(i));
    Label(root, "Title", UiPlacement::Center({0, 480}, {1000, 120}), "PICK AN INSTRUMENT", 80);
    engine::Ref<UiChooseInstrument> self = chooser;
    for (int slot = 0; slot < 3; ++slot) {
        ItemChooseInstrument& item = chooser->arrItems[static_cast<size_t>(slot)];
        SceneObject* obj = UiFactory::AddPanel(root, std::string("Slot").append(std::to_string(slot)),
                                               UiPlacement::Center({0, 130}, {300, 400}));
        item.root = obj;
        // The handler keeps the slot number, not an instrument, and reads typeInstrument at click
        // time. A slot that is given another instrument later therefore needs no new button.
        int at = slot;
        item.btnChoose = UiFactory::AddButton(
            obj, "BtnChoose", UiPlacement::Stretch(), "",
            [self, at] {
                if (self) self->OnClickBtnChoose(self->arrItems[static_cast<size_t>(at)].typeInstrument);
            },
            Color(0.96f, 0.93f, 0.85f, 1));
        item.imgIcon = UiFactory::AddImage(obj, "ImgIcon", UiPlacement::Center({0, 40}, {190, 190}), "");
        item.imgIcon->raycastTarget = false;
        item.txtName = Label(obj, "TxtName", UiPlacement::Center({0, -130}, {280, 80}), "PIANO", 48, kInk);
        engine::Image* video = UiFactory::AddImage(
            obj, "IconVideo", UiPlacement::At({1, 1}, {-50, -40}, {100, 80}), "icon_video");
        video->raycastTarget = false;
        item.iconVideo = video->gameObject();
        // Only the third slot carries the trial label. The label is 70 high at y 240, so it spans
        // 205 to 275 and sits just above the 400-high card, whose top is at 200.
        if (slot == 2)
            Label(obj, "TxtTrial", UiPlacement::Center({0, 240}, {300, 70}), "TRY FREE", 44,
                  Color(1, 0.9f, 0.4f, 1));
    }
    Label(root, "TxtClosePlays", UiPlacement::Center({0, -240}, {700, 80}), "CLOSE TO PLAY", 44);
    chooser->iconCurrent =
        UiFactory::AddImage(root, "IconCurrent", UiPlacement::Center({-90, -360}, {130, 130}), "");
    chooser->txtCurrent = Label(root, "TxtCurrent", UiPlacement::Center({110, -360}, {260, 80}), "PIANO", 48);
    chooser->btnClose = UiFactory::AddButton(
        root, "BtnClose", UiPlacement::Center({0, -560}, {360, 130}), "CLOSE",
        [self] {
            if (self) self->OnClickBtnClose();
        },
        kGrey);
    root->SetActive(false);
    return chooser;
}

UiRevive* BuildRevive(SceneObject* canvas) {
    SceneObject* root = Screen(canvas, "UiRevive");
    auto* popup = root->AddComponent<UiRevive>();
    Label(root, "Title", UiPlacement::Center({0, 450}, {1000, 130}), "KEEP GOING?", 90);
    // Added before the countdown fill and 20 units wider, so a 10-unit rim stays visible around
    // it.
    UiFactory::AddImage(root, "Ring", UiPlacement::Center({0, 180}, {300, 300}), Color(0.2f, 0.18f, 0.3f, 1))
        ->raycastTarget = false;
    engine::Image* fill =
        UiFactory::AddImage(root, "ImgCountdownFill", UiPlacement::Center({0, 180}, {280, 280}), kOrange);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Radial360;
    fill->raycastTarget = false;
    popup->imgCountdownFill = fill;
    popup->txtCountdownTime =
        Label(root, "TxtCountdownTime", UiPlacement::Center({0, 180}, {240, 200}), "5", 130);
    engine::Ref<UiRevive> self = popup;
    popup->btnRevive = UiFactory::AddButton(
        root, "BtnRevive", UiPlacement::Center({0, -140}, {560, 170}), "REVIVE",
        [self] {
            if (self) self->OnClickBtnRevive();
        },
        kGreen);
    // A child of the button, so it moves and hides with it; imgVideo lets the popup also switch it
    // alone.
    engine::Image* video = UiFactory::AddImage(popup->btnRevive->gameObject(), "ImgVideo",
                                               UiPlacement::At({1, 1}, {-50, -40}, {100, 80}), "icon_video");
    video->raycastTarget = false;
    popup->imgVideo = video->gameObject();
    popup->btnNoThanks = UiFactory::AddButton(
        root, "BtnNoThanks", UiPlacement::Center({0, -360}, {420, 120}), "NO THANKS",
        [self] {
            if (self) self->OnClickBtnNoThanks();
        },
        kGrey);
    root->SetActive(false);
    return popup;
}

// Takes the endless manager as an argument, so Build has to create that one before the canvas
// screens.
UiEndlessEndgame* BuildEndlessEnd(SceneObject* canvas, SBridge_EndlessManager* endless) {
    SceneObject* root = Screen(canvas, "UiEndlessEndgame");
    auto* screen = root->AddComponent<UiEndlessEndgame>();
    screen->endlessManager = endless;
    // Added before the texts and buttons so that the confetti stays behind them, and grouped under
    // one panel so a single switch shows or hides all of it.
    SceneObject* confetti = UiFactory::AddPanel(root, "ObjConfetti", UiPlacement::Stretch());
    const Color bits[] = {
        {0.95f, 0.3f, 0.4f, 1}, {0.3f, 0.8f, 0.45f, 1}, {0.95f, 0.85f, 0.25f, 1}, {0.35f, 0.6f, 1, 1}};
    // Lays 16 pieces from x -450 to 450 in steps of 60. The product with 37 scatters the heights
    // without random numbers: piece 5 gives 185 % 160 = 25, so y is 675. Colours repeat after four
    // pieces.
    for (int i = 0; i < 16; ++i) {
        float x = -450.0f + 60.0f * static_cast<float>(i);
        float y = 700.0f - static_cast<float>((i * 37) % 160);
        UiFactory::AddImage(confetti, std::string("Bit").append(std::to_string(i)),
                            UiPlacement::Center({x, y}, {34, 50}), bits[i % 4])
            ->raycastTarget = false;
    }
    screen->objectConfetti = confetti;
    Label(root, "Title", UiPlacement::Center({0, 500}, {1000, 130}), "RUN OVER", 96);
    screen->objectNewBest = Label(root, "ObjNewBest", UiPlacement::Center({0, 380}, {800, 100}), "NEW BEST!",
                                  72, Color(1, 0.85f, 0.3f, 1))
                                ->gameObject();
    Label(root, "LblScore", UiPlacement::Center({-200, 230}, {360, 80}), "SCORE", 50);
    screen->txtYourScore =
        Label(root, "TxtYourScore", UiPlacement::Center({-200, 120}, {360, 140}), "0", 110);
    Label(root, "LblBest", UiPlacement::Center({200, 230}, {360, 80}), "BEST", 50);
    screen->txtBestScore = Label(root, "TxtBestScore", UiPlacement::Center({200, 120}, {360, 140}), "0", 110);
    engine::Ref<UiEndlessEndgame> self = screen;
    screen->btnReplay = UiFactory::AddButton(
        root, "BtnReplay", UiPlacement::Center({0, -40}, {520, 160}), "REPLAY",
        [self] {
            if (self) self->OnClickBtnReplay();
        },
        kGreen);
    screen->btnHome = UiFactory::AddButton(
        // Just above the bottom ad area, where the medium rectangle shows.
        root, "BtnHome", UiPlacement::Center({0, -230}, {400, 130}), "HOME",
        [self] {
            if (self) self->OnClickBtnHome();
        },
        kGrey);
    root->SetActive(false);
    return screen;
}

}  // namespace

void StickBridgeSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Sprites are registered before any object is made, so builders and components can refer to
    // them by name.
    PlatformPrefab::RegisterSprites();
    D_InstrumentInfo::RegisterSprites(engine);
    HoriEndless::MiniShopBuilder::RegisterSprites(engine);
    // Everything up to EndActivationBatch is created as one batch, and by its end the fields below
    // are wired. The two calls must stay paired, so don't return early in between.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("StickBridgeCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({3.5f, kCameraY, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = kOrthoSize;
    camera->backgroundColor = {0.62f, 0.84f, 0.98f, 1};
    auto* follow = cam->AddComponent<SBridge_CameraFollow>();

    auto* m = scene.CreateObject("StickBridgeManager")->AddComponent<SBridge_LevelManager>();
    m->dataLevel = D_MapStickBridges::Default();
    m->dataInstrument = D_InstrumentInfo::Default();
    m->cameraFollow = follow;
    // The note player is separate from the effect player below: a caught item changes its
    // instrument, while death and tap sounds go through PlayEffect.
    m->instrumentSound = BuildNotePlayer(scene);
    m->soundController = BuildEffects(scene);
    m->player = BuildChicken(scene);
    SceneObject* die = scene.CreateObject("DieLine");
    // Four units below height 0. The player compares its own y with the manager's DieLineY, so x
    // plays no part in that check.
    die->transform()->setPosition({0, -4.0f, 0});
    m->dieLine = die->AddComponent<SBridge_DieLine>();
    SceneObject* endlessObj = scene.CreateObject("EndlessManager");
    auto* endless = endlessObj->AddComponent<SBridge_EndlessManager>();
    endless->arrPrefabs = {1.8f, 1.2f, 0.8f};
    m->endlessManager = endless;

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "StickBridgeCanvas");
    // Fully transparent, yet it catches presses over the full screen. Being the first child, it
    // gets only the presses that no later panel or button takes.
    engine::Image* area = UiFactory::AddImage(canvas, "InputArea", UiPlacement::Stretch(), Color(0, 0, 0, 0));
    m->player->inputHandler = area->gameObject()->AddComponent<SBridge_InputHandler>();
    // Level, microphone, voice and score texts share this panel, so the manager can switch them
    // together through objCanvasOverlay.
    SceneObject* overlay = UiFactory::AddPanel(canvas, "Overlay", UiPlacement::Stretch());
    m->objCanvasOverlay = overlay;
    m->txtLevel =
        Label(overlay, "TxtLevel", UiPlacement::At({0.5f, 1}, {0, -300}, {600, 120}), "LEVEL 1", 84, kInk);
    m->txtLevel->gameObject()->SetActive(false);
    m->noMicroDetected = Label(overlay, "NoMicroDetected", UiPlacement::At({0.5f, 1}, {0, -420}, {1000, 80}),
                               "No microphone found", 48, Color(0.85f, 0.2f, 0.2f, 1))
                             ->gameObject();
    m->noMicroDetected->SetActive(false);
    // GrowByVoice writes the raw volume and the growth factor here, shown as 0.10 + 0.38 for a
    // volume of 0.1.
    m->player->txtVoice =
        Label(overlay, "TxtVoice", UiPlacement::At({1, 1}, {-170, -170}, {300, 70}), "", 36, kInk);
    SceneObject* score =
        UiFactory::AddPanel(overlay, "ObjectScore", UiPlacement::At({0.5f, 1}, {0, -380}, {700, 300}));
    endless->txtScore = Label(score, "TxtScore", UiPlacement::Center({0, 40}, {500, 200}), "0", 170, kInk);
    Label(score, "LblBest", UiPlacement::Center({-60, -100}, {200, 70}), "BEST", 48, kInk);
    endless->txtBest = Label(score, "TxtBest", UiPlacement::Center({90, -100}, {200, 70}), "0", 48, kInk);
    endless->objectScore = score;
    // The score and best value belong to the endless manager, so the panel starts hidden for level
    // play.
    score->SetActive(false);
    // Later siblings are drawn on top, so the order from here puts the menus over the play bar and
    // the win and lose screens over both.
    m->uiIngame = BuildIngame(canvas);
    m->uiChooseControl = BuildModeChooser(canvas);
    m->uiChooseInstrument = BuildInstrumentChooser(canvas);
    m->uiRevive = BuildRevive(canvas);
    m->uiEndlessEndgame = BuildEndlessEnd(canvas, endless);
    m->uiWin = Pelican::BuildUIGameWin(canvas);
    m->uiLose = Pelican::BuildUILoseNormal(canvas);
    // Without a GameManager the scene still builds; with one, the minigame is recorded before the
    // batch ends, so objects that start then can already read it.
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        gm->CurrentMinigamePlaying = LEVEL_NAME::LVL_SCREAM_CHICKEN;
    engine.EndActivationBatch();
}

}  // namespace Quillo::Minigame::StickBridge
