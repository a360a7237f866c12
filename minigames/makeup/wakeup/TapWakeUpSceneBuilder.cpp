/*
 * Builds the whole race scene in code. Plain coloured sprites are registered by name first, then
 * the camera, sound, controller and screen are created and wired together inside one activation
 * batch. Rooms are not built at this point: the controller receives one template per entry of
 * kRooms and calls the chosen one when a level starts, which runs BuildRoom. Sprite names and pose
 * names are the links between the steps, so a string changed in one place must be changed in the
 * others.
 */
#include "minigames/makeup/wakeup/TapWakeUpSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/makeup/wakeup/MinigameController.h"
#include "minigames/makeup/wakeup/PoseAnimation.h"
#include "minigames/makeup/wakeup/ThemeCharacters.h"
#include "minigames/makeup/wakeup/ThemeLevel.h"
#include "minigames/makeup/wakeup/UIController.h"

namespace TobiRK::Minigame::TapWakeUp {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// A room of the race: its floor colour, the sleeper's and the boss's colours, and the extras' colours.
struct Room {
    // Forms part of the sprite names and of the theme object's name, so it must differ from room
    // to room; two equal names would make both rooms register their sprites under the same keys.
    const char* name;
    Color floor;
    Color sleeper;
    Color boss;
    std::vector<Color> extras;
};

// The order matters: the controller takes templates by index for the first five levels, so Office
// serves levels 1 and 4, Classroom 2 and 5, and Bus 3. From level 6 on the room is random.
const Room kRooms[] = {
    {"Office",
     {0.86f, 0.88f, 0.92f, 1},
     {0.55f, 0.7f, 0.95f, 1},
     {0.35f, 0.35f, 0.4f, 1},
     {{0.9f, 0.6f, 0.5f, 1}, {0.6f, 0.8f, 0.6f, 1}, {0.8f, 0.7f, 0.9f, 1}, {0.95f, 0.85f, 0.5f, 1}}},
    {"Classroom",
     {0.95f, 0.9f, 0.75f, 1},
     {0.95f, 0.6f, 0.7f, 1},
     {0.55f, 0.3f, 0.25f, 1},
     {{0.5f, 0.75f, 0.9f, 1}, {0.9f, 0.55f, 0.4f, 1}, {0.65f, 0.9f, 0.7f, 1}, {0.9f, 0.75f, 0.85f, 1}}},
    {"Bus",
     {0.8f, 0.92f, 0.85f, 1},
     {0.7f, 0.6f, 0.95f, 1},
     {0.3f, 0.45f, 0.35f, 1},
     {{0.95f, 0.7f, 0.45f, 1}, {0.55f, 0.65f, 0.95f, 1}, {0.85f, 0.5f, 0.6f, 1}, {0.6f, 0.85f, 0.85f, 1}}},
};

SceneObject* Child(engine::Engine& e, SceneObject* parent, const std::string& name, float x, float y) {
    SceneObject* o = e.CreateObject(name, parent->transform());
    o->transform()->setLocalPosition({x, y, 0});
    return o;
}

// The keys must match the animation names held by the character components, such as "wake up" in
// WakeableSeatController. A name without a pose raises no error: the character just keeps the
// sprite it had.
PoseAnimation* Poses(SceneObject* o, engine::SpriteRenderer* r,
                     std::initializer_list<std::pair<const char*, std::string>> poses) {
    auto* anim = o->AddComponent<PoseAnimation>();
    anim->spriteRenderer = r;
    for (const auto& [name, sprite] : poses) anim->poses[name] = sprite;
    return anim;
}

// Has to run before a room is built, since BuildRoom and PoseAnimation ask for these sprites by
// name. Names are put together from a kind and the room's name, for example WakeUp_Extra_Bus_2 for
// the third extra of the bus; the caller and the desk are shared by all rooms and carry no room
// name.
void RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    for (const Room& room : kRooms) {
        std::string tag(room.name);
        SceneKit::UnitSprite(library, "WakeUp_Floor_" + tag, {12.0f, 18.0f}, room.floor);
        // The sleeping pose is the sleeper's own colour at 70 percent, so waking up brightens it:
        // the office blue of 0.95 is 0.665 while asleep.
        SceneKit::UnitSprite(
            library, "WakeUp_Sleep_" + tag, {2.2f, 2.6f},
            Color(room.sleeper.r * 0.7f, room.sleeper.g * 0.7f, room.sleeper.b * 0.7f, 1.0f));
        SceneKit::UnitSprite(library, "WakeUp_Awake_" + tag, {2.2f, 3.0f}, room.sleeper);
        SceneKit::UnitSprite(library, "WakeUp_Boss_" + tag, {1.8f, 2.8f}, room.boss);
        SceneKit::UnitSprite(library, "WakeUp_BossAngry_" + tag, {1.8f, 2.8f}, Color(0.85f, 0.2f, 0.2f, 1));
        for (size_t i = 0; i < room.extras.size(); ++i)
            SceneKit::UnitSprite(library, "WakeUp_Extra_" + tag + "_" + std::to_string(i), {1.4f, 1.8f},
                                 room.extras[i]);
    }
    SceneKit::UnitSprite(library, "WakeUp_Caller", {1.8f, 2.6f}, Color(0.95f, 0.75f, 0.4f, 1));
    SceneKit::UnitSprite(library, "WakeUp_CallerShout", {2.1f, 2.8f}, Color(1.0f, 0.55f, 0.2f, 1));
    SceneKit::UnitSprite(library, "WakeUp_CallerWin", {1.8f, 2.8f}, Color(0.4f, 0.85f, 0.4f, 1));
    SceneKit::UnitSprite(library, "WakeUp_CallerLose", {1.8f, 2.4f}, Color(0.5f, 0.5f, 0.55f, 1));
    SceneKit::UnitSprite(library, "WakeUp_Desk", {2.8f, 1.0f}, Color(0.6f, 0.45f, 0.3f, 1));
}

