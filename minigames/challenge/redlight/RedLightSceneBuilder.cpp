/*
 * Assembles the whole minigame in code: it registers flat-coloured sprites, then creates the
 * track, HUD, runners and end screens and wires them into one GreenRedLightManager. The manager is
 * the meeting point, as each helper stores what it made in the manager's fields and later helpers
 * read it from there. Maps are the exception: the manager receives their builder functions, and
 * none is run here. Sprites are referred to by name, so a name used in a helper has to match one
 * from RegisterSprites. Tags work the same way between the triggers built here and the player's
 * trigger handler.
 */
#include "minigames/challenge/redlight/RedLightSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/redlight/AllMap.h"
#include "minigames/challenge/redlight/BotMove.h"
#include "minigames/challenge/redlight/GreenRedLightManager.h"
#include "minigames/challenge/redlight/PlayerMove.h"
#include "minigames/challenge/redlight/RandomMovement.h"
#include "minigames/challenge/redlight/Teleport.h"
#include "minigames/challenge/redlight/TrapBomb.h"
#include "minigames/challenge/redlight/TrapChong.h"
#include "minigames/challenge/redlight/UIChooseSkinSquid.h"
#include "minigames/challenge/skeleton/AniSquid.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/SkinManagerAll.h"

namespace Challenge::RedLight {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;

// Generous next to the distance: from kStartY to kFinishY is 6.4 units, about 3.6 s of straight
// running at kPlayerSpeed. The rest is for red lights, traps and detours.
constexpr float kCountdownSeconds = 30.0f;
constexpr float kStartY = -4.4f;
constexpr float kFinishY = 2.0f;
constexpr float kWatcherY = 3.4f;
constexpr float kPlayerSpeed = 1.8f;
const std::vector<std::string> kSkins = {"Pink", "Teal", "Amber", "Violet", "Lime", "Navy"};
// Paired with kSkins by index, so a new skin needs a colour at the same position; RegisterSprites
// reads this array for each index of kSkins.
const Color kSkinColors[] = {{0.95f, 0.45f, 0.65f, 1}, {0.2f, 0.7f, 0.7f, 1},   {0.95f, 0.65f, 0.2f, 1},
                             {0.6f, 0.4f, 0.9f, 1},    {0.55f, 0.85f, 0.3f, 1}, {0.25f, 0.3f, 0.6f, 1}};
// One start position per bot. The middle is left free for the player, who starts at x 0, and
// BuildRunners loops over exactly these four.
const float kBotX[] = {-4.3f, -2.2f, 2.2f, 4.3f};

void RegisterSprites(engine::Engine& engine) {
    auto sprite = [&engine](const std::string& name, Vector2 units, Color color) {
        SceneKit::UnitSprite(engine, name, units, color);
    };
    // Each skin gets two sprites under fixed prefixes. The skin manager is given the "RL_Runner_"
    // prefix and LookSprites rebuilds the "RL_LookBall_" names, so a changed prefix has to change
    // there too.
    for (size_t i = 0; i < kSkins.size(); ++i) {
        sprite("RL_Runner_" + kSkins[i], {0.9f, 0.9f}, kSkinColors[i]);
        sprite("RL_LookBall_" + kSkins[i], {2.6f, 2.6f}, kSkinColors[i]);
    }
    sprite("RL_BotRunner", {0.8f, 0.8f}, {0.2f, 0.55f, 0.35f, 1});
    sprite("RL_Track", {13.5f, 24}, {0.86f, 0.76f, 0.55f, 1});
    sprite("RL_Finish", {13.5f, 0.35f}, {0.9f, 0.15f, 0.2f, 1});
    sprite("RL_StartLine", {13.5f, 0.12f}, {1, 1, 1, 0.8f});
    sprite("RL_WatcherFace", {2.2f, 1.8f}, {0.98f, 0.55f, 0.15f, 1});
    sprite("RL_WatcherTurned", {2.2f, 1.8f}, {0.35f, 0.25f, 0.2f, 1});
    sprite("RL_EyeDot", {0.5f, 0.5f}, {1, 0, 0, 1});
    sprite("RL_SkyGreen", {13.5f, 2.6f}, {0.3f, 0.75f, 0.35f, 1});
    sprite("RL_SkyRed", {13.5f, 2.6f}, {0.8f, 0.2f, 0.2f, 1});
    sprite("RL_Peel", {0.8f, 0.45f}, {1.0f, 0.9f, 0.2f, 1});
    sprite("RL_Spikes", {1.2f, 1.2f}, {0.45f, 0.45f, 0.5f, 1});
    sprite("RL_SpikesSprung", {1.2f, 1.2f}, {0.7f, 0.1f, 0.1f, 1});
    sprite("RL_Pad", {1.3f, 1.3f}, {0.55f, 0.3f, 0.85f, 1});
    sprite("RL_PadExit", {1.0f, 1.0f}, {0.75f, 0.55f, 0.95f, 0.6f});
    sprite("RL_Wall", {2.2f, 0.45f}, {0.45f, 0.3f, 0.2f, 1});
    sprite("RL_BombBall", {0.9f, 0.9f}, {0.12f, 0.12f, 0.12f, 1});
    sprite("RL_BlastCircle", {2.6f, 2.6f}, {1.0f, 0.5f, 0.1f, 0.75f});
    sprite("RL_ShieldPickup", {0.7f, 0.7f}, {0.3f, 0.85f, 1.0f, 1});
    sprite("RL_ShieldAura", {1.4f, 1.4f}, {0.3f, 0.85f, 1.0f, 0.35f});
    sprite("RL_FxDead", {1.2f, 1.2f}, {0.6f, 0.05f, 0.05f, 0.8f});
    sprite("RL_FxTele", {1.2f, 1.2f}, {0.85f, 0.7f, 1.0f, 0.7f});
    const char* lamps[] = {"Red", "Yellow", "Green"};
    const Color lit[] = {{1, 0.1f, 0.1f, 1}, {1, 0.9f, 0.1f, 1}, {0.1f, 0.95f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        // The unlit lamp is the lit colour at 30 percent brightness with full alpha: red (1, 0.1,
        // 0.1) becomes (0.3, 0.03, 0.03). BuildHud puts the same names together from the same
        // three words.
        sprite(std::string("RL_LampDot_") + lamps[i] + "_Off", {1, 1},
               {lit[i].r * 0.3f, lit[i].g * 0.3f, lit[i].b * 0.3f, 1});
        sprite(std::string("RL_LampDot_") + lamps[i] + "_On", {1, 1}, lit[i]);
    }
    sprite("RL_StickBaseCircle", {1, 1}, {1, 1, 1, 0.3f});
    sprite("RL_StickKnob", {1, 1}, {1, 1, 1, 0.85f});
    sprite("RL_Bird", {1, 1}, {0.3f, 0.3f, 0.35f, 1});
}

// The chooser's previews of the skins, in skin order.
std::vector<std::string> LookSprites() {
    std::vector<std::string> looks;
    for (const std::string& skin : kSkins) looks.push_back("RL_LookBall_" + skin);
    return looks;
}

// A trigger on the track: its sprite, tag and box (or circle when radius > 0).
SceneObject* TrackTrigger(SceneObject* parent, const std::string& name, const std::string& sprite,
                          const std::string& tag, Vector2 at, Vector2 box, float radius = 0.0f) {
    // The tag decides what a touch does, since PlayerMove::OnTriggerEnter2D branches on it. The
    // box is ignored when a radius is given, which is why such callers pass an empty one. As
    // triggers, these shapes report a runner without blocking it.
    SceneObject* obj = SceneKit::SpriteAt(parent, name, sprite, {at.x, at.y, 0}, 2)->gameObject();
    obj->setTag(tag);
    if (radius > 0.0f) {
        auto* circle = obj->AddComponent<engine::CircleCollider2D>();
        circle->setRadius(radius);
        circle->setIsTrigger(true);
    } else {
        auto* collider = obj->AddComponent<engine::BoxCollider2D>();
        collider->setSize(box);
        collider->setIsTrigger(true);
    }
    return obj;
}

// Puts the trap component on the trigger object itself, which also serves as objTurnOff. The
// sprung look is its child, so it moves along when the spikes slide, and it starts hidden. The
// touch radius of 0.5 is a little less than half of the 1.2 wide sprite, so grazing a corner
// doesn't count.
TrapChong* Spikes(SceneObject* parent, const std::string& name, Vector2 at) {
    SceneObject* obj = TrackTrigger(parent, name, "RL_Spikes", "Missile", at, {}, 0.5f);
    auto* trap = obj->AddComponent<TrapChong>();
    trap->objTurnOff = obj;
    trap->objTurnOn = SceneKit::SpriteAt(obj, "Sprung", "RL_SpikesSprung", {0, 0, 0}, 3)->gameObject();
    trap->objTurnOn->SetActive(false);
    return trap;
}

// Gives each map a root object of its own, with the AllMap on it. The builders hang their traps
// under this root, so the whole map can be moved, hidden or removed through that one object.
AllMap* NewMap(SceneObject* parent, const std::string& name) {
    SceneObject* root = parent->CreateChild(name);
    return root->AddComponent<AllMap>();
}

// The first map: an open track and the arrow hint.
AllMap* BuildMapOpen(SceneObject* parent) {
    return NewMap(parent, "Map_0");
}

// Peels, a fixed and a sliding spike trap, and a shield pickup.
AllMap* BuildMapSpikes(SceneObject* parent) {
    AllMap* map = NewMap(parent, "Map_1");
    SceneObject* root = map->gameObject();
    TrackTrigger(root, "Peel", "RL_Peel", "Fruit", {-2.6f, -2.4f}, {0.8f, 0.45f});
    TrackTrigger(root, "Peel2", "RL_Peel", "Fruit", {1.6f, 0.6f}, {0.8f, 0.45f});
    Spikes(root, "Spikes", {2.9f, -1.2f});
    TrapChong* sliding = Spikes(root, "SlidingSpikes", {3.6f, 1.0f});
    // Slides from x 3.6 to 5.6 in 1.6 s and back again without end, a full cycle of 3.2 s. It is
    // created paused and handed over through dotweenAll; a tween left out of that list would be
    // out of the map's reach.
    engine::TweenHandle slide = engine::Tweens::DOMoveX(sliding->transform(), 5.6f, 1.6f);
    slide.SetLoops(-1, engine::LoopType::Yoyo).Pause();
    map->dotweenAll.push_back(slide);
    TrackTrigger(root, "ShieldPickup", "RL_ShieldPickup", "SugarCandy", {-4.6f, 0.2f}, {}, 0.35f);
    return map;
}

// A wall, a teleport pad and a timed bomb.
AllMap* BuildMapBomb(SceneObject* parent) {
    AllMap* map = NewMap(parent, "Map_2");
    SceneObject* root = map->gameObject();
    // Despite its name the wall doesn't block: it is a trigger, and touching it without a shield
    // loses the game.
    TrackTrigger(root, "Wall", "RL_Wall", "Wall", {3.2f, -2.4f}, {2.2f, 0.45f});
    SceneObject* pad = TrackTrigger(root, "Teleport", "RL_Pad", "Shape", {-3.4f, -3.4f}, {}, 0.55f);
    auto* tele = pad->AddComponent<Teleport>();
    // The exit is a bare sprite without a collider, so arriving on it triggers nothing. It lies at
    // the pad's x but 4 units further up, from y -3.4 to 0.6, which makes the pad a shortcut
    // toward the finish.
    tele->pointTele =
        SceneKit::SpriteAt(root, "TeleportExit", "RL_PadExit", {-3.4f, 0.6f, 0}, 1)->gameObject();
    // An empty parent holds the body and the blast side by side, so either can be shown without
    // the other. The countdown text hangs under the body and disappears with it.
    SceneObject* bombObj = root->CreateChild("Bomb");
    bombObj->transform()->setLocalPosition({3.6f, 1.0f, 0});
    auto* bomb = bombObj->AddComponent<TrapBomb>();
    bomb->timeDelay = 2.0f;
    bomb->objBomb = SceneKit::SpriteAt(bombObj, "Body", "RL_BombBall", {0, 0, 0}, 2)->gameObject();
    SceneObject* label = bomb->objBomb->CreateChild("Count");
    label->transform()->setLocalPosition({0, 0, -0.1f});
    auto* count = label->AddComponent<engine::TextMeshWorld>();
    count->text = "3";
    count->fontSize = 48;
    count->sortingOrder = 4;
    bomb->txtBomb = count;
    // The blast takes a runner it reaches off the track, as a wall does.
    bomb->objDead = TrackTrigger(bombObj, "Blast", "RL_BlastCircle", "Wall", {0, 0}, {}, 1.3f);
    // An inactive blast touches nobody, so the bomb does no harm until this object is switched on.
    // Its radius of 1.3 matches the 2.6 wide sprite, so the visible circle is the area that
    // counts.
    bomb->objDead->SetActive(false);
    // Registers the bomb with its map, as dotweenAll does for moving traps.
    map->bombAll.push_back(bomb);
    return map;
}

// Gives a runner its physics body for a track seen from above: no gravity to pull it down the
// screen, and no rotation, so a bump against an edge can't tilt it. The circle is solid and not a
// trigger, since the edges have to hold it. The returned body is what the runner drives through
// rb.
engine::Rigidbody2D* RunnerBody(SceneObject* obj, float radius) {
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    body->setGravityScale(0.0f);
    body->setFreezeRotation(true);
    obj->AddComponent<engine::CircleCollider2D>()->setRadius(radius);
    return body;
}

// Builds what the player and the bots share. The body sprite sits under a separate Visual child,
// so a change made to pointPlayer leaves the collider, the shield and the label alone. Both
// effects start hidden and use order 7, above the body at 5 and the player's shield at 6.
void RunnerParts(RunnerMove* runner, const std::string& sprite) {
    SceneObject* obj = runner->gameObject();
    SceneObject* visual = obj->CreateChild("Visual");
    auto* body = SceneKit::SpriteAt(visual, "Body", sprite, {0, 0, 0}, 5);
    runner->pointPlayer = visual;
    auto* ani = obj->AddComponent<AniSquid>();
    ani->body = body;
    runner->aniPlayer = ani;
    runner->fxDead = SceneKit::SpriteAt(obj, "FxDead", "RL_FxDead", {0, 0, 0}, 7)->gameObject();
    runner->fxDead->SetActive(false);
    runner->fxTele = SceneKit::SpriteAt(obj, "FxTele", "RL_FxTele", {0, 0, 0}, 7)->gameObject();
    runner->fxTele->SetActive(false);
}

// Creates the player first, then the bots, and returns the player so that Build can attach the
// stick, which this function doesn't set. Within it, RunnerParts has to come before the skin
// manager, which takes the body sprite from aniPlayer.
PlayerMove* BuildRunners(engine::Scene& scene, GreenRedLightManager* manager) {
    SceneObject* playerObj = scene.CreateObject("Player");
    playerObj->transform()->setPosition({0, kStartY, 0});
    auto* player = playerObj->AddComponent<PlayerMove>();
    player->moveSpeed = kPlayerSpeed;
    player->rb = RunnerBody(playerObj, 0.42f);
    RunnerParts(player, "RL_Runner_" + kSkins[0]);
    player->objShield = SceneKit::SpriteAt(playerObj, "Shield", "RL_ShieldAura", {0, 0, 0}, 6)->gameObject();
    player->objShield->SetActive(false);
    SceneObject* you = playerObj->CreateChild("TxtYou");
    you->transform()->setLocalPosition({0, 0.85f, -0.1f});
    auto* label = you->AddComponent<engine::TextMeshWorld>();
    label->text = "YOU";
    label->fontSize = 40;
    label->sortingOrder = 8;

    auto* skins = playerObj->AddComponent<SkinManagerAll>();
    // Sprite names are the prefix plus a skin name, as in "RL_Runner_Teal". The player starts in
    // the first skin, set by the RunnerParts call above.
    skins->skinNames = kSkins;
    skins->spritePrefix = "RL_Runner_";
    skins->skeletonMecanim = player->aniPlayer->body;
    manager->skinManager = skins;

    // Collected while the runners are made, each after RunnerBody has added its circle. Five
    // runners give ten pairs to exclude below; a runner missing from this list would bump into the
    // others.
    std::vector<engine::Collider2D*> colliders = {playerObj->GetComponent<engine::Collider2D>()};
    for (int i = 0; i < 4; ++i) {
        SceneObject* botObj = scene.CreateObject("Bot" + std::to_string(i));
        botObj->transform()->setPosition({kBotX[i], kStartY, 0});
        auto* bot = botObj->AddComponent<BotMove>();
        // The bots run at 1.0, 1.1, 1.2 and 1.3, so they spread out along the track and all stay
        // slower than the player's 1.8.
        bot->moveSpeed = 1.0f + 0.1f * static_cast<float>(i);
        bot->rb = RunnerBody(botObj, 0.38f);
        RunnerParts(bot, "RL_BotRunner");
        colliders.push_back(botObj->GetComponent<engine::Collider2D>());
    }
    // Runners pass through each other; only the track's edges hold them.
    for (size_t a = 0; a < colliders.size(); ++a)
        for (size_t b = a + 1; b < colliders.size(); ++b)
            engine::Physics2D::Get().IgnoreCollision(colliders[a], colliders[b]);
    return player;
}

// Lays out the field and leaves it in its green state: the green sky and the turned watcher are
// visible, while the red sky and the face are off. The two skies share one place, and so do the
// two watchers, so one of each pair should be active at a time.
void BuildTrack(engine::Scene& scene, GreenRedLightManager* manager) {
    SceneObject* track = scene.CreateObject("Track");
    SceneKit::SpriteAt(track, "TrackFloor", "RL_Track", {0, 0, 0}, -10);
    SceneKit::SpriteAt(track, "StartLine", "RL_StartLine", {0, kStartY - 0.7f, 0}, -9);
    TrackTrigger(track, "Finish", "RL_Finish", "Finish", {0, kFinishY}, {13.5f, 0.35f});
    manager->objLightGreen =
        SceneKit::SpriteAt(track, "LightGreen", "RL_SkyGreen", {0, kWatcherY, 0}, -8)->gameObject();
    manager->objLightRed =
        SceneKit::SpriteAt(track, "LightRed", "RL_SkyRed", {0, kWatcherY, 0}, -8)->gameObject();
    manager->objLightRed->SetActive(false);
    manager->bossBack =
        SceneKit::SpriteAt(track, "WatcherTurned", "RL_WatcherTurned", {0, kWatcherY, 0}, 1)->gameObject();
    manager->bossFront =
        SceneKit::SpriteAt(track, "WatcherFace", "RL_WatcherFace", {0, kWatcherY, 0}, 1)->gameObject();
    manager->bossFront->SetActive(false);
    // As a child of the face, the eye shows only while the face is active too, even after a catch
    // has switched it on.
    manager->objEyeRed =
        SceneKit::SpriteAt(manager->bossFront.get(), "EyeRed", "RL_EyeDot", {0, 0.2f, 0}, 2)->gameObject();
    manager->objEyeRed->SetActive(false);
    // The edges of the track.
    auto edge = [track](const std::string& name, Vector2 at, Vector2 size) {
        // Unlike the traps, the edges are plain colliders without a sprite or a tag, so they stop
        // runners and have no other effect.
        SceneObject* obj = track->CreateChild(name);
        obj->transform()->setLocalPosition({at.x, at.y, 0});
        obj->AddComponent<engine::BoxCollider2D>()->setSize(size);
    };
    edge("EdgeLeft", {-6.3f, 0}, {0.5f, 24});
    edge("EdgeRight", {6.3f, 0}, {0.5f, 24});
    edge("EdgeBottom", {0, kStartY - 1.2f}, {13.5f, 0.5f});
    // The finish has to be reachable before this edge stops the player. The edge's lower side is
    // at 2.75, so a runner of radius 0.42 can get its centre to 2.33, well past the finish box,
    // which begins at 1.825.
    edge("EdgeTop", {0, kFinishY + 1.0f}, {13.5f, 0.5f});

    SceneObject* arrow = track->CreateChild("ArrowTut");
    arrow->transform()->setLocalPosition({0, kStartY + 1.4f, -0.1f});
    auto* hint = arrow->AddComponent<engine::TextMeshWorld>();
    hint->text = "RUN UP!";
    hint->fontSize = 56;
    hint->color = {1, 1, 0.3f, 1};
    hint->sortingOrder = 9;
    manager->objArrowTut = arrow;
    // Bobs the hint between y -3.0 and -2.2, 0.6 s each way. Tween and object both start idle, so
    // showing the hint takes activating objArrowTut and playing doMoveArrow.
    manager->doMoveArrow = engine::Tweens::DOMoveY(arrow->transform(), kStartY + 2.2f, 0.6f);
    manager->doMoveArrow.SetLoops(-1, engine::LoopType::Yoyo).Pause();
    arrow->SetActive(false);
}

// Fills the canvas and stores the widgets in the manager. Children added later lie above earlier
// ones, which is why the bird comes first. Images that are mere decoration turn raycastTarget off,
// so that they don't take touches meant for the controls.
void BuildHud(SceneObject* canvas, GreenRedLightManager* manager) {
    // A bird wandering over the top of the field, under the lights and counters.
    engine::Image* bird =
        UiFactory::AddImage(canvas, "Bird", UiPlacement::Center({0, 0}, {110, 110}), "RL_Bird");
    bird->raycastTarget = false;
    // The centred placement is only provisional, as RandomMovement moves the bird to a random
    // point when it starts.
    bird->gameObject()->AddComponent<RandomMovement>();
    SceneObject* lights =
        UiFactory::AddPanel(canvas, "TrafficLight", UiPlacement::At({0.5f, 1}, {0, -465}, {420, 130}));
    UiFactory::AddImage(lights, "Case", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.12f, 0.85f))
        ->raycastTarget = false;
    const char* lamps[] = {"Red", "Yellow", "Green"};
    // The order red, yellow, green fixes the indexes used for the lamps. For yellow, i is 1: the
    // lamp sits at x 0, with its unlit sprite at index 2 of spriteTraffic and its lit one at 3.
    // Reordering the words would light the wrong lamp.
    for (int i = 0; i < 3; ++i) {
        std::string off = std::string("RL_LampDot_") + lamps[i] + "_Off";
        engine::Image* lamp = UiFactory::AddImage(
            lights, std::string("Lamp") + lamps[i],
            UiPlacement::Center({-140.0f + 140.0f * static_cast<float>(i), 0}, {110, 110}), off);
        lamp->raycastTarget = false;
        manager->imgTraffic.push_back(lamp);
        manager->spriteTraffic.push_back(off);
        manager->spriteTraffic.push_back(std::string("RL_LampDot_") + lamps[i] + "_On");
    }
    manager->txtTime =
        UiFactory::AddLabel(canvas, "TxtTime", UiPlacement::At({1, 1}, {-60, -460}, {200, 130}), "05", 80);
    manager->txtLevel = UiFactory::AddLabel(canvas, "TxtLevel",
                                            UiPlacement::At({0, 1}, {40, -475}, {280, 110}), "LEVEL 1", 52);
    LabelBackdrop::Add(manager->txtTime.get());
    LabelBackdrop::Add(manager->txtLevel.get());

    SceneObject* stickArea =
        UiFactory::AddImage(canvas, "Joystick", UiPlacement::At({0.5f, 0}, {0, 200}, {340, 340}),
                            "RL_StickBaseCircle")
            ->gameObject();
    // The base image carries the Joystick and serves as its background, with the knob as the
    // handle. The knob ignores raycasts, so a touch on it reaches the base below.
    auto* stick = stickArea->AddComponent<engine::Joystick>();
    stick->background = stickArea->GetComponent<engine::RectTransform>();
    engine::Image* knob =
        UiFactory::AddImage(stickArea, "Handle", UiPlacement::Center({0, 0}, {140, 140}), "RL_StickKnob");
    knob->raycastTarget = false;
    stick->handle = knob->gameObject()->GetComponent<engine::RectTransform>();
    manager->joystick = stick;

    engine::Button* shield =
        UiFactory::AddButton(canvas, "BtnShield", UiPlacement::At({1, 0}, {-40, 210}, {220, 180}), "SHIELD",
                             {}, Color(0.3f, 0.8f, 1.0f, 1));
    manager->btnShield = shield;
    engine::Image* video = UiFactory::AddImage(shield->gameObject(), "Video",
                                               UiPlacement::At({1, 1}, {-30, -20}, {90, 70}), "icon_video");
    video->raycastTarget = false;
    // The video icon and the "FREE" label are both created here, and the manager gets a reference
    // to each so that it can show the one that applies.
    manager->objVideoShield = video->gameObject();
    manager->objOneShield = UiFactory::AddLabel(shield->gameObject(), "Free",
                                                UiPlacement::At({0.5f, 1}, {0, 30}, {200, 60}), "FREE", 40)
                                ->gameObject();
    engine::Text* tut =
        UiFactory::AddLabel(canvas, "TutMove", UiPlacement::At({0.5f, 0.5f}, {0, -60}, {1000, 80}),
                            "Hold the stick to run; stand still on red!", 44);
    LabelBackdrop::Add(tut);
    // PlayerMove hides this hint on the first forward or backward run, or as soon as a red begins.
    manager->objTut = tut->gameObject();
}

}  // namespace

