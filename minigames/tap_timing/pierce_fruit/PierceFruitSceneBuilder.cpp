/*
 * Builds the whole fruit-stabbing scene in code: fruit templates, manager, camera, sea, four
 * racers with spears and launchers, then the UI. The table kFruits drives the template
 * registration, the pool preloading and the looks of stabbed fruit, so a fruit is described in one
 * place. Build hands each racer an aim point, gives that point to the racer's launcher and
 * collects both in the manager's lists, which stay parallel by lane. Order matters: fruit is
 * registered before it is preloaded, the manager exists before anything is wired to it, and the
 * animal chooser comes after the player, canvas and lobby it takes.
 */
#include "minigames/tap_timing/pierce_fruit/PierceFruitSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/SimplePool.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/PopUp.h"
#include "minigames/tap_timing/core/ProjectileLauncher.h"
#include "minigames/tap_timing/core/TapTimingSceneKit.h"
#include "minigames/tap_timing/core/TestAnim.h"
#include "minigames/tap_timing/core/WeaponOnHand.h"
#include "minigames/tap_timing/pierce_fruit/FierceFruitStrategy.h"
#include "minigames/tap_timing/pierce_fruit/PierceFruitGameManager.h"
#include "minigames/tap_timing/pierce_fruit/PierceFruitStrategy.h"
#include "minigames/tap_timing/pierce_fruit/Shark.h"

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

// The launchers' addresses: every fourth wave calls 1, 2 and 3 in turn; the racer at x 6 shares 1 with
// the player.
const int kFruitLauncherIndex[] = {1, 2, 3, 1};
// The launchers stand ten units down the negative z axis from the racers, who are placed at z 0
// and turned 180 degrees to face them.
constexpr float kFruitLauncherZ = -10.0f;
constexpr int kSpearPlaces = 3;  // the largest wave throws three fruit

using TapTimingSceneKit::Numbered;

// One row of the fruit table, shared by RegisterFruit, FruitOnSpear and the preloading in Build. A
// new kind needs a row here, placed so that the pool type order holds.
struct FruitKind {
    PoolType type;
    // The template is registered under this path and the pool is preloaded with the same string,
    // so both uses must read it from here.
    const char* path;
    Color color;
    // Full size of the flying fruit; on a spear it is shown at 0.7 of this.
    float size;
};
// In pool type order: apple first.
const FruitKind kFruits[] = {
    {PoolType::Apple, "PierceFruit/Apple", Color(0.9f, 0.15f, 0.15f, 1), 0.45f},
    {PoolType::Pear, "PierceFruit/Pear", Color(0.75f, 0.9f, 0.3f, 1), 0.45f},
    {PoolType::Watermelon, "PierceFruit/Watermelon", Color(0.2f, 0.6f, 0.2f, 1), 0.6f},
    {PoolType::Orange, "PierceFruit/Orange", Color(1.0f, 0.55f, 0.1f, 1), 0.45f},
    {PoolType::Coconut, "PierceFruit/Coconut", Color(0.45f, 0.3f, 0.15f, 1), 0.5f},
    {PoolType::Lemon, "PierceFruit/Lemon", Color(1.0f, 0.92f, 0.2f, 1), 0.4f}};

// Has to run before Build preloads the pool, which asks for these templates by path.
void RegisterFruit(engine::Engine& engine) {
    for (const FruitKind& kind : kFruits)
        Kit::RegisterThrownTarget(engine, kind.path, "Fruit", kind.type, kind.size, kind.color);
}

// The looks of the fruit on a spear, in pool type order.
std::vector<engine::TemplateRegistry::Factory> FruitOnSpear() {
    std::vector<engine::TemplateRegistry::Factory> looks;
    for (const FruitKind& kind : kFruits) {
        // Each factory keeps its own copy of the row, so it can be called long after this loop has
        // ended.
        const FruitKind k = kind;
        looks.push_back([k](engine::Engine& e, engine::Transform* parent) {
            // Shrunk to suit the places on the spear, which are 0.3 apart: an apple of 0.45
            // becomes 0.315, a watermelon of 0.6 becomes 0.42.
            const float s = k.size * 0.7f;
            return SceneKit::Block(e, "PiercedFruit", parent, {0, 0, 0}, {s, s, s}, k.color,
                                   PrimitiveType::Sphere);
        });
    }
    return looks;
}

