/*
 * Builds the whole chicken road scene in code: the chicken, its camera, two maps with traffic, the
 * sounds and the UI. Lane tables describe the maps, and BuildMap turns each row into a road strip
 * and a configured spawner. The chicken walks along x while traffic crosses along z. Build makes
 * the chicken first because the camera, the game manager and the UI all take a reference to it.
 * Tags set here, such as Trap, Finish and Hand, are what ChickenController tests on contact, so
 * they must match on both sides.
 */
#include "minigames/brainrot_voice/chicken_road/ChickenRoadSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/chicken_road/ChickenCamera.h"
#include "minigames/brainrot_voice/chicken_road/ChickenController.h"
#include "minigames/brainrot_voice/chicken_road/GameManager.h"
#include "minigames/brainrot_voice/chicken_road/RagdollController.h"
#include "minigames/brainrot_voice/chicken_road/UIController.h"
#include "minigames/brainrot_voice/chicken_road/VehicleMover.h"
#include "minigames/brainrot_voice/chicken_road/VehicleSpawner.h"

namespace TobiRK::Minigame::ChickenRoad {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Transform;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;

// One lane: where it crosses the chicken's path, which way its traffic drives and how often.
struct Lane {
    float x;
    float direction;  // -1 drives towards the camera, +1 away from it
    // Handed to the lane's spawner as the lower and upper bound of its spawn delay.
    float minDelay, maxDelay;
    float speed;
};
// The lanes are listed in the order the chicken meets them, 3 apart, with finishX another 3 past
// the last one.
struct RoadMap {
    std::string name;
    std::vector<Lane> lanes;
    float finishX;
};

// The table is a function static, built on the first call, so the returned reference stays valid
// afterwards.
const RoadMap& Map1() {
    static const RoadMap map = {
        "Map1", {{3, -1, 1.6f, 3.0f, 8}, {6, 1, 1.6f, 3.0f, 9}, {9, -1, 1.4f, 2.8f, 10}}, 12};
    return map;
}
// Five lanes instead of three, with shorter delays and faster traffic towards the end.
const RoadMap& Map2() {
    static const RoadMap map = {"Map2",
                                {{3, -1, 1.4f, 2.6f, 9},
                                 {6, 1, 1.2f, 2.6f, 10},
                                 {9, -1, 1.2f, 2.4f, 11},
                                 {12, 1, 1.2f, 2.4f, 11},
                                 {15, -1, 1.0f, 2.2f, 12}},
                                18};
    return map;
}

constexpr float kLaneWidth = 2.2f;
// Traffic starts this far from the chicken's path, inside the ground, which reaches 30 to either
// side.
constexpr float kSpawnZ = 22.0f;

// Position and scale are local to the parent, so a child of a scaled primitive is stretched with
// it; callers below allow for that.
SceneObject* Prim(engine::Engine& e, PrimitiveType type, const std::string& name, Transform* parent,
                  Vector3 at, Vector3 scale, Color color) {
    SceneObject* o = engine::MeshRenderer::CreatePrimitive(e, type, name, color, parent);
    o->transform()->setLocalPosition(at);
    o->transform()->setLocalScale(scale);
    return o;
}

// A trigger that the chicken's controller meets: it needs a body of its own.
void StaticTrigger(SceneObject* o, Vector3 size) {
    auto* body = o->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the trigger stays where it is placed.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(true);
}

// A car or a truck: a solid body the chicken bumps into and a low trigger under it that squashes.
VehicleMover* Vehicle(engine::Engine& e, Transform* parent, float length, Color color) {
    SceneObject* car = e.CreateObject("Vehicle", parent);
    // Both the car and its Wheels child carry the tag, because a solid bump and a trigger contact
    // reach ChickenController through different callbacks and each checks the object it was given.
    car->setTag("Trap");
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* box = car->AddComponent<engine::BoxCollider>();
    // The box spans y from 0 to 1.2, so the car's origin lies at road level.
    box->setSize({1.6f, 1.2f, length});
    box->setCenter({0, 0.6f, 0});
    SceneObject* wheels = e.CreateObject("Wheels", car->transform());
    wheels->setTag("Trap");
    auto* low = wheels->AddComponent<engine::BoxCollider>();
    // The trigger reaches 0.05 beyond the solid box on each side and at both ends, and up to 0.5
    // in height.
    low->setSize({1.7f, 0.5f, length + 0.1f});
    low->setCenter({0, 0.25f, 0});
    low->setIsTrigger(true);
    Prim(e, PrimitiveType::Cube, "Body", car->transform(), {0, 0.6f, 0}, {1.6f, 0.9f, length}, color);
    Prim(e, PrimitiveType::Cube, "Cabin", car->transform(), {0, 1.3f, -length * 0.15f},
         {1.4f, 0.6f, length * 0.5f}, Color(0.75f, 0.9f, 1.0f, 1));
    // One wheel near each corner, at 35% of the length from the middle. The quarter turn about z
    // lays the cylinder's axis across the car.
    for (float x : {-0.8f, 0.8f})
        for (float z : {-length * 0.35f, length * 0.35f})
            Prim(e, PrimitiveType::Cylinder, "Wheel", car->transform(), {x, 0.3f, z}, {0.55f, 0.1f, 0.55f},
                 Color(0.1f, 0.1f, 0.1f, 1))
                ->transform()
                ->setLocalEulerAngles({0, 0, 90});
    return car->AddComponent<VehicleMover>();
}

// Adds this map's spawners to the end of the caller's list, so maps built one after another share
// it in build order. The hand trigger is made only on request.
SceneObject* BuildMap(engine::Engine& e, engine::Scene& scene, const RoadMap& data,
                      std::vector<engine::Ref<VehicleSpawner>>& spawners, bool hand) {
    SceneObject* map = scene.CreateObject(data.name);
    // The ground runs 8 past the start and 8 past the finish: for finishX 12 it is 28 wide and
    // centred on 6, from -8 to 20. Its top lies at y = 0, and the box collider gives the chicken
    // something to stand on.
    Prim(e, PrimitiveType::Cube, "Grass", map->transform(), {data.finishX / 2, -0.25f, 0},
         {data.finishX + 16, 0.5f, 60}, Color(0.45f, 0.75f, 0.35f, 1))
        ->AddComponent<engine::BoxCollider>();
    const Color colors[] = {Color(0.9f, 0.25f, 0.2f, 1), Color(0.2f, 0.45f, 0.9f, 1),
                            Color(0.95f, 0.75f, 0.2f, 1), Color(0.6f, 0.3f, 0.8f, 1)};
    int i = 0;
    for (const Lane& lane : data.lanes) {
        SceneObject* road = Prim(e, PrimitiveType::Cube, "Lane", map->transform(), {lane.x, 0.01f, 0},
                                 {kLaneWidth, 0.02f, 60}, Color(0.25f, 0.25f, 0.28f, 1));
        // Stripes are children of the stretched road, so their numbers are fractions of it: a step
        // of 0.1 is 6 units along z and a length of 0.04 is 2.4. Their height of 0.6 lifts them
        // just clear of the road's surface.
        for (int k = -5; k <= 5; ++k)
            Prim(e, PrimitiveType::Cube, "Stripe", road->transform(), {0, 0.6f, static_cast<float>(k) * 0.1f},
                 {0.05f, 0.5f, 0.04f}, Color(1, 1, 1, 1));
        SceneObject* spawnObj =
            e.CreateObject(std::string("Spawner").append(std::to_string(i)), map->transform());
        // Traffic starts at the end it drives away from: direction -1 puts the spawner at z = 22.
        spawnObj->transform()->setLocalPosition({lane.x, 0, -lane.direction * kSpawnZ});
        auto* spawner = spawnObj->AddComponent<VehicleSpawner>();
        spawner->minSpawnDelay = lane.minDelay;
        spawner->maxSpawnDelay = lane.maxDelay;
        spawner->vehicleSpeed = lane.speed;
        spawner->moveDirection = {0, 0, lane.direction};
        // 44 units, the way from one spawn end to the opposite one.
        spawner->destroyDistance = 2 * kSpawnZ;
        // The prefab functions stay with the spawner after this loop has ended, so they capture
        // the engine pointer and the colour by value.
        engine::Engine* ep = &e;
        // Colours repeat after four lanes, so the fifth lane of Map2 has the first colour again.
        // The longer vehicle is white in every lane.
        Color car = colors[i % 4];
        spawner->vehiclePrefabs = {
            [ep, car](Transform* p) { return Vehicle(*ep, p, 2.6f, car); },
            [ep](Transform* p) { return Vehicle(*ep, p, 4.2f, Color(0.95f, 0.95f, 0.95f, 1)); }};
        spawners.emplace_back(spawner);
        ++i;
    }
    SceneObject* finish = e.CreateObject("Finish", map->transform());
    finish->setTag("Finish");
    finish->transform()->setLocalPosition({data.finishX, 1, 0});
    // The trigger is 8 deep along z and centred on the chicken's path, reaching from y = -0.5 to
    // 2.5.
    StaticTrigger(finish, {0.6f, 3, 8});
    for (float z : {-2.5f, 2.5f})
        Prim(e, PrimitiveType::Cylinder, "Post", finish->transform(), {0, 0.5f, z}, {0.2f, 1.5f, 0.2f},
             Color(1, 1, 1, 1));
    Prim(e, PrimitiveType::Cube, "Banner", finish->transform(), {0, 2.0f, 0}, {0.15f, 0.6f, 5.2f},
         Color(1, 0.3f, 0.45f, 1));
    if (hand) {
        SceneObject* handObj = e.CreateObject("Hand", map->transform());
        handObj->setTag("Hand");
        // The trigger covers x from 1.0 to 1.4, ahead of the first lane's edge at 3 - 1.1 = 1.9,
        // so the movement hint goes away before the chicken reaches the road.
        handObj->transform()->setLocalPosition({1.2f, 1, 0});
        StaticTrigger(handObj, {0.4f, 3, 4});
    }
    return map;
}

ChickenController* BuildChicken(engine::Engine& e, engine::Scene& scene) {
    SceneObject* chickenObj = scene.CreateObject("Chicken");
    chickenObj->transform()->setPosition({0, 0.05f, 0});
    auto* controller = chickenObj->AddComponent<engine::CharacterController>();
    controller->setRadius(0.35f);
    controller->setHeight(1.0f);
    // With height 1 and its centre at 0.5 the capsule stands on the object's origin, matching the
    // body parts placed below.
    controller->setCenter({0, 0.5f, 0});
    auto* chicken = chickenObj->AddComponent<ChickenController>();
    chicken->controller = controller;
    auto* anim = chickenObj->AddComponent<engine::Animator>();
    auto states = std::make_shared<engine::AnimatorController>("ChickenRoad");
    // These names must equal the ones ChickenController passes to SetBool.
    states->AddBool("isRunning").AddBool("isWin");
    anim->setRuntimeAnimatorController(states);
    chicken->anim = anim;
    auto* ragdoll = chickenObj->AddComponent<RagdollController>();
    ragdoll->animator = anim;
    chicken->ragdollController = ragdoll;
    // Makes a visible sphere with its own body and collider and enters both in the ragdoll's
    // lists, where the same index means the same part. Shapes added by Prim alone, such as the
    // comb and legs, have no body and just follow their parent.
    auto part = [&](const char* name, Vector3 at, Vector3 scale, Color color, float radius) {
        SceneObject* o = Prim(e, PrimitiveType::Sphere, name, chickenObj->transform(), at, scale, color);
        auto* body = o->AddComponent<engine::Rigidbody>();
        body->setMass(0.2f);
        auto* sphere = o->AddComponent<engine::SphereCollider>();
        sphere->setRadius(radius);
        ragdoll->ragdollBodies.emplace_back(body);
        ragdoll->ragdollColliders.emplace_back(sphere);
        return o;
    };
    SceneObject* body = part("Body", {0, 0.45f, 0}, {0.7f, 0.6f, 0.8f}, Color(1, 1, 1, 1), 0.5f);
    SceneObject* head = part("Head", {0, 0.95f, 0.2f}, {0.4f, 0.4f, 0.4f}, Color(1, 1, 1, 1), 0.5f);
    Prim(e, PrimitiveType::Cube, "Comb", head->transform(), {0, 0.6f, 0}, {0.2f, 0.4f, 0.6f},
         Color(0.9f, 0.1f, 0.1f, 1));
    Prim(e, PrimitiveType::Cube, "Beak", head->transform(), {0, 0, 0.55f}, {0.3f, 0.2f, 0.4f},
         Color(1, 0.65f, 0.1f, 1));
    // Dividing by 0.7 cancels the body's x scale, so the legs end up 0.2 to either side of the
    // middle.
    for (float x : {-0.2f, 0.2f})
        Prim(e, PrimitiveType::Cylinder, "Leg", body->transform(), {x / 0.7f, -0.6f, 0}, {0.1f, 0.35f, 0.1f},
             Color(1, 0.65f, 0.1f, 1));
    return chicken;
}

// A looping set also gets its first clip loaded to play on awake; with no clips, nothing is
// assigned. A set without loop leaves the source's clip and playOnAwake as they were.
SoundAll* Sounds(engine::Scene& scene, const char* name, const std::vector<std::string>& clips, bool loop) {
    SoundAll* sounds = SceneKit::Sounds(scene, name, clips);
    engine::AudioSource* source = sounds->fxSound.get();
    source->loop = loop;
    if (loop && !sounds->audioClips.empty()) {
        source->clip = sounds->audioClips[0];
        source->playOnAwake = true;
    }
    return sounds;
}

void BuildUi(engine::Scene& scene, UIController* ui, ChickenController* chicken) {
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "ChickenRoadCanvas", -1);
    engine::Text* level = UiFactory::AddLabel(
        canvas, "TxtLevel", UiPlacement::At({0.5f, 1}, {0, -260}, {800, 110}), "Level 1", 80);
    // The labels and the hand picture are no raycast targets, so a press on them does not count as
    // a press on UI, which would keep the chicken from walking.
    level->raycastTarget = false;
    LabelBackdrop::Add(level);
    ui->txtLevel = level;
    SceneObject* finger =
        UiFactory::AddPanel(canvas, "TutFinger", UiPlacement::At({0.75f, 0}, {0, 420}, {460, 300}));
    UiFactory::AddImage(finger, "Hand", UiPlacement::Center({0, 60}, {120, 150}), "tut_hand")->raycastTarget =
        false;
    engine::Text* walk =
        UiFactory::AddLabel(finger, "Text", UiPlacement::Center({0, -100}, {460, 80}), "HOLD TO WALK", 48);
    walk->raycastTarget = false;
    LabelBackdrop::Add(walk);
    ui->objTutFinger = finger;
    engine::Text* move = UiFactory::AddLabel(canvas, "TutMove", UiPlacement::Center({0, 420}, {1000, 90}),
                                             "HOLD LEFT OR RIGHT, MIND THE CARS", 50);
    move->raycastTarget = false;
    LabelBackdrop::Add(move);
    ui->objTutMove = move->gameObject();
    // The controller gets the same hint object as the UI, because it hides the hint itself on
    // touching the Hand trigger.
    chicken->objTutMove = move->gameObject();
    // The win and lose screens go on a sub-canvas of their own with order 10, above the hints.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 10);
    ui->uIGameWin = Pelican::BuildUIGameWin(screens);
    ui->uILoseNormal = Pelican::BuildUILoseNormal(screens);
}

}  // namespace

void ChickenRoadSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Everything from here to EndActivationBatch is created and wired as one batch, so references
    // between the objects are filled in before it closes.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChickenController* chicken = BuildChicken(engine, scene);

    SceneObject* cam = scene.CreateObject("ChickenRoadCamera");
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 55.0f;
    camera->backgroundColor = Color(0.6f, 0.85f, 1.0f, 1);
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->target = chicken->gameObject();
    // Offset and look offset share x = 3.5: the camera stays ahead of the chicken on the way to
    // the finish and looks straight along z, tilted about 33 degrees down.
    follow->offset = {3.5f, 11, -13};
    follow->lookOffset = {3.5f, 0, 4};
    // Starts the camera at its follow position and angle for a target at the origin, so the first
    // frames show no long glide.
    cam->transform()->setPosition(follow->offset);
    cam->transform()->setRotation(
        engine::Quaternion::LookRotation(follow->lookOffset - follow->offset, {0, 1, 0}));

    auto* gm = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->chicken = chicken;
    // Both maps are laid out from the same start with lanes at the same x, so each root is kept in
    // its own field. The shared list holds the three spawners of Map1 before the five of Map2, and
    // the hand trigger exists in Map1 alone.
    gm->objMap1 = BuildMap(engine, scene, Map1(), gm->vehicleSpawners, true);
    gm->objMap2 = BuildMap(engine, scene, Map2(), gm->vehicleSpawners, false);
    SceneObject* ads = scene.CreateObject("AdsInGame");
    // The board stands behind the start and off the chicken's path, clear of every lane.
    ads->transform()->setPosition({-3.5f, 0, 6});
    Prim(engine, PrimitiveType::Cylinder, "Post", ads->transform(), {0, 1, 0}, {0.2f, 1, 0.2f},
         Color(0.4f, 0.4f, 0.4f, 1));
    Prim(engine, PrimitiveType::Cube, "Board", ads->transform(), {0, 2.6f, 0}, {2.6f, 1.5f, 0.15f},
         Color(1.0f, 0.85f, 0.2f, 1));
    gm->objAdsInGame = ads;
    gm->soundAll = Sounds(scene, "SoundAll", {"ChickenRoad_Lose", "ChickenRoad_Win"}, false);
    gm->soundAllBG = Sounds(scene, "SoundAllBG", {"ChickenRoad_Music"}, true);
    auto* ui = scene.CreateObject("UIController")->AddComponent<UIController>();
    gm->uiController = ui;
    BuildUi(scene, ui, chicken);
    engine.EndActivationBatch();
}

}  // namespace TobiRK::Minigame::ChickenRoad
