/*
 * Assembles a whole make-up scene in code: camera, background, sound, saved data, the manager and
 * a canvas of screens. Build does the work for both scenes, and its argument decides which levels
 * are registered. Each helper creates one part, fills in its component's fields and returns it,
 * and Build hands the result to the manager or to UIControllerMakeUp, through which the screens
 * are reached later. Order matters in places: sprites are registered before they are looked up,
 * levels before the list that counts them, and the photo screen before the flash that is attached
 * to it.
 */
#include "minigames/makeup/makeup/MakeUpSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/utilities/tutorial/UITut.h"
#include "core/utilities/tutorial/typeWriterUI.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/AnimalCellViewCustom.h"
#include "hub/chooser/ScrollerControllerCustom.h"
#include "minigames/makeup/makeup/ItemChoose.h"
#include "minigames/makeup/makeup/MakeUpLevels.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/PhotoFeedBuilder.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIConversation.h"
#include "minigames/makeup/makeup/UIGameplay.h"
#include "minigames/makeup/makeup/UIInGame.h"
#include "minigames/makeup/makeup/UILevelMakeUp.h"
#include "minigames/makeup/makeup/UIUpgrade.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kPink{0.96f, 0.45f, 0.65f, 1.0f};
const Color kGreen{0.3f, 0.75f, 0.4f, 1.0f};
const Color kBlue{0.3f, 0.55f, 0.95f, 1.0f};
// Slightly see-through, shared by the option bar, the conversation box and the tutorial box. The
// upgrade panel takes the same colour but forces alpha to 1.
const Color kPanel{0.18f, 0.12f, 0.24f, 0.92f};

// A screen of the make-up canvas: a full panel holding its component, hidden until shown.
template <typename T>
T* Screen(SceneObject* canvas, const std::string& name) {
    SceneObject* root = UiFactory::AddPanel(canvas, name);
    auto* screen = root->AddComponent<T>();
    // Switched off after the component is added. Callers go on adding children and setting fields
    // while the root is inactive.
    root->SetActive(false);
    return screen;
}

