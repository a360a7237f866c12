/*
 * Assembles the push spring scene in code: sprites, camera, canvas, countdown, launcher, hint and
 * end screens. MakeLevel is handed to the ScaleController as a factory, so levels are built when
 * the controller asks for them and not during Build. Ball, fish and spring share one lane height
 * and meet through triggers, whose tags BallMove reads to tell fish from the spring's head.
 * Positions, collider sizes and sprite sizes depend on each other, so a change to one usually
 * needs the others checked.
 */
#include "minigames/challenge/pushspring/PushSpringSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/pushspring/BallMove.h"
#include "minigames/challenge/pushspring/LevelAll.h"
#include "minigames/challenge/pushspring/ScaleController.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::PushSpring {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// Shared by the lane, ball, fish and spring; the ball is pushed only along x, so the things it
// must meet have to lie at this height.
constexpr float kLaneY = -2.3f;
constexpr float kBallX = -4.4f;
// Slows the ball after its single impulse, so together with the launch force it decides how far
// the ball rolls.
constexpr float kBallDrag = 1.2f;
constexpr float kCountdownSeconds = 12.0f;
// The fish of each level along the lane; the last level's far fish needs the strongest shot.
const std::vector<std::vector<float>> kLevels = {{-1.5f, 1.5f}, {-2.0f, 0.5f, 3.4f}, {0.0f, 3.75f}};

// Runs before anything is built, since the parts below look these sprites up by name.
void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "Push_Lane", {13.0f, 1.2f}, {0.2f, 0.35f, 0.55f, 1});
    SceneKit::UnitSprite(engine, "Push_Ball", {0.8f, 0.8f}, {0.95f, 0.95f, 0.95f, 1});
    SceneKit::UnitSprite(engine, "Push_Fish", {0.6f, 0.45f}, {1.0f, 0.55f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Push_Coil", {1.1f, 0.7f}, {0.7f, 0.75f, 0.8f, 1});
    SceneKit::UnitSprite(engine, "Push_Head", {0.12f, 0.9f}, {0.95f, 0.3f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Push_Base", {0.4f, 1.2f}, {0.3f, 0.3f, 0.35f, 1});
}

// Makes a child that reports contacts without blocking, so the ball rolls on through fish. The tag
// must match the strings BallMove compares.
SceneObject* Trigger(SceneObject* parent, const std::string& name, engine::Vector3 local,
                     engine::Vector2 size, const std::string& tag) {
    SceneObject* obj = parent->CreateChild(name);
    obj->transform()->setLocalPosition(local);
    obj->setTag(tag);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
    return obj;
}

// Here n counts from 0 and indexes kLevels unchecked, so the caller must keep it in range;
// ChangeBG wraps it first. The object's name counts from 1: n = 0 gives BGPart1. Everything hangs
// under one root, so destroying that root removes the whole level.
BGPart* MakeLevel(SceneObject* parent, int n) {
    SceneObject* root = parent->CreateChild(std::string("BGPart").append(std::to_string(n + 1)));
    auto* level = root->AddComponent<BGPart>();
    SceneKit::SpriteAt(root, "Lane", "Push_Lane", {0, kLaneY, 0}, 0);
    const std::vector<float>& fish = kLevels[static_cast<size_t>(n)];
    for (size_t i = 0; i < fish.size(); ++i) {
        SceneObject* f = Trigger(root, std::string("Fish").append(std::to_string(i)), {fish[i], kLaneY, 0},
                                 {0.6f, 0.45f}, "BoxCheckItem");
        auto* r = f->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load("Push_Fish");
        r->sortingOrder = 2;
    }
    // The number of fish to eat for a win, taken from the list so that the two cannot drift apart.
    level->numFish = static_cast<int>(fish.size());
    SceneObject* ballObj = root->CreateChild("BallMove");
    ballObj->transform()->setLocalPosition({kBallX, kLaneY, 0});
    auto* ball = ballObj->AddComponent<BallMove>();
    ball->rbBall = ballObj->AddComponent<engine::Rigidbody2D>();
    // Without gravity the ball stays on the lane, which is only a sprite and has no collider to
    // hold it up.
    ball->rbBall->setGravityScale(0.0f);
    ball->rbBall->setDrag(kBallDrag);
    ball->rbBall->setMass(1.0f);
    // Awake while it waits, so that the spring's head moving into it is noticed.
    ball->rbBall->setSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    // Half the 0.8 width of the ball sprite. The ball's left edge therefore waits at -4.4 - 0.4 =
    // -4.8.
    ballObj->AddComponent<engine::CircleCollider2D>()->setRadius(0.4f);
    auto* body = ballObj->AddComponent<engine::SpriteRenderer>();
    body->sprite = engine::SpriteLibrary::Load("Push_Ball");
    body->sortingOrder = 3;
    level->ballMove = ball;
    return level;
}

// The spring: it scales along x from its left end; its head is the trigger that shoots the ball.
SceneObject* MakeSpring(SceneObject* parent) {
    SceneKit::SpriteAt(parent, "Base", "Push_Base", {-6.1f, kLaneY, 0}, 4);
    SceneObject* spring = parent->CreateChild("Spring");
    // Scaling happens around this point, so x = -6.0 is the end that stays put while the coil and
    // head move.
    spring->transform()->setLocalPosition({-6.0f, kLaneY, 0});
    SceneKit::SpriteAt(spring, "Coil", "Push_Coil", {0.5f, 0, 0}, 4);
    // The head's right edge lies at -6.0 + 1.1 * scale. At rest that is -4.9, just short of the
    // ball's edge at -4.8; a squeeze to 0.5 draws it back to -5.45, and the swing to 1.3 takes it
    // to -4.57, into the ball.
    SceneObject* head = Trigger(spring, "Head", {1.05f, 0, 0}, {0.1f, 0.9f}, "Finish");
    auto* r = head->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load("Push_Head");
    r->sortingOrder = 5;
    return spring;
}

}  // namespace

void PushSpringSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The batch stays open until the wiring is finished, because ScaleController::Start reads
    // fields set below, such as game, levelCount and makeLevel.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 11.0f, {0.1f, 0.2f, 0.3f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Push";
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    auto* spring = scene.CreateObject("ScaleController")->AddComponent<ScaleController>();
    spring->game = game;
    // Must equal the size of kLevels, since this count bounds the index that MakeLevel receives.
    spring->levelCount = static_cast<int>(kLevels.size());
    spring->makeLevel = MakeLevel;
    spring->gameObject()->AddComponent<LevelAll>();  // the levels are laid out under the manager
    spring->targetObject = MakeSpring(spring->gameObject());
    // The order is part of the contract: ScaleController plays these by index, 0 for the hit, 1
    // for eating and 2 for the release.
    spring->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Push_Hit", "Push_Eat", "Push_Release"});
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {980, 130}));
    // Neither the background nor the text takes raycasts, so they do not count as UI under the
    // pointer and a drag may begin on them.
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), "Drag left to squeeze, then let go", 44)
        ->raycastTarget = false;
    // Hidden at first; ScaleController::Start shows it while the tutorial key is still 0.
    tut->SetActive(false);
    spring->objTut = tut;
    ChallengeSceneKit::EndScreens(canvas, game);
    // The lose check opens the lose screen itself.
    game->missionTime->uIGameLose = nullptr;
    engine.EndActivationBatch();
}

}  // namespace Challenge::PushSpring