// A spear held forward in the hand, with its three places for fruit from the tip back.
SceneObject* BuildSpear(engine::Engine& e, engine::Transform* hand, Vector3 at) {
    // The spear points along its own z axis, so it aims wherever its parent faces. The position is
    // relative to that parent, called hand here, though Build also passes a racer's own transform.
    SceneObject* spear = e.CreateObject("Spear", hand);
    spear->transform()->setLocalPosition(at);
    SceneKit::Block(e, "Shaft", spear->transform(), {0, 0, 0.5f}, {0.08f, 0.75f, 0.08f},
                    Color(0.55f, 0.4f, 0.25f, 1), PrimitiveType::Cylinder)
        ->transform()
        ->setLocalEulerAngles({90, 0, 0});
    SceneKit::Block(e, "Tip", spear->transform(), {0, 0, 1.3f}, {0.14f, 0.14f, 0.3f},
                    Color(0.8f, 0.82f, 0.85f, 1), PrimitiveType::Sphere);
    auto* weapon = spear->AddComponent<WeaponOnHand>();
    // With a spacing of 0.3 the places lie at z 1.05, 0.75 and 0.45, all behind the tip at 1.3.
    // Place 0 is the one nearest the tip, and the weapon's list keeps that order.
    for (int i = 0; i < kSpearPlaces; ++i) {
        SceneObject* place = e.CreateObject(Numbered("Place", i), spear->transform());
        place->transform()->setLocalPosition({0, 0, 1.05f - 0.3f * static_cast<float>(i)});
        weapon->spawnPosition.emplace_back(place);
    }
    weapon->fruitInHand = FruitOnSpear();
    return spear;
}

// Builds a launcher at the given x and lets it throw at the aim object. The index is an address
// and not a unique number: entries 0 and 3 of kFruitLauncherIndex are both 1, so two launchers get
// the same name too. Tell them apart by their place in the manager's cannon list.
SceneObject* BuildFruitLauncher(engine::Scene& scene, float x, int index, SceneObject* aim) {
    engine::Engine& e = scene.engine();
    SceneObject* o = scene.CreateObject(Numbered("Launcher", index));
    o->transform()->setPosition({x, 0, kFruitLauncherZ});
    auto* launcher = o->AddComponent<ProjectileLauncher>();
    launcher->index = index;
    launcher->duration = 1.5f;
    launcher->arcHeight = 0.7f;  // the fruit comes down at the racer's chest: the mouth's height plus this
    launcher->isCannon = false;
    SceneKit::Block(e, "Raft", o->transform(), {0, 0.1f, 0}, {1.8f, 0.2f, 1.8f},
                    Color(0.6f, 0.45f, 0.25f, 1));
    SceneKit::Block(e, "Basket", o->transform(), {0, 0.55f, 0}, {1.0f, 0.7f, 1.0f},
                    Color(0.85f, 0.65f, 0.35f, 1), PrimitiveType::Cylinder);
    // The arm is leaned 40 degrees and handed over as the launcher's attack body, so it is a
    // working part, unlike the raft and basket.
    SceneObject* arm = SceneKit::Block(e, "Arm", o->transform(), {0, 1.1f, 0.3f}, {0.15f, 0.8f, 0.15f},
                                       Color(0.45f, 0.3f, 0.2f, 1));
    arm->transform()->setLocalEulerAngles({40, 0, 0});
    launcher->attackBody = arm;
    SceneObject* mouth = e.CreateObject("StartPoint", o->transform());
    // The mouth's height of 0.3 plus the arc height of 0.7 gives 1.0, the local height of the
    // racer's aim object in Build. Change one of the three and the others must follow. In z the
    // mouth lies at -10 + 0.9 = -9.1, on the side towards the racers.
    mouth->transform()->setLocalPosition({0, 0.3f, 0.9f});
    launcher->startPoint = mouth;
    launcher->endPoint = aim;
    auto* animator = o->AddComponent<engine::Animator>();
    // The controller is made here in code, with the Attack trigger added before the animator
    // receives it. The launcher and the tester below share this one animator.
    auto controller = std::make_shared<engine::AnimatorController>("FruitLauncher");
    controller->AddTrigger("Attack");
    animator->setRuntimeAnimatorController(controller);
    launcher->animator = animator;
    // A tester that plays the launcher's animations by trigger name.
    o->AddComponent<TestAnim>()->animator = animator;
    return o;
}