engine::Camera* BuildCamera(engine::Scene& scene) {
    SceneObject* cam = scene.CreateObject("MakeUpCamera");
    cam->setTag("MainCamera");
    // The background in Build sits at the same height, -1.8, so the picture stays centred in the
    // view. Move both together.
    cam->transform()->setPosition({0.0f, -1.8f, -10.0f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10.0f;
    camera->backgroundColor = Color(0.98f, 0.9f, 0.94f, 1.0f);
    return camera;
}

SoundManager* BuildSound(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    SceneObject* obj = scene.CreateObject("MakeUpSound");
    auto* sound = obj->AddComponent<SoundManager>();
    // Every call adds one more AudioSource to the same object, silent until played, so music,
    // effects and footsteps can sound at the same time and be stopped separately.
    auto source = [obj](bool loop) {
        auto* s = obj->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        return s;
    };
    // Music and footsteps loop until something stops them; the effects source plays a clip through
    // once.
    sound->bgMusic = source(true);
    sound->fxSound = source(false);
    sound->fxSoundFootStep = source(true);
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    // Each clip is stored under the same name it has in the clip library. A new effect that is to
    // be found by name in soundData has to be added to this list.
    for (const char* name :
         {"AudioClickBtn", "AudioReward",   "AudioBatNap",      "AudioBoiKem",    "AudioClean",
          "AudioCaoRau",   "AudioBoiMask",  "AudioSonMoi",      "AudioChaiToc",   "AudioScar",
          "AudioMayRung",  "AudioGiuaMong", "AudioDangRang",    "AudioDanhPhan",  "AudioDanhMi",
          "AudioDanhMa",   "AudioMascara",  "AudioMatNuoc",     "AudioNhoGiot",   "AudioPhoneCam",
          "AudioMoney",    "AudioCutMong",  "AudioXoaMask",     "AudioKeoCut",    "AudioHut",
          "AudioFire",     "AudioBotBia",   "AudioShowerTien",  "AudioCoToc",     "AudioSit",
          "AudioSit1",     "AudioSit2",     "AudioPencil",      "AudioAmThuGian", "AudioNguay",
          "AudioKeoLuoi",  "AudioNhoMat",   "AudioChocKim",     "AudioPhut",      "AudioNanMun1",
          "AudioNanMun2",  "AudioMoNap",    "AudioRachMoi",     "AudioZipBee",    "AudioTiemPush",
          "AudioTiemPull", "AudioOpenEye",  "AudioLighterOpen", "AudioBrushTeeth"})
        sound->soundData.clips[name] = clips.Get(name);
    sound->soundData.AudioBgs = {clips.Get("MakeUpMusic")};
    sound->soundData.AudioWorm = clips.Get("AudioWorm");
    sound->soundData.audioMainFirst = {clips.Get("AudioMainFirst0"), clips.Get("AudioMainFirst1"),
                                       clips.Get("AudioMainFirst2")};
    sound->soundData.audioMainSencond = clips.Get("AudioMainSecond");
    return sound;
}

DataTextureMakeUp BuildVoices(engine::Engine& engine) {
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    DataTextureMakeUp data;
    // Clip names are a fixed prefix plus the voice tag, so BOY gets "UhOhBoy", "HappyABoy" and so
    // on. A further voice needs an entry here and a full set of clips named the same way.
    for (auto [voice, tag] :
         {std::pair{TypeSex::BOY, "Boy"}, std::pair{TypeSex::GIRL, "Girl"}, std::pair{TypeSex::TOM, "Tom"}}) {
        std::string t(tag);
        data.AudioUhOh[voice] = clips.Get("UhOh" + t);
        data.AudioOuch[voice] = {clips.Get("Ouch" + t)};
        data.AudioHappy1[voice] = {clips.Get("HappyA" + t), clips.Get("HappyB" + t)};
        data.AudioHappy2[voice] = {clips.Get("HappyC" + t)};
        // The praise clips are in the same order as the pictures in spriteCamThan below (wow,
        // cute, love), so one index means the same word in both. Change the two lists together.
        data.AudioCamThan[voice] = {clips.Get("Wow" + t), clips.Get("Cute" + t), clips.Get("Love" + t)};
    }
    data.spriteCamThan = {"MakeUp_Praise_Wow", "MakeUp_Praise_Cute", "MakeUp_Praise_Love"};
    return data;
}

// The level list: rows of two pages.
UILevelMakeUp* BuildLevelList(SceneObject* canvas, int pages) {
    auto* screen = Screen<UILevelMakeUp>(canvas, "UILevelMakeUp");
    SceneObject* root = screen->gameObject();
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), Color(0.99f, 0.86f, 0.92f, 1.0f));
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {900, 120}),
                        "CHOOSE A CUSTOMER", 64)
        ->raycastTarget = false;
    // The last argument, 620, equals the height of the rows built below. Change both together, or
    // rows will overlap or leave gaps.
    auto* controller = Pelican::ScrollerControllerCustom::Build(root, 420, 0, 620.0f);
    // Counts pages, not rows: one page per level, and each row holds two of them.
    controller->SetPageCount(pages);
    engine::Engine* e = &canvas->engine();
    // The list keeps this factory and calls it after this function has returned, so it captures
    // the engine pointer by value and nothing that lives on this stack.
    controller->animalCellViewTemplate = [e](engine::Transform* parent) -> engine::RecyclingListCell* {
        SceneObject* row = e->CreateObject("LevelRow", parent);
        UiFactory::Place(row, UiPlacement::At({0.5f, 1.0f}, {0, 0}, {1000, 620}));
        auto* cell = row->AddComponent<Pelican::AnimalCellViewCustom>();
        // Pages are 440 wide and centred at -250 and 250, so they span -470 to -30 and 30 to 470.
        // That leaves a gap of 60 between them and fits the row's width of 1000.
        for (int side = 0; side < 2; ++side) {
            SceneObject* page =
                UiFactory::AddPanel(row, side == 0 ? "PageLeft" : "PageRight",
                                    UiPlacement::Center({side == 0 ? -250.0f : 250.0f, 0.0f}, {440, 600}));
            UiFactory::AddImage(page, "Frame", UiPlacement::Stretch(), Color(1, 1, 1, 0.9f))->raycastTarget =
                false;
            auto* item = page->AddComponent<ItemLevelMakeUp>();
            item->imgLvl = UiFactory::AddImage(page, "Icon", UiPlacement::Center({0, 40}, {360, 420}), "");
            item->imgLvl->raycastTarget = false;
            item->txtLvl =
                UiFactory::AddLabel(page, "TxtLevel", UiPlacement::Center({0, -240}, {400, 80}), "", 48);
            item->txtLvl->color = Color(0.3f, 0.1f, 0.3f, 1);
            // The lock is kept as an object rather than an image, so switching it off also hides
            // the "VIDEO" label parented to it below.
            item->objLock =
                UiFactory::AddImage(page, "Lock", UiPlacement::Center({0, 40}, {160, 160}), "MakeUp_Lock")
                    ->gameObject();
            UiFactory::AddLabel(item->objLock.get(), "Video", UiPlacement::Stretch(), "VIDEO", 36)
                ->raycastTarget = false;
            // Fully transparent and stretched over the page, so the whole page acts as the button.
            // It is added last to lie above the icon, the label and the lock.
            item->btnAll =
                UiFactory::AddButton(page, "BtnAll", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0.0f));
            // The left page must be itemLevel1 and the right one itemLevel2, since the cell tells
            // its two pages apart by these fields.
            if (side == 0)
                cell->itemLevel1 = item;
            else
                cell->itemLevel2 = item;
        }
        return cell;
    };
    return screen;
}

