/*
 * Builds the whole scene in code: placeholder sprites, camera, room, stream, toilet looks,
 * interface and the manager that ties them together. Sprites are registered first because the
 * objects refer to them by name. The helpers return the component the manager needs, and Build
 * stores it in the manager's fields while that object is still inactive. The round's panels are
 * left hidden for the manager to show at the right moment.
 */
#include "minigames/satisfying/toilet_picking/CrazyToiletSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/satisfying/toilet_picking/CrazyToilet.h"
#include "minigames/satisfying/toilet_picking/CrazyToiletManager.h"
#include "minigames/satisfying/toilet_picking/LevelTimer.h"
#include "minigames/satisfying/toilet_picking/PeeTrajectory.h"
#include "minigames/satisfying/toilet_picking/UiChooseSkin.h"

namespace Quillo::Minigame::CrazyToilet {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// One row of the look table: name is used in both sprite and object names, size is the bowl's
// width and height, and label is the colour of the progress text.
struct Look {
    const char* name;
    const char* title;
    engine::Vector2 size;
    Color bowl;
    Color label;
};

// One per TypeCrazyToilet value; every bowl's rim is at the same height so the force window holds for all.
const Look kLooks[kToiletLookCount] = {
    {"Default", "CLASSIC", {2.0f, 1.6f}, {0.96f, 0.97f, 1.0f, 1}, {0.1f, 0.2f, 0.45f, 1}},
    {"Standlet", "STANDING", {1.8f, 2.6f}, {0.7f, 0.85f, 0.98f, 1}, {0.1f, 0.2f, 0.45f, 1}},
    {"Blacklet", "BLACK", {2.0f, 1.6f}, {0.12f, 0.12f, 0.14f, 1}, {0.1f, 0.1f, 0.1f, 1}},
    {"Brownlet", "WOODEN", {2.0f, 1.8f}, {0.55f, 0.36f, 0.2f, 1}, {0.35f, 0.2f, 0.1f, 1}},
};
// The toilet root sits at this point, with kRimY as the height of the bowl's top edge. Moving
// either one changes where the stream has to land, so the accepted force window must be retuned
// with it.
constexpr float kToiletX = 2.9f;
constexpr float kRimY = -2.8f;

// Registration and lookup both build names here, so the two cannot drift apart. The stem "Bowl"
// with index 0 gives "CrazyToilet_BowlDefault".
std::string LookSprite(const char* stem, int i) {
    return std::string("CrazyToilet_").append(stem).append(kLooks[i].name);
}

void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "PeeStream_Drop", {0.7f, 0.7f}, {1.0f, 0.86f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "CrazyToilet_Boy", {1.0f, 2.2f}, {0.95f, 0.6f, 0.4f, 1});
    SceneKit::UnitSprite(engine, "CrazyToilet_Wall", {9.0f, 10.0f}, {0.78f, 0.88f, 0.9f, 1});
    SceneKit::UnitSprite(engine, "CrazyToilet_Floor", {9.0f, 6.0f}, {0.62f, 0.66f, 0.72f, 1});
    SceneKit::UnitSprite(engine, "CrazyToilet_Water", {1.6f, 0.9f}, {1.0f, 0.85f, 0.25f, 1});
    // Each look gets a bowl at its own size and a square icon in the same colour, so the chooser's
    // pictures match the toilets whatever their shape.
    for (int i = 0; i < kToiletLookCount; ++i) {
        SceneKit::UnitSprite(engine, LookSprite("Bowl", i), kLooks[i].size, kLooks[i].bowl);
        SceneKit::UnitSprite(engine, LookSprite("Icon", i), {2.4f, 2.4f}, kLooks[i].bowl);
    }
}