// Lays out water, jetty and shark. A plane is ten units wide at scale 1, so the strips meet along
// z: far water from -28 to -1, the deck from -1 to 2, near water from 1.95 to 17.95. Moving or
// resizing one strip means adjusting its neighbours.
void BuildSea(engine::Scene& scene) {
    engine::Engine& e = scene.engine();
    SceneObject* sea = scene.CreateObject("Sea");
    // The water leaves out the jetty's strip: the renderer sorts triangles one by one, and a water
    // triangle under the jetty could come out on top of it.
    const Color water(0.15f, 0.5f, 0.75f, 1);
    SceneKit::Block(e, "WaterFar", sea->transform(), {1.5f, -0.32f, -14.5f}, {3.4f, 1, 2.7f}, water,
                    PrimitiveType::Plane);
    SceneKit::Block(e, "WaterNear", sea->transform(), {1.5f, -0.32f, 9.95f}, {3.4f, 1, 1.6f}, water,
                    PrimitiveType::Plane);
    // The jetty's deck is a plane of narrow strips too, so that the deck behind a racer stays behind it.
    const Color wood(0.7f, 0.52f, 0.32f, 1);
    SceneKit::Block(e, "Jetty", sea->transform(), {1.5f, -0.01f, 0.5f}, {3.4f, 1, 0.3f}, wood,
                    PrimitiveType::Plane);
    // Upright board that closes the step between water and deck: centred at y -0.17 and 0.3 high,
    // it reaches from the water at -0.32 to -0.02, just under the deck at -0.01.
    SceneKit::Block(e, "JettyEdge", sea->transform(), {1.5f, -0.17f, 1.98f}, {34, 0.3f, 0.04f}, wood);
    SceneObject* shark = scene.CreateObject("Shark");
    auto* swim = shark->AddComponent<Shark>();
    // With radius 4 the circle spans z -22 to -14, so the shark stays beyond the launchers at z
    // -10.
    swim->center = {1.5f, 0, -18};
    swim->radius = 4.0f;
    swim->speed = 0.8f;
    // This is the point of the circle at angle 0, where the component's angle starts, so the first
    // update moves on from here without a jump. Shark::Update leaves y alone, which makes -0.3 the
    // swimming height.
    shark->transform()->setPosition({swim->center.x + swim->radius, -0.3f, swim->center.z});
    SceneKit::Block(e, "Back", shark->transform(), {0, 0, 0}, {0.9f, 0.5f, 2.6f},
                    Color(0.4f, 0.48f, 0.58f, 1), PrimitiveType::Sphere);
    SceneKit::Block(e, "Fin", shark->transform(), {0, 0.5f, -0.1f}, {0.12f, 0.8f, 0.6f},
                    Color(0.35f, 0.42f, 0.52f, 1))
        ->transform()
        ->setLocalEulerAngles({-25, 0, 0});
}

}  // namespace