UIGameplay* BuildGameplay(SceneObject* canvas) {
    auto* screen = Screen<UIGameplay>(canvas, "UIGameplay");
    SceneObject* root = screen->gameObject();
    // A dim sheet over the whole screen, created before the back button and the option bar so that
    // it lies beneath them. It starts hidden.
    screen->objMask =
        UiFactory::AddImage(root, "Mask", UiPlacement::Stretch(), Color(0, 0, 0, 0.3f))->gameObject();
    screen->objMask->SetActive(false);
    screen->btnBack = UiFactory::AddButton(root, "BtnBack", UiPlacement::At({0, 1}, {110, -110}, {160, 130}),
                                           "BACK", {}, kBlue);
    SceneObject* choose =
        UiFactory::AddImage(root, "UIChoose", UiPlacement::At({0.5f, 0.0f}, {0, 200}, {1040, 380}), kPanel)
            ->gameObject();
    screen->UIChoose = choose;
    // One slot for each of the up to three colours a colour step can offer. Centres fall at -360,
    // -100 and 160; the last slot, 220 wide, ends at 270, just short of the NEXT button, which
    // starts at 280.
    for (int k = 0; k < 3; ++k) {
        std::string name("Option_");
        name.append(std::to_string(k));
        SceneObject* item = UiFactory::AddPanel(
            choose, name, UiPlacement::Center({-360.0f + 260.0f * static_cast<float>(k), 30}, {220, 220}));
        auto* option = item->AddComponent<ItemChoose>();
        option->btnChoose =
            UiFactory::AddButton(item, "BtnChoose", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0.95f));
        // The icon is a child of the button and ignores raycasts, so a tap on the picture still
        // presses the button under it.
        option->imgIcon = UiFactory::AddImage(option->btnChoose->gameObject(), "Icon",
                                              UiPlacement::Center({0, 0}, {120, 120}), "");
        option->imgIcon->raycastTarget = false;
        option->objVideo =
            UiFactory::AddImage(item, "Video", UiPlacement::At({1, 1}, {-40, -40}, {80, 60}), "MakeUp_Video")
                ->gameObject();
        option->objVideo->SetActive(false);
        // Slots are appended from left to right, so an item's position in itemChooses is also its
        // place in the bar.
        screen->itemChooses.emplace_back(option);
    }
    screen->btnNext = UiFactory::AddButton(choose, "BtnNext", UiPlacement::Center({390, 30}, {220, 150}),
                                           "NEXT", {}, kGreen);
    // The bar hides separately from the screen, so the back button can be on view during steps
    // that offer no options.
    choose->SetActive(false);
    return screen;
}

UIConversation* BuildConversation(SceneObject* canvas) {
    auto* screen = Screen<UIConversation>(canvas, "UIConversation");
    SceneObject* root = screen->gameObject();
    // An invisible button over the whole screen, so the player can tap nearly anywhere to go on.
    // It is made before the box, and the box ignores raycasts to let taps through to it.
    screen->btnFakeNext =
        UiFactory::AddButton(root, "BtnFakeNext", UiPlacement::Stretch(), "", {}, Color(0, 0, 0, 0.0f));
    SceneObject* box =
        UiFactory::AddImage(root, "Box", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {1000, 420}), kPanel)
            ->gameObject();
    box->GetComponent<engine::Image>()->raycastTarget = false;
    screen->textName =
        UiFactory::AddLabel(box, "Name", UiPlacement::At({0.5f, 1.0f}, {0, -50}, {900, 80}), "", 54);
    // One writer for each of the three lines a LevelRecipe holds. All three labels share the same
    // place in the box, so they start inactive and just one should be active at a time.
    for (int n = 0; n < 3; ++n) {
        std::string name("Line_");
        name.append(std::to_string(n));
        engine::Text* label =
            UiFactory::AddLabel(box, name, UiPlacement::Center({0, -30}, {920, 240}), "", 46);
        auto* writer = label->gameObject()->AddComponent<typeWriterUI>();
        writer->_text = label;
        writer->timeBtwChars = 0.03f;
        label->gameObject()->SetActive(false);
        screen->TypeWriterUI[static_cast<size_t>(n)] = writer;
    }
    UiFactory::AddLabel(box, "Hint", UiPlacement::At({0.5f, 0.0f}, {0, 40}, {900, 50}), "Tap to continue", 32)
        ->raycastTarget = false;
    return screen;
}

