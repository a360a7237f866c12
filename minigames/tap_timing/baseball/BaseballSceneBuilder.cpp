/*
 * Builds the whole baseball scene in code. Build registers the particles and balls, creates the
 * manager and camera, then sets up four lanes, each with a batter, a launcher and an egg, and
 * finally the canvas and screens. The lanes run along z: batters at 0, launchers at -10 and eggs
 * at -16, so a returned ball flies over the launcher. Components find each other through the
 * references assigned here, so a new part must be wired as well as created.
 */
#include "minigames/tap_timing/baseball/BaseballSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/SimplePool.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/baseball/BaseballManager.h"
#include "minigames/tap_timing/baseball/BaseballStrategy.h"
#include "minigames/tap_timing/baseball/Star.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/ChooseAnimal.h"
#include "minigames/tap_timing/core/ConfigManager.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/ProjectileLauncher.h"
#include "minigames/tap_timing/core/TapTimingSceneKit.h"

namespace MiniGame::HorseRacing {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;
using MiniGame::ValdekJO::PoolType;
namespace Kit = TapTimingSceneKit;

// The launchers' addresses: every fourth wave calls 1, 2 and 3 in turn; 0 hears only the ordinary waves.
const int kLauncherIndex[] = {1, 2, 3, 0};
constexpr float kLauncherZ = -10.0f;
constexpr float kEggZ = -16.0f;

using TapTimingSceneKit::Numbered;

// Ties a pool type to the template path its balls are made from. The type is what gets spawned,
// the path is what gets registered and preloaded.
struct BallKind {
    PoolType type;
    const char* path;
    Color color;
};
// Both the registration and the preloading loop over this table, so a ball added here gets both.
// The pool types keep their fruit names although the objects are balls.
const BallKind kBalls[] = {{PoolType::Apple, "Baseball/BallWhite", Color(1, 1, 1, 1)},
                           {PoolType::Pear, "Baseball/BallYellow", Color(1.0f, 0.9f, 0.3f, 1)},
                           {PoolType::Watermelon, "Baseball/BallGreen", Color(0.45f, 0.9f, 0.4f, 1)}};

void RegisterBalls(engine::Engine& engine) {
    for (const BallKind& kind : kBalls)
        Kit::RegisterThrownTarget(engine, kind.path, "Ball", kind.type, 0.5f, kind.color);
}

// Builds the target with its whole and broken shapes both present from the start, so that breaking
// it only needs a switch of visibility and not new objects.
Star* BuildEgg(engine::Scene& scene, float x) {
    engine::Engine& e = scene.engine();
    SceneObject* o = scene.CreateObject("Egg");
    o->transform()->setPosition({x, 3, kEggZ});
    auto* star = o->AddComponent<Star>();
    auto* sphere = o->AddComponent<engine::SphereCollider>();
    sphere->setRadius(0.9f);
    // A trigger reports the ball's arrival without pushing it away.
    sphere->setIsTrigger(true);
    SceneKit::Block(e, "Stand", o->transform(), {0, -1.8f, 0}, {0.3f, 1.2f, 0.3f},
                    Color(0.5f, 0.35f, 0.2f, 1), PrimitiveType::Cylinder);
    star->baseEgg = SceneKit::Block(e, "BaseEgg", o->transform(), {0, 0, 0}, {1.1f, 1.5f, 1.1f},
                                    Color(1.0f, 0.95f, 0.8f, 1), PrimitiveType::Sphere);
    // The halves and the yolk hang under one parent, so a single SetActive shows or hides them
    // together.
    SceneObject* broken = e.CreateObject("BrokenEgg", o->transform());
    star->upperHalf = SceneKit::Block(e, "UpperHalf", broken->transform(), {0, 0.4f, 0}, {1.1f, 0.7f, 1.1f},
                                      Color(1.0f, 0.9f, 0.7f, 1), PrimitiveType::Sphere);
    star->downHalf = SceneKit::Block(e, "DownHalf", broken->transform(), {0, -0.35f, 0}, {1.1f, 0.75f, 1.1f},
                                     Color(0.95f, 0.85f, 0.65f, 1), PrimitiveType::Sphere);
    SceneKit::Block(e, "Yolk", broken->transform(), {0, 0, 0}, {0.6f, 0.6f, 0.6f},
                    Color(1.0f, 0.75f, 0.1f, 1), PrimitiveType::Sphere);
    broken->SetActive(false);
    star->brokenEgg = broken;
    SceneObject* boom = e.CreateObject("Boom", o->transform());
    auto* ps = boom->AddComponent<engine::ParticleSystem>();
    // The effect neither loops nor plays on its own, and with a rate of 0 its particles come from
    // the burst alone, so it stays silent until it is played.
    ps->looping = false;
    ps->playOnAwake = false;
    ps->duration = 0.3f;
    ps->startLifetime = 0.6f;
    ps->startSpeed = 5.0f;
    ps->startSize = 0.3f;
    ps->startColor = Color(1.0f, 0.8f, 0.2f, 1);
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 20, 1, 0.01f}};
    star->boomEffect = ps;
    return star;
}

