/*
 * Builds the pass-the-bomb scene in code. Sprites are registered first under fixed names, then the
 * controller, canvas, game object, countdown, sounds, ring and hint are created and joined by
 * writing references into the controller and the game object. All of that wiring is done before
 * the activation batch ends. The order in which the seats are added is the order in which the bomb
 * travels.
 */
#include "minigames/challenge/passbomb/PassBombSceneBuilder.h"

#include <cmath>
#include <string>

#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/passbomb/BasePlayer.h"
#include "minigames/challenge/passbomb/LevelBombController.h"
#include "minigames/challenge/passbomb/SoundManager.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/GameSoundPlayer.h"

namespace Challenge::PassBomb {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;

// kLooks and kLookColors are indexed by seat, so each needs at least this many entries.
constexpr int kPlayers = 5;
constexpr float kRingRadius = 3.2f;
// Height of the ring's centre. The seats, the aim of the arms and the floor circle all use it, so
// they move together when it changes.
constexpr float kRingY = -0.8f;
const char* kLooks[] = {"Blue", "Red", "Green", "Orange", "Pink"};
const Color kLookColors[] = {{0.3f, 0.5f, 0.95f, 1},
                             {0.9f, 0.3f, 0.3f, 1},
                             {0.35f, 0.8f, 0.4f, 1},
                             {0.98f, 0.6f, 0.2f, 1},
                             {0.95f, 0.5f, 0.75f, 1}};

// These names must match the ones used in BuildPlayer and Build. A player's name is put together
// from kLooks, so seat 0 uses PB_Player_Blue.
void RegisterSprites(engine::Engine& engine) {
    for (int i = 0; i < kPlayers; ++i)
        SceneKit::UnitSprite(engine, std::string("PB_Player_") + kLooks[i], {1.3f, 1.3f}, kLookColors[i]);
    SceneKit::UnitSprite(engine, "PB_BurntBall", {1.3f, 1.3f}, {1, 1, 1, 1});
    SceneKit::UnitSprite(engine, "PB_Hand", {0.9f, 0.22f}, {0.95f, 0.8f, 0.65f, 1});
    SceneKit::UnitSprite(engine, "PB_Bomb", {0.7f, 0.7f}, {0.1f, 0.1f, 0.1f, 1});
    SceneKit::UnitSprite(engine, "PB_Fuse", {0.1f, 0.35f}, {1.0f, 0.55f, 0.1f, 1});
    SceneKit::UnitSprite(engine, "PB_BlastCircle", {2.6f, 2.6f}, {1.0f, 0.5f, 0.1f, 0.8f});
    SceneKit::UnitSprite(engine, "PB_FloorCircle", {8.6f, 8.6f}, {0.35f, 0.55f, 0.35f, 1});
}

// Builds one seat. Seat 0 is the human, a plain BasePlayer whose OnUpdate does nothing, so it
// passes only on a tap; the other seats are BotControllers that pass by themselves.
BasePlayer* BuildPlayer(engine::Scene& scene, int i) {
    // Counter-clockwise from the bottom: the bomb travels round the ring.
    float angle = -1.5707963f + 6.2831853f * static_cast<float>(i) / kPlayers;
    // Seat 0, at -90 degrees, stands at (0, -4.0). Seat 1 is 72 degrees further on, at -18
    // degrees, which gives about (3.04, -1.79).
    Vector3 at{kRingRadius * std::cos(angle), kRingY + kRingRadius * std::sin(angle), 0};
    std::string name = i == 0 ? "Player" : "Bot";
    if (i > 0) name.append(std::to_string(i));
    SceneObject* obj = scene.CreateObject(name);
    obj->transform()->setPosition(at);
    BasePlayer* p = i == 0 ? obj->AddComponent<BasePlayer>() : obj->AddComponent<BotController>();
    p->IsPlayer = i == 0;
    p->body = SceneKit::SpriteAt(obj, "Body", std::string("PB_Player_") + kLooks[i], {0, 0, 0}, 3);
    // Shares the body's place and sorting order and starts hidden. Die shows it and hides the
    // body, so only one of the two is seen.
    auto* burnt = SceneKit::SpriteAt(obj, "Burnt", "PB_BurntBall", {0, 0, 0}, 3);
    burnt->gameObject()->SetActive(false);
    p->listSprRenders.push_back(burnt);
    // The hand points to the middle of the ring; the bomb sits in it.
    SceneObject* hand = obj->CreateChild("Hand");
    // The angle in degrees from the seat to the ring's centre at (0, kRingY). For seat 0 it is
    // atan2(3.2, 0), or 90, so the arm points straight up.
    float toCentre = std::atan2(kRingY - at.y, -at.x) * 57.29578f;
    hand->transform()->setLocalEulerAngles({0, 0, 0});
    // The aim sits on this child and the hand itself rests at 0. The give and take swings turn the
    // hand to 45 or -45 and back to 0, which would wipe out an aim stored on the hand.
    SceneObject* arm = hand->CreateChild("Arm");
    arm->transform()->setLocalEulerAngles({0, 0, toCentre});
    SceneKit::SpriteAt(arm, "Palm", "PB_Hand", {0.85f, 0, 0}, 4);
    // As a child of the arm the bomb swings with the hand, and its fuse, a child in turn, is shown
    // and hidden with it.
    p->bomb = SceneKit::SpriteAt(arm, "Bomb", "PB_Bomb", {1.35f, 0, 0}, 5)->gameObject();
    SceneKit::SpriteAt(p->bomb.get(), "Fuse", "PB_Fuse", {0, 0.45f, 0}, 5);
    p->hand = hand;
    if (i == 0) {
        SceneObject* you = obj->CreateChild("TxtYou");
        you->transform()->setLocalPosition({0, -1.1f, -0.1f});
        auto* label = you->AddComponent<engine::TextMeshWorld>();
        label->text = "YOU";
        label->fontSize = 48;
        label->sortingOrder = 8;
    }
    return p;
}

}  // namespace

void PassBombSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    auto* c = scene.CreateObject("LevelBombController")->AddComponent<LevelBombController>();
    ChallengeSceneKit::Camera(scene, 10.0f, {0.2f, 0.3f, 0.25f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Bomb";
    game->ownProgress = true;
    game->quietWin = true;
    game->winDelay = 1.0f;
    // The controller's Start later writes a random whole number from 15 to 19 into this
    // countdown's numTime.
    game->missionTime = ChallengeSceneKit::Countdown(canvas, 17.0f);
    c->game = game;
    c->missionTime = game->missionTime;
    auto* sound = GameSoundPlayer::Create<SoundManager>(scene, "SoundManager");
    sound->audioBomb = sound->Clip("PB_Blast");
    sound->audioTake = sound->Clip("PB_Take");
    SceneKit::SpriteAt(scene.CreateObject("Floor"), "Ring", "PB_FloorCircle", {0, kRingY, 0}, -5);
    // Added in seat order, because OnPass uses the giver's id plus one as an index into this list.
    for (int i = 0; i < kPlayers; ++i) c->listPlayer.push_back(BuildPlayer(scene, i));
    // Must be the seat that BuildPlayer marks with IsPlayer: Update reads taps for this reference,
    // while TimeOut finds the human by the flag.
    c->player = c->listPlayer[0];
    // Order 9 puts the blast above the players' parts at 3 to 5 and the label at 8. The controller
    // hides it in Start and moves it to the bomb in TimeOut.
    c->fxBomb = SceneKit::SpriteAt(scene.CreateObject("FxBomb"), "Blast", "PB_BlastCircle", {0, 0, 0}, 9)
                    ->gameObject();
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "HandTut", UiPlacement::At({0.5f, 0}, {0, 240}, {1000, 200}));
    UiFactory::AddLabel(tut, "Text", UiPlacement::At({0.5f, 1}, {0, 0}, {1000, 90}), "TAP TO PASS THE BOMB!",
                        60);
    // Kept out of raycasts so that the picture does not catch the tap it asks for.
    UiFactory::AddImage(tut, "Hand", UiPlacement::At({0.5f, 0}, {0, 0}, {110, 110}), "tut_hand")
        ->raycastTarget = false;
    // Hidden until the controller's Update finds that the human may pass.
    tut->SetActive(false);
    c->handTut = tut;
    ChallengeSceneKit::EndScreens(canvas, game);
    // The clock running out is the game's normal end: it opens its own screens.
    game->missionTime->uIGameLose = nullptr;
    engine.EndActivationBatch();
}

}  // namespace Challenge::PassBomb