UIInGame* BuildCompliment(SceneObject* canvas) {
    auto* screen = Screen<UIInGame>(canvas, "UIInGame");
    SceneObject* root = screen->gameObject();
    SceneObject* pop =
        UiFactory::AddPanel(root, "TweenScale", UiPlacement::At({0.5f, 1.0f}, {0, -420}, {600, 300}));
    screen->imgCamThan =
        UiFactory::AddImage(pop, "ImgCamThan", UiPlacement::Center({0, 0}, {500, 220}), "MakeUp_Praise_Wow");
    screen->imgCamThan->raycastTarget = false;
    // The picture pops up from nothing, stays a moment and fades out.
    auto* grow = pop->AddComponent<engine::TweenAnimation>();
    grow->animationType = engine::TweenAnimationType::Scale;
    // With isFrom set, this is the starting scale: the picture grows from nothing to the scale it
    // already has, and OutBack carries it slightly past that before it settles.
    grow->endValueV3 = {0.0f, 0.0f, 1.0f};
    grow->isFrom = true;
    grow->duration = 0.4f;
    grow->easeType = engine::Ease::OutBack;
    grow->autoPlay = false;
    screen->TweenScale = grow;
    auto* fade = screen->imgCamThan->gameObject()->AddComponent<engine::TweenAnimation>();
    fade->animationType = engine::TweenAnimationType::Fade;
    fade->endValueFloat = 0.0f;
    // This delay is the moment the picture stays. If the fade is started as soon as the growth
    // ends, the whole show lasts 0.4 + 0.3 + 0.5 = 1.2 seconds.
    fade->delay = 0.3f;
    fade->duration = 0.5f;
    fade->autoPlay = false;
    screen->TweenFade = fade;
    engine::Ref<UIInGame> self(screen);
    // The two tweens are chained through the screen: the end of the growth calls FadeImg and the
    // end of the fade calls TweenDone. Both callbacks test their Ref in case the screen has gone
    // by then.
    grow->onComplete.Add([self] {
        if (self) self->FadeImg();
    });
    fade->onComplete.Add([self] {
        if (self) self->TweenDone();
    });
    pop->SetActive(false);
    for (int k = 0; k < 2; ++k) {
        // The confetti hangs from the screen's root, not from the popping picture, so it is
        // neither scaled with it nor cut off when the picture is switched off.
        SceneObject* fx = root->CreateChild(k == 0 ? "Confetti1" : "Confetti2");
        auto* ps = fx->AddComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        ps->looping = false;
        (k == 0 ? screen->psConfetti1 : screen->psConfetti2) = ps;
    }
    return screen;
}

UIUpgrade* BuildUpgrade(SceneObject* canvas) {
    auto* screen = Screen<UIUpgrade>(canvas, "UIUpgrade");
    SceneObject* root = screen->gameObject();
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.55f));
    // Made opaque, unlike the other panels, so the play screens do not show through behind the
    // offer.
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 60}, {900, 1200}), kPanel.WithAlpha(1.0f))
            ->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -80}, {800, 100}),
                        "UPGRADE YOUR STYLE!", 58)
        ->raycastTarget = false;
    // An empty holder: the picture is parented to this transform later, so its size of 600 by 700
    // is the room the picture has.
    screen->parentBGActor =
        UiFactory::AddPanel(panel, "Picture", UiPlacement::Center({0, 80}, {600, 700}))->transform();
    screen->btnUpgrade = UiFactory::AddButton(
        panel, "BtnUpgrade", UiPlacement::At({0.5f, 0.0f}, {0, 130}, {520, 150}), "UPGRADE", {}, kPink);
    // Parented to the button and deaf to raycasts, so tapping the badge counts as tapping UPGRADE.
    screen->iconVideo = UiFactory::AddImage(screen->btnUpgrade->gameObject(), "IconVideo",
                                            UiPlacement::At({0, 0.5f}, {60, 0}, {80, 60}), "MakeUp_Video")
                            ->gameObject();
    screen->iconVideo->GetComponent<engine::Image>()->raycastTarget = false;
    screen->btnClose = UiFactory::AddButton(panel, "BtnClose",
                                            UiPlacement::At({1, 1}, {-70, -70}, {110, 110}), "X", {}, kBlue);
    return screen;
}