// The toilet and its skin changer share the root object, while each look is a child that can be
// hidden without stopping either component.
CrazyToilet* BuildToilet(engine::Scene& scene) {
    SceneObject* root = scene.CreateObject("CrazyToilet");
    root->transform()->setPosition({kToiletX, kRimY, 0});
    auto* toilet = root->AddComponent<CrazyToilet>();
    auto* skins = root->AddComponent<SkinChanger>();
    toilet->skinChanger = skins;
    for (int i = 0; i < kToiletLookCount; ++i) {
        engine::Vector2 size = kLooks[i].size;
        // The bowl is centred half its height below the root, which puts its top edge on the rim
        // line. The standing look, 2.6 high, has its centre at -1.3 and so spans 0 down to -2.6.
        SceneObject* look =
            SceneKit::SpriteObject(root, kLooks[i].name, LookSprite("Bowl", i), {0, -size.y * 0.5f, 0}, 10);
        // The half height cancels the look's own offset, so the water is centred 0.55 below the
        // rim for every look: -1.3 + 1.3 - 0.55 for the standing one, -0.8 + 0.8 - 0.55 for the
        // classic.
        SceneObject* water =
            SceneKit::SpriteObject(look, "Water", "CrazyToilet_Water", {0, size.y * 0.5f - 0.55f, 0}, 11);
        SceneObject* label = look->CreateChild("TxtProgress");
        // The same cancelling keeps the label 0.7 above the rim in all looks.
        label->transform()->setLocalPosition({0, size.y * 0.5f + 0.7f, 0});
        auto* text = label->AddComponent<engine::TextMeshWorld>();
        text->text = "0.00%";
        text->fontSize = 60.0f;
        text->color = kLooks[i].label;
        text->sortingOrder = 20;
        // The three arrays are filled together in table order, so one index picks the matching
        // bowl, water and label. A push skipped here would shift the later looks against each
        // other.
        skins->arrToilet.push_back(look);
        skins->arrUrinalWater.push_back(water->GetComponent<engine::SpriteRenderer>());
        skins->arrText.push_back(text);
        // Each look starts hidden, and the ChangeToilet call after the loop shows the default.
        // That call needs the filled arrays, and it also sets the current water and label that the
        // toilet draws with.
        look->SetActive(false);
    }
    skins->ChangeToilet(TypeCrazyToilet::DEFAULT);
    SceneObject* splashObj = root->CreateChild("Splash");
    splashObj->transform()->setLocalPosition({-0.4f, 0.05f, 0});
    auto* splash = splashObj->AddComponent<engine::ParticleSystem>();
    // The splash stays quiet at load, since ToggleFxSplash starts it once the stream lands.
    splash->playOnAwake = false;
    splash->startLifetime = 0.35f;
    splash->startSpeed = 2.5f;
    splash->startSize = 0.18f;
    splash->startColor = {1.0f, 0.9f, 0.35f, 1};
    splash->emission.rateOverTime = 40.0f;
    // Drawn above the bowl at 10 and the water at 11, but below the progress label at 20.
    splash->sortingOrder = 16;
    toilet->splash = splash;
    return toilet;
}

PeeTrajectory* BuildBoy(engine::Scene& scene) {
    SceneObject* room = scene.CreateObject("Room");
    SceneKit::SpriteObject(room, "Wall", "CrazyToilet_Wall", {0, 3.0f, 0}, -20);
    SceneKit::SpriteObject(room, "Floor", "CrazyToilet_Floor", {0, -5.0f, 0}, -19);
    SceneKit::SpriteObject(room, "Boy", "CrazyToilet_Boy", {-3.8f, 0.0f, 0}, 5);
    // An empty object marking where the stream leaves, set slightly to the right of the boy's
    // centre. It is separate from his sprite, so either can be moved alone.
    SceneObject* start = room->CreateChild("StartPoint");
    start->transform()->setLocalPosition({-3.4f, 0.2f, 0});
    SceneObject* streamObj = scene.CreateObject("PeeTrajectory");
    auto* stream = streamObj->AddComponent<PeeTrajectory>();
    stream->startPoint = start;
    stream->direction = {1.0f, 0.15f};
    // The window comes from the builder's constants and is tied to the start point, the direction
    // and the toilet's position. Changing one of these calls for checking the others.
    stream->acceptForceUnder = CrazyToiletSceneBuilder::kAcceptForceUnder;
    stream->acceptForceAbove = CrazyToiletSceneBuilder::kAcceptForceAbove;
    // A child object to hold the stream's dots, which keeps them together under the stream and not
    // loose in the scene.
    stream->dotHolder = streamObj->CreateChild("DotHolder");
    return stream;
}

SceneObject* BuildTutorial(SceneObject* canvas) {
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "UiTut", UiPlacement::At({0.5f, 1.0f}, {0, -470}, {960, 110}));
    // Neither the background nor the text takes pointer hits. InteractManager ignores taps over
    // the interface, so a hint that caught them would leave a dead strip across the play area.
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.75f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), "Tap to keep the stream in the toilet", 46)
        ->raycastTarget = false;
    tut->SetActive(false);
    return tut;
}

// The timer panel also lets pointer hits through, so taps on the countdown still reach the stream.
// The holder is a separate object because ToggleTimer hides it while the panel itself stays
// active.
UiIngame* BuildIngame(SceneObject* canvas) {
    SceneObject* panel = UiFactory::AddPanel(canvas, "UiIngame");
    auto* ui = panel->AddComponent<UiIngame>();
    SceneObject* holder =
        UiFactory::AddPanel(panel, "TimerHolder", UiPlacement::At({0.5f, 1.0f}, {0, -300}, {300, 90}));
    UiFactory::AddImage(holder, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.7f))
        ->raycastTarget = false;
    ui->timerHolder = holder;
    // The text is a placeholder until StartLevel writes the real time.
    ui->txtTimer = UiFactory::AddLabel(holder, "TxtTimer", UiPlacement::Stretch(), "01:00", 60);
    panel->SetActive(false);
    return ui;
}