// Returns the root that carries the ThemeLevel, because the controller looks for that component on
// the returned object itself. Everything else hangs below the root, so destroying it at the next
// StartLevel is meant to take the whole room along.
SceneObject* BuildRoom(engine::Engine& e, engine::Transform* parent, const Room& room) {
    std::string tag(room.name);
    SceneObject* root = e.CreateObject("Theme_" + tag, parent);
    auto* theme = root->AddComponent<ThemeLevel>();
    SceneKit::Draw(Child(e, root, "Floor", 0, 0), "WakeUp_Floor_" + tag, -5);

    SceneObject* sleeper = Child(e, root, "Sleeper", -0.9f, -1.0f);
    auto* sleepSprite = SceneKit::Draw(sleeper, "WakeUp_Sleep_" + tag, 2);
    Poses(sleeper, sleepSprite, {{"sleep", "WakeUp_Sleep_" + tag}, {"wake up", "WakeUp_Awake_" + tag}});
    auto* seat = sleeper->AddComponent<WakeableSeatController>();
    // PlaySleep does nothing without this reference, so it has to be set before the seat's Start
    // runs.
    seat->skeletonAnimation = sleeper->GetComponent<PoseAnimation>();
    SceneKit::Draw(Child(e, root, "Desk", -0.9f, -2.4f), "WakeUp_Desk", 3);
    theme->wakeableSeat = seat;

    SceneObject* caller = Child(e, root, "Caller", -3.2f, -1.2f);
    auto* callerSprite = SceneKit::Draw(caller, "WakeUp_Caller", 4);
    Poses(caller, callerSprite,
          {{"idle", "WakeUp_Caller"},
           {"attack", "WakeUp_CallerShout"},
           {"win", "WakeUp_CallerWin"},
           {"lose", "WakeUp_CallerLose"}});
    auto* call = caller->AddComponent<CallerController>();
    call->skeletonAnimation = caller->GetComponent<PoseAnimation>();
    theme->leftCaller = call;

    // Two empty objects mark the boss's path, and BossController derives its speed from their
    // distance. They are 2.6 + 6.0 = 8.6 units apart, which gives 0.43 units a second in a level
    // of 20 seconds. Moving a marker changes the speed but not the time the walk takes.
    SceneObject* top = Child(e, root, "BossStart", 1.4f, 2.6f);
    SceneObject* bottom = Child(e, root, "BossEnd", 1.4f, -6.0f);
    SceneObject* boss = Child(e, root, "Boss", 1.4f, 2.6f);
    auto* bossSprite = SceneKit::Draw(boss, "WakeUp_Boss_" + tag, 6);
    Poses(boss, bossSprite, {{"idle_walk", "WakeUp_Boss_" + tag}, {"angry", "WakeUp_BossAngry_" + tag}});
    auto* walker = boss->AddComponent<BossController>();
    walker->skeletonAnimation = boss->GetComponent<PoseAnimation>();
    walker->startTop = top;
    walker->endBottom = bottom;
    theme->boss = walker;

    for (size_t i = 0; i < room.extras.size(); ++i)
        theme->rightSeatSprites.push_back("WakeUp_Extra_" + tag + "_" + std::to_string(i));
    // The count must not exceed the size of the rightSeats array in ThemeLevel. The extras stand
    // in one column at heights 3, 1, -1, -3 and -5, and those with an odd index are mirrored.
    for (int i = 0; i < 5; ++i) {
        SceneObject* extra =
            Child(e, root, "Extra_" + std::to_string(i), 3.6f, 3.0f - 2.0f * static_cast<float>(i));
        auto* character = extra->AddComponent<RightSeatCharacterController>();
        // The sprite is chosen later, when StartLevel hands each seat its extra through Bind.
        character->spriteRenderer = SceneKit::Draw(extra, "", 1);
        character->isRightSeat = i % 2 == 1;
        theme->rightSeats[static_cast<size_t>(i)] = character;
    }
    return root;
}

}  // namespace

void TapWakeUpSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // Awake builds a room from themeTemplates and UIController::OnEnable subscribes only if
    // minigame is set, yet both are filled after AddComponent. The batch holds activation back
    // until EndActivationBatch, so the wiring below must stay inside it.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SceneObject* cam = scene.CreateObject("WakeUpCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = Color(0.2f, 0.22f, 0.3f, 1.0f);

    SceneObject* soundObj = scene.CreateObject("SoundAll");
    auto* source = soundObj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* sound = soundObj->AddComponent<SoundAll>();
    sound->fxSound = source;
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    // The controller plays these by position: 0 at each tap and 1 at a loss, so the order must be
    // kept.
    sound->audioClips = {clips.Get("WakeUpTap"), clips.Get("WakeUpLose")};

    SceneObject* game = scene.CreateObject("MinigameController");
    auto* controller = game->AddComponent<MinigameController>();
    controller->soundAll = sound;
    engine::Engine* e = &engine;
    for (const Room& room : kRooms) {
        // The template is called long after this loop has ended. It holds plain pointers, which
        // works for the room because kRooms lives as long as the program; the engine must outlive
        // the controller.
        const Room* r = &room;
        controller->themeTemplates.push_back(
            [e, r](engine::Transform* parent) { return BuildRoom(*e, parent, *r); });
    }

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "WakeUpCanvas", -1);
    auto* ui = canvas->AddComponent<UIController>();
    ui->minigame = controller;
    ui->levelText = UiFactory::AddLabel(canvas, "LevelText",
                                        UiPlacement::At({0.5f, 1.0f}, {0, -300}, {600, 100}), "", 64);
    LabelBackdrop::Add(ui->levelText.get());
    SceneObject* counter =
        UiFactory::AddImage(canvas, "TapCounter", UiPlacement::At({0.5f, 1.0f}, {0, -430}, {520, 140}),
                            Color(0.1f, 0.1f, 0.2f, 0.7f))
            ->gameObject();
    // The starting texts of both counters are placeholders that UIController::Start replaces with
    // the level's real numbers.
    ui->tapTextCurrent =
        UiFactory::AddLabel(counter, "TapCurrent", UiPlacement::Center({-90, 0}, {220, 130}), "0", 90);
    ui->tapTextRequired =
        UiFactory::AddLabel(counter, "TapRequired", UiPlacement::Center({120, 0}, {240, 130}), "/ 0", 70);
    ui->objTextTap =
        UiFactory::AddLabel(canvas, "TextTap", UiPlacement::At({0.5f, 0.0f}, {0, 360}, {800, 140}),
                            "TAP TAP TAP!", 96)
            ->gameObject();
    ui->tapToPlayButton =
        UiFactory::AddButton(canvas, "BtnTapToPlay", UiPlacement::At({0.5f, 0.0f}, {0, 380}, {560, 180}),
                             "TAP TO PLAY", {}, Color(0.96f, 0.45f, 0.65f, 1));
    ui->objTutFinger = UiFactory::AddImage(canvas, "TutFinger",
                                           UiPlacement::At({0.5f, 0.0f}, {240, 230}, {140, 140}), "tut_hand")
                           ->gameObject();
    // The finger is drawn close to the play button, and as a raycast target it could take the
    // press meant for it.
    ui->objTutFinger->GetComponent<engine::Image>()->raycastTarget = false;
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    ui->uiGameWin = Pelican::BuildUIGameWin(screens);
    ui->uiGameLose = Pelican::BuildUILoseNormal(screens);
    engine.EndActivationBatch();
}

}  // namespace TobiRK::Minigame::TapWakeUp