// Order matters here. Sprites are registered before anything names them, the manager exists before
// the helpers fill it, and the HUD is built before the player is given the stick. Creation and
// wiring take place inside one activation batch, so additions belong before EndActivationBatch.
void RedLightSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 12.0f, {0.4f, 0.62f, 0.4f, 1});

    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = kWord;
    game->ownProgress = true;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);

    SceneObject* managerObj = scene.CreateObject("GreenRedLightManager");
    auto* manager = managerObj->AddComponent<GreenRedLightManager>();
    manager->game = game;
    // Game and manager share one countdown, so this has to follow the line that creates it.
    manager->missionTime = game->missionTime;
    // Sounds are played by number, with 0 for a catch, so the order of this list matters and new
    // names belong at its end.
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll",
                                         {"RL_Caught", "RL_Green", "RL_Red", "RL_Blast", "RL_Spikes",
                                          "RL_Teleport", "RL_BotSpikes", "RL_BotSlip"});
    // Stores the functions without calling them. Their order is the order of the maps, from the
    // open track to the bomb.
    manager->objMaps = {BuildMapOpen, BuildMapSpikes, BuildMapBomb};
    BuildTrack(scene, manager);
    BuildHud(canvas, manager);
    PlayerMove* player = BuildRunners(scene, manager);
    // The stick comes from BuildHud. With the calls swapped this would copy an empty reference,
    // and FixedUpdate would read zero on both axes.
    player->joystick = manager->joystick;
    manager->playMove = player;
    manager->uIChooseSkinSquid = ChallengeSceneKit::ThemeChooser<UIChooseSkinSquid>(canvas, LookSprites());
    // Added after the HUD and the theme chooser, so the end screens lie above both on the canvas.
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::RedLight