// The camera's flash: a white sheet over every screen, the win screen too, that fades out; every tap
// plays it again.
void BuildFlash(SceneObject* layer, UIEnd* photo) {
    engine::Image* flash = UiFactory::AddImage(layer, "Flash", UiPlacement::Stretch(), Color(1, 1, 1, 0.7f));
    // The sheet covers everything, so without this it would swallow each tap while it fades, the
    // next camera tap included.
    flash->raycastTarget = false;
    auto* tween = flash->gameObject()->AddComponent<engine::TweenAnimation>();
    tween->animationType = engine::TweenAnimationType::Fade;
    tween->endValueFloat = 0.0f;
    tween->duration = 0.4f;
    tween->autoPlay = false;
    // The photo screen holds the tween, but the sheet lives on another layer, so the flash can
    // finish even when the photo screen fades out or closes. The photo pointer must not be null.
    photo->fxNhay = tween;
    flash->gameObject()->SetActive(false);
}

UIEnd* BuildPhoto(SceneObject* canvas) {
    auto* screen = Screen<UIEnd>(canvas, "UIEnd");
    SceneObject* root = screen->gameObject();
    // The screen fades in when it opens and fades back out when the camera tap closes it, under the flash.
    root->AddComponent<engine::CanvasGroup>()->setAlpha(0.0f);
    // The fade acts on the CanvasGroup added just above, which starts at alpha 0, so the title and
    // the button appear together with the screen. Unlike the other tweens here, its autoPlay is
    // left at the default.
    auto* fade = root->AddComponent<engine::TweenAnimation>();
    fade->animationType = engine::TweenAnimationType::Fade;
    fade->endValueFloat = 1.0f;
    fade->duration = 0.4f;
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -300}, {900, 110}), "TAKE A PHOTO!",
                        72)
        ->raycastTarget = false;
    screen->btnCamera = UiFactory::AddButton(
        root, "BtnCamera", UiPlacement::At({0.5f, 0.0f}, {0, 260}, {300, 300}), "SNAP", {}, kPink);
    return screen;
}

// Built straight on the canvas rather than through Screen, since the box itself is the root. It
// ignores raycasts so the hint does not block play beneath it.
Pelican::UITut* BuildTut(SceneObject* canvas) {
    SceneObject* box =
        UiFactory::AddImage(canvas, "UITut", UiPlacement::At({0.5f, 1.0f}, {0, -320}, {900, 140}), kPanel)
            ->gameObject();
    box->GetComponent<engine::Image>()->raycastTarget = false;
    auto* tut = box->AddComponent<Pelican::UITut>();
    engine::Text* label = UiFactory::AddLabel(box, "Text", UiPlacement::Stretch(), "", 44);
    auto* writer = label->gameObject()->AddComponent<typeWriterUI>();
    writer->_text = label;
    writer->timeBtwChars = 0.03f;
    tut->textTut = writer;
    tut->writerTut = {"SCRUB THE MUD AWAY!", "TOUCH EACH SPOT WITH THE SYRINGE!", "PICK A LIPSTICK!",
                      "ALL DONE!"};
    box->SetActive(false);
    return tut;
}

