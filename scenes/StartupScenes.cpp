/*
 * Builds the two scenes that the app lives in, by creating objects, adding components and joining
 * them through their public fields. The loading scene starts the first services and the view with
 * the progress bar; the master scene then brings up player data, services, camera, sound, screens
 * and, at the end, the game manager that refers to them. Order matters in the master scene,
 * because later steps use pointers and data from earlier ones. Level indexes given to the game
 * manager must match the tile values in the hub list.
 */
#include "scenes/StartupScenes.h"

#include "core/data/DataTexture.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/PrefabStorage.h"
#include "core/game/CameraShake.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/DataTextureSkin.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/HubScreens.h"
#include "hub/data/HubLevelData.h"
#include "hub/level/PlayerLevelController.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/MinigameScenes.h"
#include "scenes/SceneTable.h"
#include "services/ads/AdServicesScene.h"
#include "services/ads/UMPSdkManager.h"
#include "services/analytics/AnalyticsServicesScene.h"
#include "shop/ShopScreens.h"

namespace Pelican {
namespace {

// Makes the object fill its parent: the anchors sit on the parent's opposite corners, and a zero
// size delta adds nothing to the span between them. A RectTransform already there is reused, so
// calling it on a finished object is harmless.
engine::RectTransform* Stretch(engine::SceneObject* o) {
    auto* rt = o->GetComponent<engine::RectTransform>();
    if (!rt) rt = o->AddComponent<engine::RectTransform>();
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
    return rt;
}

}  // namespace

// The caller gets the canvas object to hang its children on; the scene it was created in keeps it.
// A higher sorting order draws over a lower one.
engine::SceneObject* CreateScreenCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
    engine::SceneObject* canvas = scene.CreateObject(name);
    canvas->AddComponent<engine::RectTransform>();
    auto* c = canvas->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

void BuildLoadingScene(engine::Scene& scene) {
    // Services that start here and live on.
    BuildAdServices(scene);
    BuildStartupAnalytics(scene);

    engine::SceneObject* root = scene.CreateObject("LoadingManager");
    // The consent component sits on the manager's own object, not on the view, so it lasts as long
    // as the manager that refers to it.
    auto* consent = root->AddComponent<UMPSdkManager>();
    auto* manager = root->AddComponent<LoadingStartManager>();
    manager->popupGDPR = consent;

    // The loading view, a child of the manager so that the manager outlives it.
    engine::SceneObject* view = root->CreateChild("LoadingView");
    view->AddComponent<engine::RectTransform>();
    auto* canvas = view->AddComponent<engine::Canvas>();
    // Above the master canvas, which has order 0, so that this view still covers the hub while it
    // fades out.
    canvas->sortingOrder = 100;
    view->AddComponent<engine::CanvasScaler>();
    view->AddComponent<engine::GraphicRaycaster>();
    // One group over the whole view lets the manager fade background, bar, character and title
    // together.
    manager->group = view->AddComponent<engine::CanvasGroup>();
    engine::SceneObject* bg = view->CreateChild("Background");
    Stretch(bg);
    bg->AddComponent<engine::Image>()->color = engine::Color(0.98f, 0.84f, 0.45f, 1.0f);
    engine::SceneObject* bar = view->CreateChild("LoadingBar");
    auto* barRect = bar->AddComponent<engine::RectTransform>();
    barRect->setAnchoredPosition({0, -600});
    barRect->setSizeDelta({800, 60});
    auto* fill = bar->AddComponent<engine::Image>();
    // A filled image shows only a part of its width: at a fill amount of 0.25, 200 of the bar's
    // 800 units are visible. It starts at 0, and the manager moves it through imgLoading.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->setFillAmount(0.0f);
    fill->color = engine::Color(0.3f, 0.75f, 0.35f, 1.0f);
    manager->imgLoading = fill;
    engine::SceneObject* character = view->CreateChild("LoadingCharacter");
    auto* charRect = character->AddComponent<engine::RectTransform>();
    charRect->setAnchoredPosition({0, 100});
    charRect->setSizeDelta({400, 400});
    character->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    manager->loadingCharacter = character;
    engine::SceneObject* title = view->CreateChild("Title");
    auto* titleRect = title->AddComponent<engine::RectTransform>();
    titleRect->setAnchoredPosition({0, 500});
    titleRect->setSizeDelta({900, 200});
    auto* label = title->AddComponent<engine::Text>();
    label->setText("MINIGAMES");
    label->setFontSize(96);
}

// Steps run from the data outwards: store, services, camera and sound, screens, game manager.
// Pointers kept along the way, such as store, camController, shake and ui, are handed over in the
// last block, so a new part that the game manager needs has to be created before it.
void BuildMasterScene(engine::Scene& scene) {
    engine::Engine& e = scene.engine();
    // The player data store is created first: the game manager's creation step reads it.
    auto* store = scene.CreateObject("PlayerDataManager")->AddComponent<PlayerDataManager>();
    // The store keeps plain addresses. The hub list is a function-local static, so its address
    // stays valid for the rest of the run; a temporary list here would leave the store with a
    // dangling pointer.
    store->dataLevel = &HubListWithUnnamed();
    store->dataTexture = &DataTexture::Default();
    store->dataTextureSkin = &DataTextureSkin::Default();
    BuildMasterAdServices(scene);
    BuildAnalyticsServices(scene);

    // The one holder under which the object pools keep what they made, across every minigame's scene.
    scene.CreateObject("PrefabStorage")->AddComponent<PrefabStorage>();

    // Camera with its shake.
    engine::SceneObject* cam = scene.CreateObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    auto* camController = cam->AddComponent<CameraController>();
    auto* shake = cam->AddComponent<CameraShake>();

    // Core sound manager with its sources and clips.
    engine::SceneObject* soundObj = scene.CreateObject("SoundManager");
    auto* sound = soundObj->AddComponent<SoundManager>();
    auto* data = soundObj->AddComponent<SoundData>();
    // The clips come from the engine's library, and SoundData only gathers them under the names
    // that the sound manager uses.
    auto& clips = engine::AudioClipLibrary::Of(e);
    data->AudioClickBtn = clips.Get("click");
    data->AudioBubble = clips.Get("bubble");
    data->AudioReward = clips.Get("reward");
    data->AudioWin = clips.Register("win", 2.0f);
    data->AudioLose = clips.Register("lose", 2.0f);
    data->AudiosLobby = {clips.Register("lobby_1", 30.0f), clips.Register("lobby_2", 30.0f)};
    data->AudioBgs = {clips.Register("bg_1", 30.0f)};
    data->AudioCamThans = {clips.Get("wow"), clips.Get("cool"), clips.Get("great"), clips.Get("amazing")};
    data->Audio5sOnly = clips.Get("tick_5s");
    data->AudioRing = clips.Get("ring");
    data->stampAcquired = clips.Get("stamp_acquired");
    data->stampFly = clips.Get("stamp_fly");
    data->firework = clips.Get("firework");
    data->storyObjectAppear = clips.Get("story_object");
    data->storyOpenGift = clips.Get("story_gift");
    data->bubblePop = clips.Get("bubble_pop");
    sound->soundData = data;
    // Each source has a child object of its own, so music, two effects and the looping sound can
    // play at the same time without cutting each other off.
    sound->bgMusic = soundObj->CreateChild("Music")->AddComponent<engine::AudioSource>();
    sound->fxSound = soundObj->CreateChild("Fx")->AddComponent<engine::AudioSource>();
    sound->fxSound2 = soundObj->CreateChild("Fx2")->AddComponent<engine::AudioSource>();
    auto* loop = soundObj->CreateChild("Loop")->AddComponent<engine::AudioSource>();
    loop->loop = true;
    sound->fxSoundFootStep = loop;
    // Sources would otherwise start by themselves when the scene wakes; here the sound manager
    // decides when something plays. A source added above belongs in this list too.
    for (auto* s : {sound->bgMusic.get(), sound->fxSound.get(), sound->fxSound2.get(), loop})
        s->playOnAwake = false;

    // UI canvas with the controller and every shared screen.
    engine::SceneObject* canvas = CreateScreenCanvas(scene, "Canvas", 0);
    auto* ui = canvas->AddComponent<UI::UiController>();
    // Each builder gets the canvas as parent and the controller, so all shared screens hang under
    // one canvas and are reached through one object.
    BuildHubScreens(canvas, *ui);
    BuildShopScreens(canvas, *ui);
    BuildCoreScreens(canvas, *ui);

    // The game manager loads it at its start through the hub gateway.
    scene.CreateObject("PlayerLevelController")
        ->AddComponent<Quillo::Minigame::UserLevel::PlayerLevelController>();

    // The game manager last.
    auto* gm = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->uiController = ui;
    gm->mainCamera = camController;
    gm->cameraShake = shake;
    gm->levelConstraint.startIndexes = {2};
    // The position in listLevels is the level's number: the named levels fill 0 to kLevelNameCount
    // - 1 in enum order, so nothing may be inserted before or between them.
    for (int i = 0; i < kLevelNameCount; ++i) gm->listLevels.push_back(MinigameSceneName(i));
    const std::vector<MinigameTable::Entry>& unnamed = Minigames().Unnamed();
    // Walks the unnamed entries in the same order as HubListWithUnnamed, which is what makes a
    // tile open its own scene. Entry 1, for example, lands at kLevelNameCount + 1 in listLevels,
    // and its tile carries that same value.
    for (size_t i = 0; i < unnamed.size(); ++i) {
        gm->listLevels.push_back("Minigame_" + unnamed[i].word);
        gm->listUnnamed.push_back(unnamed[i].word);
        // Challenge levels are stored as positions in listLevels, not as positions among the
        // unnamed entries, hence the added kLevelNameCount. Named ones, added next, use their enum
        // value, which is already such a position.
        if (unnamed[i].challenge) gm->listChallenge.push_back(kLevelNameCount + static_cast<int>(i));
    }
    for (const MinigameTable::Entry& named : Minigames().Named())
        if (named.challenge) gm->listChallenge.push_back(static_cast<int>(named.level));
    // Taken from the store's record, not from the plain hub data, so the tiles of the unnamed
    // entries are included.
    gm->ListLevelChoose = store->dataLevel->ListLevelChoose;
    gm->hubSetUp = [] { RunHubSetUp(); };
}

}  // namespace Pelican