// The index is the launcher's address for waves and also part of its object name. The balls fly
// from the mouth to aim, which the caller places on the batter.
SceneObject* BuildLauncher(engine::Scene& scene, float x, int index, SceneObject* aim) {
    engine::Engine& e = scene.engine();
    SceneObject* o = scene.CreateObject(Numbered("Launcher", index));
    o->transform()->setPosition({x, 0, kLauncherZ});
    auto* launcher = o->AddComponent<ProjectileLauncher>();
    launcher->index = index;
    launcher->duration = 1.5f;
    launcher->arcHeight = 0.8f;
    SceneKit::Block(e, "Base", o->transform(), {0, 0.3f, 0}, {1.4f, 0.6f, 1.4f},
                    Color(0.35f, 0.35f, 0.4f, 1));
    SceneObject* barrel = SceneKit::Block(e, "Barrel", o->transform(), {0, 0.6f, 0.3f}, {0.5f, 0.6f, 0.5f},
                                          Color(0.2f, 0.2f, 0.25f, 1), PrimitiveType::Cylinder);
    // Tips the upright cylinder forward along z, towards the batter.
    barrel->transform()->setLocalEulerAngles({60, 0, 0});
    launcher->attackBody = barrel;
    SceneObject* mouth = e.CreateObject("StartPoint", o->transform());
    // With the launcher at z -10 the mouth sits at z -9.1, so a ball covers about 9 units to the
    // batter at 0 in the launcher's 1.5 seconds.
    mouth->transform()->setLocalPosition({0, 0.2f, 0.9f});
    launcher->startPoint = mouth;
    launcher->endPoint = aim;
    auto* animator = o->AddComponent<engine::Animator>();
    // The controller has only a trigger and no clips; it gives the launcher's animator a valid
    // Attack to set.
    auto controller = std::make_shared<engine::AnimatorController>("Launcher");
    controller->AddTrigger("Attack");
    animator->setRuntimeAnimatorController(controller);
    launcher->animator = animator;
    // A child of the mouth, so the smoke appears where the ball leaves.
    SceneObject* smoke = e.CreateObject("Smoke", mouth->transform());
    auto* ps = smoke->AddComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->playOnAwake = false;
    ps->duration = 0.2f;
    ps->startLifetime = 0.5f;
    ps->startSpeed = 2.0f;
    ps->startSize = 0.4f;
    ps->startColor = Color(0.9f, 0.9f, 0.9f, 0.8f);
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 10, 1, 0.01f}};
    launcher->smokeCannon = ps;
    return o;
}

}  // namespace

void BaseballSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Templates are registered before anything else, as the pool preloads the balls by path
    // further down.
    Kit::RegisterParticles(engine);
    RegisterBalls(engine);
    Kit::BeginScene(scene, {{SoundEffect::NiceHit, "NiceHit"},
                            {SoundEffect::Finish, "Finish"},
                            {SoundEffect::SwingWeapon, "SwingWeapon"},
                            {SoundEffect::HitBall, "HitBall"},
                            {SoundEffect::CannonShooting, "CannonShooting"},
                            {SoundEffect::ThrowingTriplePoint, "ThrowingTriplePoint"}});

    auto* m = Kit::BuildManager<BaseballManager>(scene, "BaseballManager", kLevelKey);
    SceneObject* managerObj = m->gameObject();
    LevelControl* level = m->levelControl.get();
    // Four of each of the three kinds, 12 balls in all, are made up front under the manager, so
    // the first throws need not create them.
    for (const BallKind& kind : kBalls)
        MiniGame::ValdekJO::SimplePool::Preload(kind.path, 4, managerObj->transform(), false);

    // Stands behind the batters at z 9 and, turned by 180 degrees, looks down the lanes towards
    // the launchers and eggs.
    engine::Camera* camera =
        Kit::BuildCamera(scene, "BaseballCamera", {1.5f, 6, 9}, {22, 180, 0}, Color(0.55f, 0.78f, 0.95f, 1));
    // The manager's Start saves this camera's background and replaces it with customColor, so both
    // must be set before it runs.
    m->lookCamera = camera;
    m->customColor = Color(0.7f, 0.85f, 1.0f, 1);
    // The ground's top lies at height 0, and its 34 units of depth around z -6 reach from -23 to
    // 11, past the eggs and the camera.
    SceneKit::Block(engine, "Ground", scene.CreateObject("Field")->transform(), {1.5f, -0.1f, -6},
                    {24, 0.2f, 34}, Color(0.4f, 0.7f, 0.35f, 1));

    for (int i = 0; i < 4; ++i) {
        Vector3 at{Kit::kLaneX[i], 0, 0};
        Character* batter = nullptr;
        // Lane 0 is the player's and the other three are bots. The rest of the loop treats them
        // alike through the Character pointer.
        if (i == 0) {
            Player* p = Kit::BuildRacer<Player>(scene, "Player", at);
            m->playerHorse = p;
            batter = p;
        } else {
            batter = Kit::BuildRacer<CharacterBot>(scene, Numbered("Bot", i), at);
        }
        // Batters stand at their places, facing their launchers.
        batter->transform()->setEulerAngles({0, 180, 0});
        // Frozen in position and rotation, so that a ball striking a batter cannot move it.
        batter->GetComponent<engine::Rigidbody>()->setConstraints(engine::RigidbodyConstraints::FreezeAll);
        batter->isUsingSpeedBoost = false;
        batter->zOffset = 0.0f;
        SceneObject* bat =
            SceneKit::Block(engine, "Bat", batter->transform(), {0.45f, 1.0f, 0.2f}, {0.12f, 0.6f, 0.12f},
                            Color(0.6f, 0.4f, 0.2f, 1), PrimitiveType::Cylinder);
        // BaseballStrategy swings whatever object is in the hand, so without this the bat would
        // stay still.
        batter->objectOnHand = bat;
        auto* strategy = batter->gameObject()->AddComponent<BaseballStrategy>();
        SceneObject* from = engine.CreateObject("ReturnPoint", batter->transform());
        // The batter is turned round, so local z 1.2 is world z -1.2: hit balls start in front of
        // the batter, on the launchers' side.
        from->transform()->setLocalPosition({0, 1.0f, 1.2f});
        strategy->startPoint = from;
        strategy->endPoint = BuildEgg(scene, Kit::kLaneX[i])->gameObject();
        SceneObject* aim = engine.CreateObject("Aim", batter->transform());
        // Sits at the batter's own position, 1 unit up, so incoming balls cross the hitting zone
        // at about bat height.
        aim->transform()->setLocalPosition({0, 1.0f, 0});
        m->characters.emplace_back(batter);
        // Characters and cannons are added in the same pass, so one index means the same lane in
        // both lists.
        m->cannon.emplace_back(BuildLauncher(scene, Kit::kLaneX[i], kLauncherIndex[i], aim));
    }

    SceneObject* canvas = Kit::BuildRaceCanvas(scene, "BaseballCanvas", m, camera);
    Kit::BuildGameplayUI(canvas, m, {"YOU", "", "", ""});
    Kit::BuildFinishText(canvas, m, {0, 300}, {900, 200}, 130, Color(1, 0.9f, 0.2f, 1));
    SceneObject* lobby = Kit::BuildScreens(canvas, m, "BASEBALL", "TAP TO SWING WHEN YOUR CIRCLE TURNS GREEN",
                                           "TAP TO SWING WHEN THE BALL\nREACHES THE GREEN CIRCLE");

    // Comes after the lanes and the screens, because it needs the player and the lobby they
    // created.
    Kit::BuildAnimalChooser(scene, canvas, level, lobby, m->playerHorse.get(), "video_skin_baseball",
                            "baseball");
    // Kept last, when all the references above are in place.
    engine.EndActivationBatch();
}

}  // namespace MiniGame::HorseRacing
