/*
 * Assembles the mouse smash scene: four racers standing still, each with a hammer and a row of
 * lights that leads to a mouse hole. Build makes the manager first and fills it as it goes, then
 * adds the racers and rows, and only then the score board, which reads the finished racer list.
 * Row connects the lights, the mouse and its collider to a MouseSlotMove, which runs them when its
 * row is called. Lane positions, row indexes and manager lists share the racer index, with the
 * player at 0, so they must be changed together.
 */
#include "minigames/tap_timing/mouse_smash/MouseSmashSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/ChooseAnimal.h"
#include "minigames/tap_timing/core/ConfigManager.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/TapTimingSceneKit.h"
#include "minigames/tap_timing/mouse_smash/Mouse.h"
#include "minigames/tap_timing/mouse_smash/MouseSlotMove.h"
#include "minigames/tap_timing/mouse_smash/MouseSmashStrategy.h"
#include "minigames/tap_timing/mouse_smash/MouseSmasherManager.h"

namespace MiniGame::HorseRacing {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;
namespace Kit = TapTimingSceneKit;

// The lanes, the player's first; every lane sits at its own whole x.
const float kSmashLaneX[] = {0.0f, -2.0f, 2.0f, 4.0f};
// The row each lane answers besides the call to every row (the salvos call rows 1, 2 and 3).
const int kRowIndex[] = {1, 2, 3, 2};
// Farthest light first, 1.2 apart: slots are filled in this order, so the light runs down towards
// the racer.
const float kLightZ[] = {5.8f, 4.6f, 3.4f, 2.2f};
// For the bots at racer indexes 1 to 3; Build puts the player's own label in front of them.
const char* const kBotNames[] = {"Squeak", "Nibbles", "Whisker"};

using TapTimingSceneKit::Numbered;

// The hammer over the racer's right shoulder: a handle and a head, tilted down by a swing.
SceneObject* Hammer(engine::Engine& e, Character* racer) {
    // The parts hang from an empty pivot, so turning the pivot swings the whole hammer. The handle
    // is 1 long and centred at 0.5, which puts its near end exactly on the pivot.
    SceneObject* pivot = e.CreateObject("Hammer", racer->transform());
    pivot->transform()->setLocalPosition({0.45f, 1.4f, 0.1f});
    SceneKit::Block(e, "Handle", pivot->transform(), {0, 0, 0.5f}, {0.1f, 0.1f, 1.0f},
                    Color(0.55f, 0.35f, 0.2f, 1));
    SceneKit::Block(e, "Head", pivot->transform(), {0, 0, 1.05f}, {0.5f, 0.35f, 0.35f},
                    Color(0.85f, 0.2f, 0.2f, 1));
    return pivot;
}

// A racer's row: the lights running towards it and the hole with its mouse.
MouseSlotMove* Row(engine::Scene& scene, int lane, const engine::MaterialRef& shine,
                   const engine::MaterialRef& normal) {
    // The row object sits at the lane's x and z 0, so the z values below are distances along the
    // lane measured from the racer.
    engine::Engine& e = scene.engine();
    SceneObject* rowObj = scene.CreateObject(Numbered("Row", lane));
    rowObj->transform()->setPosition({kSmashLaneX[lane], 0, 0});
    auto* row = rowObj->AddComponent<MouseSlotMove>();
    // Rows 1 and 3 have one lane each, while lanes 1 and 3 both answer row 2 or 3 as kRowIndex
    // lists them; a call with 0 reaches all four.
    row->index = kRowIndex[lane];
    row->shineMaterial = shine;
    row->normalMaterial = normal;
    // The board in short tiles, one under each light and the hole.
    for (float z : {6.0f, 4.8f, 3.6f, 2.4f, 1.2f})
        SceneKit::Block(e, "Board", rowObj->transform(), {0, 0.01f, z}, {1.6f, 0.02f, 1.2f},
                        Color(0.55f, 0.4f, 0.25f, 1));
    for (float z : kLightZ) {
        SceneObject* light = SceneKit::Block(e, "Light", rowObj->transform(), {0, 0.04f, z},
                                             {0.8f, 0.03f, 0.8f}, Color::white(), PrimitiveType::Cylinder);
        auto* renderer = light->GetComponent<engine::MeshRenderer>();
        // Starts unlit; the running light later swaps this renderer between the two shared
        // materials.
        renderer->sharedMaterial = normal;
        row->slots.emplace_back(renderer);
    }
    SceneKit::Block(e, "Hole", rowObj->transform(), {0, 0.03f, MouseSmashSceneBuilder::kHoleZ},
                    {1.1f, 0.03f, 1.1f}, Color(0.12f, 0.08f, 0.05f, 1), PrimitiveType::Cylinder);

    // The mouse: its collider is the racer's ring, and rises into the racer's zone when it pops up.
    SceneObject* mouseObj = e.CreateObject("Mouse", rowObj->transform());
    // The ring tag belongs on the object that carries the collider, not on the visible body below
    // it.
    mouseObj->setTag(Const::RING_TRIGGER_TAG);
    // Starts in the hole, at the height MouseOnRoutine returns it to.
    mouseObj->transform()->setLocalPosition({0, Mouse::kDownY, MouseSmashSceneBuilder::kHoleZ});
    auto* body = mouseObj->AddComponent<engine::Rigidbody>();
    // Kinematic and free of gravity, because Mouse sets the height itself and physics must not
    // pull the body down or push it away.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* zone = mouseObj->AddComponent<engine::BoxCollider>();
    zone->setSize({1.2f, 1.2f, 1.6f});
    // The box reaches from 0 to 1.2 above the mouse's origin. In the hole, at -1.6, that is -1.6
    // to -0.4, wholly below the ground; raised to 0 it stands at 0 to 1.2. Along z it runs from
    // -1.4 to 0.2, mostly on the racer's side of the hole.
    zone->setCenter({0, 0.6f, -0.6f});
    zone->setIsTrigger(true);
    auto* mouse = mouseObj->AddComponent<Mouse>();
    // The visible parts get their own child, so a smash that scales the body leaves the collider's
    // size alone.
    SceneObject* look = e.CreateObject("Body", mouseObj->transform());
    SceneKit::Block(e, "Fur", look->transform(), {0, 0.45f, 0}, {0.8f, 0.7f, 0.9f},
                    Color(0.6f, 0.6f, 0.65f, 1), PrimitiveType::Sphere);
    for (float x : {-0.28f, 0.28f})
        SceneKit::Block(e, "Ear", look->transform(), {x, 0.9f, 0}, {0.3f, 0.3f, 0.1f},
                        Color(0.95f, 0.65f, 0.7f, 1), PrimitiveType::Sphere);
    // The nose sits on the -z side, so the mouse looks back at its racer.
    SceneKit::Block(e, "Nose", look->transform(), {0, 0.5f, -0.45f}, {0.15f, 0.15f, 0.15f},
                    Color(0.9f, 0.4f, 0.5f, 1), PrimitiveType::Sphere);
    mouse->body = look;
    // A controller with just the three triggers that Mouse sets; the movement itself is done in
    // code.
    auto states = std::make_shared<engine::AnimatorController>("Mouse");
    states->AddTrigger("Begin").AddTrigger("End").AddTrigger("Beated");
    auto* animator = mouseObj->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(states);
    mouse->animator = animator;
    // One animator serves both roles here, so its controller must know the hit trigger as well as
    // the up and down ones.
    mouse->mouseAnimator = animator;
    row->mouse = mouse;
    return row;
}

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size, Color color = Color::white()) {
    engine::Text* label = UiFactory::AddLabel(parent, name, at, text, size);
    // Labels take no pointer hits, so a tap on the text reaches whatever lies behind it.
    label->raycastTarget = false;
    label->color = color;
    return label;
}