// Runs once per scene, from registration through the world to the UI. Later steps use pointers
// made by earlier ones, so keep the order when adding to it.
void PierceFruitSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    Kit::RegisterParticles(engine);
    RegisterFruit(engine);
    // Every catalogue animal holds a spear of its own.
    Kit::BeginScene(scene,
                    {{SoundEffect::NiceHit, "NiceHit"},
                     {SoundEffect::Finish, "Finish"},
                     {SoundEffect::SwingWeapon, "SwingWeapon"},
                     {SoundEffect::PierceFruit, "PierceFruit"}},
                    [](engine::Engine& e, engine::Transform* hand) {
                        // Here the spear hangs at the origin of the hand itself; the spears built
                        // in the racer loop hang on the racer and need an offset.
                        return BuildSpear(e, hand, {0, 0, 0});
                    });

    auto* m = Kit::BuildManager<PierceFruitGameManager>(scene, "PierceFruitGameManager", kLevelKey);
    SceneObject* managerObj = m->gameObject();
    LevelControl* level = m->levelControl.get();
    // Four of each of the six kinds, 24 fruit in all, are made ahead under the manager's object,
    // so the manager has to exist first.
    for (const FruitKind& kind : kFruits)
        MiniGame::ValdekJO::SimplePool::Preload(kind.path, 4, managerObj->transform(), false);

    // Looks from behind the racers towards the launchers. From a height of 12.5 at 23 degrees
    // down, the centre of the view meets y 0 about 29.4 units ahead, near z -10.4, which is the
    // launchers' row. The x of 1.5 matches the middle of the sea.
    engine::Camera* camera = Kit::BuildCamera(scene, "PierceFruitCamera", {1.5f, 12.5f, 19}, {23, 180, 0},
                                              Color(0.55f, 0.78f, 0.95f, 1));
    m->mainCamera = camera;
    // Replaces the default sky colour that the manager's class declares.
    m->customSkybox = Color(0.98f, 0.8f, 0.6f, 1);
    BuildSea(scene);

    // Each pass adds exactly one entry to characters, characterModels and cannon, so the same
    // index means the same lane in all three.
    for (int i = 0; i < 4; ++i) {
        Vector3 at{Kit::kLaneX[i], 0, 0};
        Character* racer = nullptr;
        // Lane 0 is the player and the others are bots. The chooser at the end reads playerHorse,
        // which is set here.
        if (i == 0) {
            Player* p = Kit::BuildRacer<Player>(scene, "Player", at);
            m->playerHorse = p;
            racer = p;
        } else {
            racer = Kit::BuildRacer<CharacterBot>(scene, Numbered("Bot", i), at);
        }
        // The racers stand on the jetty, facing their launchers.
        racer->transform()->setEulerAngles({0, 180, 0});
        // With position and rotation frozen, physics contacts cannot push or tip the racer off its
        // mark.
        racer->GetComponent<engine::Rigidbody>()->setConstraints(engine::RigidbodyConstraints::FreezeAll);
        racer->isUsingSpeedBoost = false;
        racer->zOffset = 0.0f;
        // The racer has been turned by 180 degrees, so the spear's local forward direction points
        // at the launchers.
        SceneObject* spear = BuildSpear(engine, racer->transform(), {0.45f, 1.0f, 0.2f});
        // Both weapon references share the one spear, and both are set before SetWeapon is called.
        racer->objectOnHand = spear;
        racer->birdObjectOnHand = spear;
        racer->SetWeapon();
        // This is FierceFruitStrategy, a component of each racer, not the PierceFruitStrategy that
        // goes on the continue popup below.
        racer->gameObject()->AddComponent<MiniGame::ValdekJO::FierceFruitStrategy>();
        // A child of the racer at chest height. The launcher below takes it as its end point, so
        // it must be made first.
        SceneObject* aim = engine.CreateObject("Aim", racer->transform());
        aim->transform()->setLocalPosition({0, 1.0f, 0});
        m->characters.emplace_back(racer);
        m->characterModels.emplace_back(racer->modelParent.get());
        m->cannon.emplace_back(BuildFruitLauncher(scene, Kit::kLaneX[i], kFruitLauncherIndex[i], aim));
    }

    SceneObject* canvas = Kit::BuildRaceCanvas(scene, "PierceFruitCanvas", m, camera);
    // One label per racer in lane order: the player's is fixed, the bots' start blank.
    Kit::BuildGameplayUI(canvas, m, {"YOU", "", "", ""});
    Kit::BuildFinishText(canvas, m, {0, 300}, {900, 200}, 130, Color(1, 0.9f, 0.2f, 1));
    SceneObject* lobby =
        Kit::BuildScreens(canvas, m, "PIERCE FRUIT", "TAP TO STAB WHEN YOUR CIRCLE TURNS GREEN",
                          "TAP TO STAB WHEN THE FRUIT\nREACHES THE GREEN CIRCLE");
    // The strategy sits on the popup's own object and passes its continue button on to the
    // manager.
    Kit::BuildContinuePopUp(canvas)->gameObject()->AddComponent<PierceFruitStrategy>();

    Kit::BuildAnimalChooser(scene, canvas, level, lobby, m->playerHorse.get(), "video_skin_pierce_fruit",
                            "pierce_fruit");
    // Closes the activation batch once all references above are wired; further setup belongs
    // before this call.
    engine.EndActivationBatch();
}

}  // namespace MiniGame::HorseRacing
