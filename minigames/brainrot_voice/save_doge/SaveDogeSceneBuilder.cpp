/*
 * Assembles the whole scene in code. Build registers sprites and effect templates first, then
 * creates the camera, manager, line drawer, gameplay UI and end screens inside one activation
 * batch and links them by reference. SaveDogeManager is the hub: it receives the UI parts, sounds,
 * screens and character looks, plus a function and a count with which it can build maps itself.
 * Names already registered are skipped, so the scene can be built again in the same engine.
 */
#include "minigames/brainrot_voice/save_doge/SaveDogeSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/save_doge/DrawLine.h"
#include "minigames/brainrot_voice/save_doge/LevelSaveDogeData.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeMaps.h"
#include "minigames/brainrot_voice/save_doge/UILose.h"
#include "minigames/brainrot_voice/save_doge/UIWin.h"
#include "minigames/brainrot_voice/save_doge/UiGameplay.h"

namespace TobiRK::SaveDoge {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// Shared by the drawn line, its round caps and the fill of the length bar, so the bar visibly
// stands for the ink that is drawn.
const Color kInk{0.15f, 0.2f, 0.55f, 1};
// The looks of the choosable characters.
const std::vector<Color> kCharacters = {Color(0.95f, 0.75f, 0.45f, 1), Color(1, 1, 1, 1),
                                        Color(0.35f, 0.25f, 0.2f, 1), Color(0.95f, 0.55f, 0.75f, 1),
                                        Color(0.55f, 0.75f, 1, 1)};

// A one-shot burst of particles.
SceneObject* MakeBurst(engine::Engine& e, engine::Transform* parent, const char* name, Color color,
                       int count) {
    SceneObject* o = e.CreateObject(name, parent);
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.3f;
    ps->startLifetime = 0.6f;
    ps->startSpeed = 2.5f;
    ps->startSize = 0.2f;
    ps->startColor = color;
    ps->sortingOrder = 11;
    // With a zero rate nothing trickles out; the single burst at time 0 supplies all the
    // particles. They live 0.6 seconds, well within the manager's kFxSeconds of 1.5.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.push_back({0.0f, count, 1, 0.01f});
    return o;
}

// A bubble over a pool: a round sprite that the spawner moves and fades.
SceneObject* MakeBubble(engine::Engine& e, engine::Transform* parent, const char* sprite) {
    SceneObject* o = e.CreateObject("Bubble", parent);
    // The scaled sprite sits on a child, so the spawner can move the bubble's root without
    // touching the 0.35 scale. Order 3 puts it over the pool at 2 and behind the dogs at 4.
    SceneObject* look = o->CreateChild("Sprite");
    look->transform()->setLocalScale({0.35f, 0.35f, 1});
    auto* r = look->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    r->sortingOrder = 3;
    return o;
}

// Registers factories only; no object is made until a template is asked for by name. The check in
// `add` keeps the first registration when the scene is built a second time.
void RegisterTemplates(engine::Engine& e) {
    engine::TemplateRegistry& templates = e.templates();
    auto add = [&templates](const std::string& name, engine::TemplateRegistry::Factory factory) {
        if (!templates.Has(name)) templates.Register(name, std::move(factory));
    };
    // The three effect names come from the manager's constants, which are also the defaults of its
    // fxDead fields, so both sides agree without repeated strings.
    add(SaveDogeManager::kFxDeadBee, [](engine::Engine& en, engine::Transform* p) {
        return MakeBurst(en, p, "FxDeadBee", Color(1.0f, 0.85f, 0.1f, 1), 10);
    });
    add(SaveDogeManager::kFxDeadLava, [](engine::Engine& en, engine::Transform* p) {
        return MakeBurst(en, p, "FxDeadLava", Color(1.0f, 0.4f, 0.05f, 1), 18);
    });
    add(SaveDogeManager::kFxDeadPoison, [](engine::Engine& en, engine::Transform* p) {
        return MakeBurst(en, p, "FxDeadPoison", Color(0.5f, 0.9f, 0.2f, 1), 18);
    });
    // These two names are written out again as constants beside the map builder and must be
    // changed together with them. The sprites they load are registered in Build.
    add("SaveDoge/LavaBubble",
        [](engine::Engine& en, engine::Transform* p) { return MakeBubble(en, p, "SaveDoge_LavaBubble"); });
    add("SaveDoge/PoisonBubble",
        [](engine::Engine& en, engine::Transform* p) { return MakeBubble(en, p, "SaveDoge_PoisonBubble"); });
}

// One of the game's own small end panels: a title and a next-level button; hidden.
template <typename Panel>
Panel* BuildEndPanel(SceneObject* screens, const char* name, const char* title) {
    // Works for any Panel component with a `btnNext` member that accepts a button. The title takes
    // no raycasts, so it cannot catch a tap, and the panel is hidden only after its button has
    // been linked.
    SceneObject* panel = UiFactory::AddPanel(screens, name, UiPlacement::Stretch());
    UiFactory::AddImage(panel, "Background", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    UiFactory::AddLabel(panel, "TxtTitle", UiPlacement::Center({0, 200}, {900, 160}), title, 90)
        ->raycastTarget = false;
    auto* ui = panel->AddComponent<Panel>();
    ui->btnNext = UiFactory::AddButton(panel, "BtnNext", UiPlacement::Center({0, -150}, {460, 160}), "NEXT",
                                       {}, Color(0.3f, 0.75f, 0.4f, 1));
    panel->SetActive(false);
    return ui;
}

engine::Camera* BuildCamera(engine::Scene& scene) {
    SceneObject* cam = scene.CreateObject("SaveDogeCamera");
    cam->setTag("MainCamera");
    // The map parts lie at z 0, so the camera stands back at -10 to have them in front of it.
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Color(0.62f, 0.85f, 0.98f, 1);
    return camera;
}

// A round end for the line, which would otherwise stop in a flat cut. It starts hidden, and order
// 9 draws it over the line's 8.
SceneObject* Cap(engine::Scene& scene, const char* name) {
    SceneObject* o = scene.CreateObject(name);
    o->transform()->setLocalScale({0.26f, 0.26f, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load("SaveDoge_CapCircle");
    r->sortingOrder = 9;
    o->SetActive(false);
    return o;
}

// The visible stroke and the DrawLine logic live on separate objects; the logic reaches the stroke
// through `polyline` and `currentLine`.
DrawLine* BuildLine(engine::Scene& scene, engine::Camera* camera) {
    SceneObject* lineObj = scene.CreateObject("Line");
    auto* polyline = lineObj->AddComponent<engine::Polyline>();
    // Taken from DrawLine's own constant, so the look keeps the thickness that the logic knows.
    polyline->Thickness = DrawLine::kThickness;
    polyline->color = kInk;
    polyline->sortingOrder = 8;
    auto* line = scene.CreateObject("DrawLine")->AddComponent<DrawLine>();
    line->polyline = polyline;
    line->currentLine = lineObj;
    line->mainCamera = camera;
    // A mask has one bit per layer: layer 8 gives 1 << 8 = 256, which selects the obstacle layer
    // and nothing else.
    line->obstacleMask = 1 << kObstacleLayer;
    line->lineMaterial = std::make_shared<engine::Material>("Unlit");
    line->lineMaterial->name = "SaveDoge_LineOverLap";
    line->objCircleFakeFirst = Cap(scene, "CircleFirst");
    line->objCircleFakeEnd = Cap(scene, "CircleEnd");
    line->soundAllLoop = SceneKit::Sounds(scene, "SoundAllLoop", {"SaveDoge_Draw", "SaveDoge_Buzz"});
    return line;
}

// Builds the widgets and hands the same ones to both the manager and UiGameplay, so the two work
// on shared objects. Plain labels and bars have raycasts turned off so that they do not swallow
// the touches meant for drawing.
void BuildGameplayUi(engine::Scene& scene, SceneObject* canvas, SaveDogeManager* manager) {
    SceneObject* ui = UiFactory::AddPanel(canvas, "UiGameplay", UiPlacement::Stretch());
    manager->objUiGameplay = ui;
    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    // The level label reads the same stored key that the manager declares, which keeps the shown
    // number and the chosen map together.
    level->LEVEL_KEY = SaveDogeManager::kLevelKey;
    level->levelText = UiFactory::AddLabel(
        ui, "TxtLevel", UiPlacement::At({0.5f, 1.0f}, {0, -230}, {600, 100}), "LEVEL 1", 72);
    level->levelText->raycastTarget = false;
    LabelBackdrop::Add(level->levelText.get());
    manager->levelControl = level;
    SceneObject* bar =
        UiFactory::AddImage(ui, "LengthBar", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {620, 44}),
                            Color(0.1f, 0.1f, 0.2f, 0.6f))
            ->gameObject();
    bar->GetComponent<engine::Image>()->raycastTarget = false;
    engine::Image* fill = UiFactory::AddImage(bar, "Fill", UiPlacement::Stretch(6), kInk);
    // A filled image is cut off by its fill amount instead of being resized, so the bar can shrink
    // horizontally without distorting.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    manager->imgDisLine = fill;
    engine::Text* first =
        UiFactory::AddLabel(ui, "ObjLevelFirst", UiPlacement::At({0.5f, 1.0f}, {0, -440}, {1000, 110}),
                            "DRAW ONE LINE TO PROTECT THE DOG!", 50);
    first->raycastTarget = false;
    LabelBackdrop::Add(first);
    manager->objLevelFirst = first->gameObject();
    // Takes the same spot as the instruction label, 440 below the top, and therefore starts
    // hidden. The text "8" is the whole part of the default 8.9 second limit.
    engine::Text* time = UiFactory::AddLabel(ui, "TextTimeSave",
                                             UiPlacement::At({0.5f, 1.0f}, {0, -440}, {300, 150}), "8", 120);
    time->raycastTarget = false;
    time->gameObject()->SetActive(false);
    manager->textTimeSave = time;
    // The clock beside the countdown ticks while the dog is defended.
    engine::Image* clock = UiFactory::AddImage(
        ui, "ImgClock", UiPlacement::At({0.5f, 1.0f}, {-190, -440}, {110, 110}), Color(1.0f, 0.95f, 0.8f, 1));
    clock->raycastTarget = false;
    // Shakes the clock by 20 degrees about z once a second, and -1 repeats it without end.
    // Autoplay is off, so it waits until it is started through `animClock`.
    auto* tick = clock->gameObject()->AddComponent<engine::TweenAnimation>();
    tick->animationType = engine::TweenAnimationType::PunchRotation;
    tick->endValueV3 = {0, 0, 20};
    tick->duration = 1.0f;
    tick->loops = -1;
    tick->autoPlay = false;
    clock->gameObject()->SetActive(false);
    auto* gameplay = ui->AddComponent<UiGameplay>();
    gameplay->objLevelFirst = manager->objLevelFirst;
    gameplay->imgDisLine = manager->imgDisLine;
    gameplay->textTimeSave = time;
    gameplay->animClock = tick;
    manager->uiGameplay = gameplay;
    manager->btnTutVideo =
        UiFactory::AddButton(ui, "BtnTutVideo", UiPlacement::At({1.0f, 0.0f}, {-150, 160}, {220, 130}),
                             "HINT", {}, Color(0.95f, 0.45f, 0.6f, 1));
    gameplay->btnTutVideo = manager->btnTutVideo;
    // The listener keeps a Ref and tests it, so a click that arrives after the manager is gone
    // does nothing.
    engine::Ref<SaveDogeManager> self(manager);
    manager->btnTutVideo->onClick.AddListener([self] {
        if (self) self->OnClickBtnTutVideo();
    });
}

}  // namespace

void SaveDogeSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    if (!library.Contains("SaveDoge_CapCircle")) {
        engine::Sprite cap("SaveDoge_CapCircle", {100, 100});
        cap.color = kInk;
        library.Register(cap);
    }
    // The index in the name is the character's number. The manager's colour list and the chooser's
    // sprite list follow the same order, so inserting a colour in the middle renumbers the
    // characters in all three.
    for (size_t i = 0; i < kCharacters.size(); ++i) {
        std::string name = "SaveDoge_Character";
        name.append(std::to_string(i));
        if (library.Contains(name)) continue;
        engine::Sprite look(name, {100, 100});
        look.color = kCharacters[i];
        library.Register(look);
    }
    for (auto [name, color] : {std::pair{"SaveDoge_LavaBubble", Color(1.0f, 0.6f, 0.15f, 0.9f)},
                               std::pair{"SaveDoge_PoisonBubble", Color(0.7f, 1.0f, 0.35f, 0.9f)}}) {
        if (library.Contains(name)) continue;
        engine::Sprite bubble(name, {100, 100});
        bubble.color = color;
        library.Register(bubble);
    }
    RegisterTemplates(engine);
    // Components are added first and receive their references afterwards. The batch spans all of
    // that, so new objects and links belong before EndActivationBatch.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = BuildCamera(scene);
    auto* manager = scene.CreateObject("SaveDogeManager")->AddComponent<SaveDogeManager>();
    // The manager gets the builder as a plain function pointer, with the table's size beside it,
    // and so needs no knowledge of the map table.
    manager->buildMap = BuildSaveDogeMap;
    manager->mapCount = static_cast<int>(SaveDogeMaps().size());
    manager->skeletonsCharacter = kCharacters;
    // Only the address is stored, so the default data has to outlive the manager.
    manager->levelData = &LevelSaveDogeData::Default();
    // The order is fixed by the indices listed at the manager's `soundAll`: hurt, lava, poison,
    // bee dies, win.
    manager->soundAll = SceneKit::Sounds(
        scene, "SoundAll",
        {"SaveDoge_Hurt", "SaveDoge_Lava", "SaveDoge_Poison", "SaveDoge_BeeDie", "SaveDoge_Win"});
    BuildLine(scene, camera);
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "SaveDogeCanvas", -1);
    BuildGameplayUi(scene, canvas, manager);
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    for (size_t i = 0; i < kCharacters.size(); ++i) {
        std::string name = "SaveDoge_Character";
        // Needs the character sprites registered at the top of Build. `append` changes `name` in
        // place and returns it, which is why the string is made anew on each pass.
        chooser->spriteSkin.push_back(library.Get(name.append(std::to_string(i))));
    }
    chooser->textVideo = "video_skin_save_doge";
    chooser->textNameLvl = "save_doge";
    manager->uIChooseSkinAll = chooser;
    manager->uIWin = Pelican::BuildUIGameWin(screens);
    manager->uILose = Pelican::BuildUILoseNormal(screens);
    BuildEndPanel<UIWin>(screens, "UIWinSaveDoge", "GOOD DOG!");
    BuildEndPanel<UILose>(screens, "UILoseSaveDoge", "OUCH!");
    engine.EndActivationBatch();
}

}  // namespace TobiRK::SaveDoge