// One score board cell per racer, left to right as they stand: portrait, name and score.
void BuildScoreBoard(SceneObject* gameplay, TapTimingManager* m, const std::vector<std::string>& names) {
    SceneObject* board =
        UiFactory::AddPanel(gameplay, "ScoreBoard", UiPlacement::At({0.5f, 1}, {0, -300}, {1040, 150}));
    for (size_t i = 0; i < m->characters.size(); ++i) {
        Character* c = m->characters[i].get();
        int slot = 0;
        // Counts the lanes with a smaller x to find the cell's place from the left. The player at
        // x 0 has one lane to its left (-2), so slot 1 and cell x -390 + 260 = -130; the racer at
        // 4 gets slot 3 and x 390. Two lanes with the same x would share a cell, and a racer
        // without an entry in kSmashLaneX would read past the array.
        for (float x : kSmashLaneX) slot += x < kSmashLaneX[i] ? 1 : 0;
        SceneObject* cell =
            UiFactory::AddImage(
                board, Numbered("Score", static_cast<int>(i)),
                UiPlacement::Center({-390.0f + 260.0f * static_cast<float>(slot), 0}, {244, 150}),
                Color(0.1f, 0.1f, 0.2f, 0.7f))
                ->gameObject();
        // The cell and its icon let taps through, like the labels.
        cell->GetComponent<engine::Image>()->raycastTarget = false;
        engine::Image* icon = UiFactory::AddImage(cell, "Icon", UiPlacement::Center({-65, 18}, {90, 90}), "");
        icon->raycastTarget = false;
        engine::Text* score = Label(cell, "Text", UiPlacement::Center({55, 18}, {120, 90}), "0", 60,
                                    i == 0 ? Color(1, 0.92f, 0.2f, 1) : Color::white());
        // A racer beyond the end of names gets an empty name.
        engine::Text* name = Label(cell, "Name", UiPlacement::Center({0, -50}, {236, 46}),
                                   i < names.size() ? names[i] : "", 34);
        c->characterIcon = icon;
        c->scoreText = score;
        // The bot keeps its label, so its name can be changed later; the player has no such field
        // to fill.
        if (auto* bot = dynamic_cast<CharacterBot*>(c)) bot->botName = name;
        // Added in racer order, not in screen order, so entry i belongs to characters[i].
        m->characterScore.emplace_back(cell);
    }
}

}  // namespace

void MouseSmashSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    Kit::RegisterParticles(engine);
    // Includes the sounds that Mouse and MouseSlotMove play by these keys, the smash and the
    // countdown whistle.
    Kit::BeginScene(scene, {{SoundEffect::NiceHit, "NiceHit"},
                            {SoundEffect::GainCoin, "GainCoin"},
                            {SoundEffect::SwingWeapon, "SwingWeapon"},
                            {SoundEffect::SwingHammer, "SwingHammer"},
                            {SoundEffect::MouseGetHit, "MouseGetHit"},
                            {SoundEffect::MouseCountDownWhisle, "MouseCountDownWhisle"},
                            {SoundEffect::Finish, "Finish"}});

    auto* m = Kit::BuildManager<MouseSmasherManager>(scene, "MouseSmasherManager", kLevelKey);
    LevelControl* level = m->levelControl.get();
    Kit::AddMusic(m, "MouseSmash_Music");

    // The scene's own look is a plain grey; the game lights it green while it plays.
    engine::Camera* camera =
        Kit::BuildCamera(scene, "MouseSmashCamera", {1, 16, -14}, {45, 0, 0}, Color(0.5f, 0.5f, 0.5f, 1));
    m->gameCamera = camera;
    // The green kept for play; the win camera below uses the same colour, so the background
    // matches when the view changes.
    m->customColor = Color(0.42f, 0.7f, 0.36f, 1);
    SceneObject* winCam = scene.CreateObject("WinCamera");
    auto* winCamera = winCam->AddComponent<engine::Camera>();
    winCamera->orthographic = false;
    winCamera->fieldOfView = 45.0f;
    winCamera->depth = 1.0f;
    winCamera->backgroundColor = m->customColor;
    winCam->transform()->setPosition({1, 4.0f, -10.0f});
    winCam->transform()->setEulerAngles({12, 0, 0});
    // Built switched off, so the game camera has the view until the win camera is turned on.
    winCam->SetActive(false);
    m->winCam = winCam;

    // The lawn is the camera's background: one big ground block would be drawn over the rows.
    m->backGround = scene.CreateObject("Ground");

    // One lit and one unlit material for all rows. Changing a colour here changes it on each light
    // that uses the material, while a row changes a single light by swapping which one it points
    // to.
    auto shine = std::make_shared<engine::Material>("Lit");
    shine->SetColor("_BaseColor", Color(1.0f, 0.85f, 0.1f, 1));
    auto normal = std::make_shared<engine::Material>("Lit");
    normal->SetColor("_BaseColor", Color(0.35f, 0.3f, 0.25f, 1));

    // The racers, the player first, each with its hammer and its row.
    for (int i = 0; i < 4; ++i) {
        Vector3 at{kSmashLaneX[i], 0, 0};
        Character* racer = nullptr;
        if (i == 0) {
            Player* p = Kit::BuildRacer<Player>(scene, "Player", at);
            // Set for the player alone; the bots keep their default.
            p->evaluateByTime = true;
            m->playerHorse = p;
            racer = p;
        } else {
            racer = Kit::BuildRacer<CharacterBot>(scene, Numbered("Bot", i), at);
        }
        // The racers stand at their holes; the score board shows every scored smash.
        racer->movingSpeed = racer->baseMovingSpeed = racer->boostedMovingSpeed = 0.0f;
        racer->isUsingSpeedBoost = false;
        // With no track to run, there is no finish distance to add as in the horse race.
        racer->zOffset = 0.0f;
        auto* strategy = racer->gameObject()->AddComponent<MouseSmashStrategy>();
        // Each strategy gets the hammer built under its own racer, so the two move together.
        strategy->hammer = Hammer(engine, racer);
        m->characters.emplace_back(racer);
        // cannon holds the row objects here, in the same order as characters.
        m->cannon.emplace_back(Row(scene, i, shine, normal)->gameObject());
    }

    SceneObject* canvas = Kit::BuildRaceCanvas(scene, "MouseSmashCanvas", m, camera);
    SceneObject* gameplay = UiFactory::AddPanel(canvas, "GameplayUI");
    // Must follow the racer loop, since the board makes one cell per entry in characters. The
    // names are in racer order: the player, then bots 1 to 3.
    BuildScoreBoard(gameplay, m, {"YOU", kBotNames[0], kBotNames[1], kBotNames[2]});
    // Hidden once it is filled; the manager gets the panel through gameplayUI.
    gameplay->SetActive(false);
    m->gameplayUI = gameplay;
    Kit::BuildFinishText(canvas, m, {0, 250}, {1000, 200}, 120, Color(1.0f, 0.6f, 0.2f, 1));
    SceneObject* lobby = Kit::BuildScreens(canvas, m, "MOUSE SMASH", "TAP WHEN A MOUSE POPS UP",
                                           "TAP WHEN THE MOUSE POPS UP\nUNDER YOUR HAMMER");

    // From level 1 the player picks a catalogue animal before the game.
    Kit::BuildAnimalChooser(scene, canvas, level, lobby, m->playerHorse.get(), "video_skin_mouse_smash", "");
    // Comes after all wiring, so objects held back by the batch find their references in place
    // when they wake.
    engine.EndActivationBatch();
}

}  // namespace MiniGame::HorseRacing