void Build(engine::Scene& scene, TypeAll which) {
    engine::Engine& engine = scene.engine();
    // Must come first: the background and several images below are looked up by the names
    // registered here.
    MakeUpSceneBuilder::RegisterSprites(engine);
    // Components get their fields and links after AddComponent, so the whole assembly sits inside
    // one activation batch, which is closed once everything is connected.
    engine.BeginActivationBatch();

    // Registers the scene with the core's game manager; the scene closes the loading screen itself.
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = BuildCamera(scene);
    SceneObject* bg = scene.CreateObject("Background");
    bg->transform()->setPosition({0.0f, -1.8f, 0.0f});
    auto* bgSprite = bg->AddComponent<engine::SpriteRenderer>();
    bgSprite->sprite = engine::SpriteLibrary::Of(engine).Get("MakeUp_Background");
    bgSprite->sortingOrder = -10;

    SoundManager* sound = BuildSound(scene);
    // The manager's Start reads PlayerData::Ins() and skips opening the first level when there is
    // none, so this object has to be part of the scene.
    scene.CreateObject("PlayerData")->AddComponent<PlayerData>();

    SceneObject* managerObj = scene.CreateObject("MakeUpManager");
    auto* manager = managerObj->AddComponent<MakeUpManager>();
    manager->TypeAll = which;
    manager->mainCamera = camera;
    // Has to run before BuildLevelList, which takes its page count from the size of this list.
    manager->levelSettings = RegisterLevels(engine, which);
    manager->DataTexture = BuildVoices(engine);
    // A pointer into the manager, not a copy: the voices are owned by the manager, so SoundManager
    // must not use them once the manager is destroyed.
    sound->dataTexture = &manager->DataTexture;

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "MakeUpCanvas", -1);
    // Shares the manager's object, so the two are created and destroyed together.
    auto* ui = managerObj->AddComponent<UIControllerMakeUp>();
    manager->UiController = ui;
    ui->imgBG = bgSprite;
    ui->uiLevelMakeUp = BuildLevelList(canvas, static_cast<int>(manager->levelSettings.size()));
    ui->uiGameplay = BuildGameplay(canvas);
    ui->uiInGame = BuildCompliment(canvas);
    ui->uiTut = BuildTut(canvas);
    ui->uiConversation = BuildConversation(canvas);
    ui->uiUpgrade = BuildUpgrade(canvas);
    ui->uiEnd = BuildPhoto(canvas);
    // The photo feed is there for scene data to open; no make-up flow does.
    BuildPhotoFeed(canvas, 4, FeedPortrait());
    // The win screen goes on sub-canvas 5 and the flash on 6, which keeps the flash above it. A
    // new layer that the flash should cover needs a number below 6.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    ui->uiGameWin = Pelican::BuildUIGameWin(screens);
    // Needs uiEnd to be set already, since the flash tween is stored in that screen.
    BuildFlash(UiFactory::CreateSubCanvas(canvas, "FlashLayer", 6), ui->uiEnd.get());

    engine.EndActivationBatch();
}

}  // namespace

// Clears what a running level may have left open. Each screen is tested first, so a partly
// connected controller is fine. The level list, the upgrade offer and the win screen are not
// touched, so callers must close those themselves.
void UIControllerMakeUp::ResetUIInGame() {
    if (uiGameplay) uiGameplay->ResetUI();
    if (uiConversation) uiConversation->OnBackPressed();
    if (uiEnd) uiEnd->OnBackPressed();
    if (uiInGame) uiInGame->OnBackPressed();
    if (uiTut) uiTut->Close();
}

// Sprites are plain colour plates found by name. The lock, video and praise sizes equal the boxes
// they are placed in above, for example 160 by 160 for the lock, so resize both together or the
// plates will be stretched.
void MakeUpSceneBuilder::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    SceneKit::Sprite(library, "MakeUp_Background", {3000, 4000}, Color(0.99f, 0.9f, 0.94f, 1));
    SceneKit::Sprite(library, "MakeUp_Background_First", {3000, 4000}, Color(0.9f, 0.92f, 1.0f, 1));
    SceneKit::Sprite(library, "MakeUp_Background_Second", {3000, 4000}, Color(1.0f, 0.88f, 0.7f, 1));
    SceneKit::Sprite(library, "MakeUp_Lock", {160, 160}, Color(0.2f, 0.2f, 0.25f, 0.9f));
    SceneKit::Sprite(library, "MakeUp_Video", {80, 60}, Color(0.95f, 0.3f, 0.3f, 1));
    SceneKit::Sprite(library, "MakeUp_Praise_Wow", {500, 220}, Color(1.0f, 0.8f, 0.2f, 1));
    SceneKit::Sprite(library, "MakeUp_Praise_Cute", {500, 220}, Color(1.0f, 0.55f, 0.75f, 1));
    SceneKit::Sprite(library, "MakeUp_Praise_Love", {500, 220}, Color(0.95f, 0.3f, 0.4f, 1));
}

// Both scenes go through the same Build. The type passed on affects just the manager's TypeAll and
// the levels registered, so a change to the layout shows up in both.
void MakeUpSceneBuilder::BuildHuman(engine::Scene& scene) {
    Build(scene, TypeAll::HUMAN);
}

void MakeUpSceneBuilder::BuildBody(engine::Scene& scene) {
    Build(scene, TypeAll::BODY);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