UiChooseSkin* BuildChooser(SceneObject* screens, SkinChanger* skins) {
    SceneObject* panel = UiFactory::AddPanel(screens, "UiChooseSkin");
    UiFactory::AddImage(panel, "Background", UiPlacement::Stretch(), Color(0.05f, 0.08f, 0.15f, 0.85f));
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 0.5f}, {0, 420}, {900, 120}),
                        "CHOOSE A TOILET", 76)
        ->raycastTarget = false;
    auto* chooser = panel->AddComponent<UiChooseSkin>();
    chooser->skinChanger = skins;
    // DEFAULT is left out because the toilet already shows it, so the three offers are all changes
    // of look.
    chooser->arrSkinChoices = {TypeCrazyToilet::STANDLET, TypeCrazyToilet::BLACKLET,
                               TypeCrazyToilet::BROWNLET};
    // Icons are added for all four looks, in enum order, so that a look's value can serve as its
    // index. Listing just the three offers would shift them by one.
    for (int i = 0; i < kToiletLookCount; ++i) chooser->arrIcons.push_back(LookSprite("Icon", i));
    // The count matches the three offered choices, so adding a choice means adding an item here
    // and fitting it into the row.
    for (int i = 0; i < 3; ++i) {
        // Centres the row: i = 0, 1, 2 gives x = -320, 0, 320. With items 280 wide, 40 is left
        // between neighbours.
        float x = (static_cast<float>(i) - 1.0f) * 320.0f;
        engine::Button* button = UiFactory::AddButton(panel, std::string("Item").append(std::to_string(i)),
                                                      UiPlacement::At({0.5f, 0.5f}, {x, 80}, {280, 360}), "",
                                                      {}, Color(0.9f, 0.93f, 1, 1));
        SceneObject* itemObj = button->gameObject();
        auto* item = itemObj->AddComponent<ItemChooseSkin>();
        item->btnChoose = button;
        item->imgIcon =
            UiFactory::AddImage(itemObj, "Icon", UiPlacement::At({0.5f, 0.5f}, {0, 40}, {200, 200}), "");
        // The icon lies on top of the button, so it must not take the pointer hit meant for it.
        // The video mark below is treated the same way.
        item->imgIcon->raycastTarget = false;
        UiFactory::AddImage(itemObj, "Video", UiPlacement::At({0.5f, 0.0f}, {0, 60}, {90, 70}), "icon_video")
            ->raycastTarget = false;
        chooser->arrItems.push_back(item);
    }
    chooser->btnClose =
        UiFactory::AddButton(panel, "BtnClose", UiPlacement::At({0.5f, 0.5f}, {0, -300}, {420, 130}),
                             "NO THANKS", {}, Color(0.85f, 0.85f, 0.9f, 1));
    panel->SetActive(false);
    return chooser;
}

}  // namespace

void CrazyToiletSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // Objects created from here to EndActivationBatch belong to one activation batch, so the scene
    // is wired as a whole before the batch closes.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("CrazyToiletCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = {0.78f, 0.88f, 0.9f, 1};

    SceneObject* managerObj = scene.CreateObject("CrazyToiletManager");
    // Kept inactive while its fields are filled. Awake hooks the timer's callback and Start reads
    // the panels and the chooser, and both skip what is null, so waking too early would silently
    // leave those parts unconnected.
    managerObj->SetActive(false);
    auto* m = managerObj->AddComponent<CrazyToiletManager>();
    m->levelTimer = managerObj->AddComponent<ToiletPicking::LevelTimer>();
    m->progressIncreaseRate = kIncreaseRate;
    m->progressDecreaseRate = kDecreaseRate;
    m->timeEachLevel = kTimeEachLevel;
    auto* sounds = scene.CreateObject("CrazyToilet_SoundStorage")->AddComponent<CrazyToiletSoundStorage>();
    sounds->peeLoop = engine::AudioClipLibrary::Of(engine).Get("CrazyToilet_PeeLoop");
    m->soundStorage = sounds;
    m->peeTrajectory = BuildBoy(scene);
    m->crazyToilet = BuildToilet(scene);
    auto* interact = scene.CreateObject("InteractManager")->AddComponent<InteractManager>();
    // The tap reader and the manager share one stream, so the force raised by a tap is the force
    // checked against the toilet's window.
    interact->peeTrajectory = m->peeTrajectory;
    m->interactManager = interact;

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "CrazyToiletCanvas");
    m->uiIngame = BuildIngame(canvas);
    m->uiTut = BuildTutorial(canvas);
    // Choosers and result screens go on a sub-canvas of their own, apart from the timer and the
    // hint.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    // The chooser works on the toilet's own skin changer, so BuildToilet has to come before this
    // line.
    m->uiChooseSkin = BuildChooser(screens, m->crazyToilet->skinChanger.get());
    m->uiGameWin = Pelican::BuildUIGameWin(screens);
    m->uiLoseNormal = Pelican::BuildUILoseNormal(screens);
    // Comes last, once every reference is in place.
    managerObj->SetActive(true);
    engine.EndActivationBatch();
}

}  // namespace Quillo::Minigame::CrazyToilet
