/*
 * Builds the voice runner's scene for the car or the animal; the two entry points differ only in
 * the flag they pass to Build. The flag picks the obstacle spacing, the random pieces, the
 * vehicles, the colours and the chooser's keys. Small helpers make obstacles out of tagged trigger
 * boxes, and Build hangs the maps under one moving root while the player stays in place.
 * ElasticManager receives references to the parts, plus functions that make maps and vehicles
 * later, when a level or skin asks for them.
 */
#include "minigames/challenge/elastic/ElasticSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/CameraFollow.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiRevive.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/elastic/ChangeCar.h"
#include "minigames/challenge/elastic/ElasticManager.h"
#include "minigames/challenge/elastic/ElasticVoice.h"
#include "minigames/challenge/elastic/MapMoveCar.h"
#include "minigames/challenge/elastic/MapRandomCar.h"
#include "minigames/challenge/elastic/PlayerCheck.h"
#include "minigames/challenge/elastic/UIMicCar.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::Elastic {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

constexpr float kRoadWidth = 6.0f;
const Color kSoft{0.95f, 0.6f, 0.2f, 1};
const Color kHard{0.8f, 0.15f, 0.15f, 1};
const Color kMarker{0.3f, 0.8f, 1.0f, 0.35f};
const Color kVehicles[] = {
    {0.9f, 0.2f, 0.25f, 1}, {0.2f, 0.5f, 0.95f, 1}, {0.25f, 0.8f, 0.35f, 1}, {0.95f, 0.8f, 0.2f, 1}};
constexpr int kVehicleCount = 4;

SceneObject* Prim(SceneObject* parent, PrimitiveType type, const std::string& name, engine::Vector3 at,
                  engine::Vector3 size, Color color) {
    SceneObject* o =
        engine::MeshRenderer::CreatePrimitive(parent->engine(), type, name, color, parent->transform());
    // Place and size are local, so a piece can be built around its own root and moved as a whole.
    o->transform()->setLocalPosition(at);
    o->transform()->setLocalScale(size);
    return o;
}

// A box of the map that the vehicle's trigger meets, tagged for what it does.
SceneObject* Block(SceneObject* parent, const std::string& name, engine::Vector3 at, engine::Vector3 size,
                   Color color, const char* tag) {
    SceneObject* o = Prim(parent, PrimitiveType::Cube, name, at, size, color);
    o->setTag(tag);
    // The collider gets no size of its own; the object's scale sizes it together with the visible
    // box.
    o->AddComponent<engine::BoxCollider>()->setIsTrigger(true);
    return o;
}

// The pieces, each built around z = 0 of its own root. A beam is passed flat, a slit tall and thin, a
// hurdle (a wall) only in flight.
SceneObject* Beam(SceneObject* parent, float z) {
    SceneObject* root = parent->CreateChild("Beam");
    root->transform()->setLocalPosition({0, 0, z});
    // The bar reaches from 0.8 to 3.2 above the road, as it is 2.4 tall around 2.0. The resting
    // body is 1 tall, so it must flatten to less than 0.8 to pass.
    Block(root, "Bar", {0, 2.0f, 0}, {kRoadWidth, 2.4f, 1.0f}, kSoft, "BoxCheckItem");
    return root;
}

SceneObject* Slit(SceneObject* parent, float z) {
    SceneObject* root = parent->CreateChild("Slit");
    root->transform()->setLocalPosition({0, 0, z});
    // Each side is 2.6 wide and centred at 1.75, so its inner face is at 0.45 and the gap is 0.9
    // wide. The car's body is 1.4 wide and fits only when narrowed to under about 0.64 of its
    // width.
    for (float side : {-1.0f, 1.0f})
        Block(root, side < 0 ? "Left" : "Right", {side * (0.45f + 1.3f), 1.5f, 0}, {2.6f, 3.0f, 1.0f}, kSoft,
              "BoxCheckItem");
    return root;
}

SceneObject* Hurdle(SceneObject* parent, float z) {
    SceneObject* root = parent->CreateChild("Hurdle");
    root->transform()->setLocalPosition({0, 0, z});
    // Stands on the road and is 1.2 tall, across the full road, so there is no way round it. It
    // carries the "Wall" tag, unlike the soft obstacles.
    Block(root, "Wall", {0, 0.6f, 0}, {kRoadWidth, 1.2f, 1.0f}, kHard, "Wall");
    return root;
}

// A trigger without a mesh, as wide as the road and reaching from 0 to 3 in height. The tag also
// serves as the object's name.
void Marker(SceneObject* parent, const char* tag, float z) {
    SceneObject* o = parent->CreateChild(tag);
    o->transform()->setLocalPosition({0, 1.5f, z});
    o->transform()->setLocalScale({kRoadWidth, 3.0f, 0.5f});
    o->setTag(tag);
    o->AddComponent<engine::BoxCollider>()->setIsTrigger(true);
}

void FinishLine(SceneObject* parent, float z) {
    SceneObject* o = Block(parent, "Finish", {0, 0.05f, z}, {kRoadWidth, 0.1f, 1.0f}, {1, 1, 1, 1}, "Finish");
    // Replaces the flat scale given just above, so the trigger is 4 tall. Centred at 0.05 it
    // reaches up to 2.05, where a mere 0.1 would hardly rise above the road.
    o->transform()->setLocalScale({kRoadWidth, 4.0f, 1.0f});
    Prim(parent, PrimitiveType::Cube, "FinishStripe", {0, 0.02f, z}, {kRoadWidth, 0.05f, 1.0f},
         {0.1f, 0.1f, 0.1f, 1});
}

// Two hand-made levels: a beam to pass flat, then a wall to fly over; the random pieces follow.
SceneObject* HandMade(SceneObject* parent, int level, float step) {
    SceneObject* map = parent->CreateChild(std::string("Map").append(std::to_string(level + 1)));
    // With the animal's step of 16 the marker is at 8, the obstacle at 16 and the finish at 32;
    // the car's step of 32 doubles them all.
    Marker(map, "Missile", step * 0.5f);
    if (level == 0)
        Beam(map, step);
    else
        Hurdle(map, step);
    FinishLine(map, step * 2.0f);
    return map;
}

using PieceBuilder = std::function<SceneObject*(SceneObject*)>;
// The order matters: the animal gets the list cut from the end, so a piece that only the car
// should meet belongs last.
std::vector<PieceBuilder> Pieces(bool animal) {
    std::vector<PieceBuilder> pieces = {
        [](SceneObject* p) { return Beam(p, 0); },
        [](SceneObject* p) { return Slit(p, 0); },
        [](SceneObject* p) {
            SceneObject* root = p->CreateChild("BeamSlit");
            // The map comes towards the vehicle from higher z, so the beam at -3 is met before the
            // slit at 3. Each is 1 deep, which leaves 5 units between them to change shape.
            Beam(root, -3.0f);
            Slit(root, 3.0f);
            return root;
        },
        // The hard ones, the car's last three.
        [](SceneObject* p) { return Hurdle(p, 0); },
        [](SceneObject* p) {
            SceneObject* root = p->CreateChild("TwoHurdles");
            // Only 3 units of free road lie between the two walls, from -1.5 to 1.5, so they are
            // best crossed in one flight.
            Hurdle(root, -2.0f);
            Hurdle(root, 2.0f);
            return root;
        },
        [](SceneObject* p) {
            SceneObject* root = p->CreateChild("HurdleBeam");
            // The wall comes first, and 5 units remain for coming down and going flat before the
            // beam.
            Hurdle(root, -3.0f);
            Beam(root, 3.0f);
            return root;
        },
    };
    // Drops the sixth piece, the wall followed by a beam.
    if (animal) pieces.resize(5);
    return pieces;
}

ChangeCar* NewCar(SceneObject* holder, int skin) {
    SceneObject* root = holder->CreateChild(std::string("Car").append(std::to_string(skin)));
    auto* car = root->AddComponent<ChangeCar>();
    // The remainder keeps the colour index inside the table for skin numbers past its end; skin 5
    // would take colour 1.
    Prim(root, PrimitiveType::Cube, "Body", {0, 0, 0}, {1.4f, 1.0f, 2.0f}, kVehicles[skin % kVehicleCount]);
    Prim(root, PrimitiveType::Cube, "Cabin", {0, 0.35f, -0.2f}, {1.1f, 0.3f, 0.9f}, {0.85f, 0.9f, 1.0f, 1});
    for (float x : {-0.75f, 0.75f})
        for (float z : {-0.65f, 0.65f}) {
            SceneObject* wheel = Prim(root, PrimitiveType::Cube, "Wheel", {x, -0.4f, z}, {0.25f, 0.5f, 0.5f},
                                      {0.1f, 0.1f, 0.1f, 1});
            // ChangeCar::Update turns exactly the objects in this list, so a wheel left out would
            // stand still.
            car->doRotateWheel.push_back(wheel);
        }
    return car;
}

ChangeCar* NewAnimal(SceneObject* holder, int skin) {
    // Named as the animal of its skin's rung ("Animal1" is the first animal).
    SceneObject* root = holder->CreateChild(std::string("Animal").append(std::to_string(skin + 1)));
    auto* animal = root->AddComponent<ChangeCar>();
    animal->isAnimal = true;
    Color fur = kVehicles[skin % kVehicleCount];
    Prim(root, PrimitiveType::Cube, "Body", {0, 0, 0}, {1.2f, 1.0f, 1.6f}, fur);
    Prim(root, PrimitiveType::Sphere, "Head", {0, 0.4f, 0.9f}, {0.8f, 0.8f, 0.8f}, fur);
    // The inner loop adds a back leg and then a front one for each side. ChangeCar swings even and
    // odd entries against each other, so this order makes the back pair move opposite to the front
    // pair.
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.5f, 0.5f}) {
            SceneObject* leg = Prim(root, PrimitiveType::Cube, "Leg", {x, -0.5f, z}, {0.25f, 0.5f, 0.25f},
                                    {0.3f, 0.2f, 0.15f, 1});
            animal->legs.push_back(leg);
        }
    SceneObject* wings = root->CreateChild("Wings");
    Prim(wings, PrimitiveType::Cube, "Wing", {0, 0.5f, 0}, {3.0f, 0.1f, 0.8f}, {1, 1, 1, 1});
    // Hidden until ChangeAnimFly shows them.
    wings->SetActive(false);
    animal->wings = wings;
    return animal;
}

void BuildHud(SceneObject* canvas, ElasticManager* m) {
    m->txtLevelNum = UiFactory::AddLabel(canvas, "TxtLevelNum",
                                         UiPlacement::At({0.5f, 1.0f}, {0, -330}, {600, 100}), "LEVEL 1", 72);
    SceneObject* bar =
        UiFactory::AddPanel(canvas, "MicBar", UiPlacement::At({0.5f, 1.0f}, {0, -440}, {420, 50}));
    UiFactory::AddImage(bar, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.7f))
        ->raycastTarget = false;
    auto* mic = bar->AddComponent<UIMicCar>();
    // Starts with no width; the manager passes the voice's volume to UIMicCar on each frame of
    // play.
    engine::Image* fill = UiFactory::AddImage(bar, "ImgMic", UiPlacement::At({0, 0.5f}, {10, 0}, {0, 30}),
                                              Color(0.3f, 0.9f, 0.4f, 1));
    fill->raycastTarget = false;
    mic->imgMic = fill;
    // The three hints share one spot on the screen and start hidden, so no more than one should be
    // shown at a time.
    auto hint = [canvas](const char* name, const char* text) {
        engine::Text* t =
            UiFactory::AddLabel(canvas, name, UiPlacement::At({0.5f, 0.5f}, {0, 260}, {1000, 90}), text, 52);
        t->gameObject()->SetActive(false);
        return t->gameObject();
    };
    mic->objTut1 = hint("ObjTut1", "SPEAK SOFTLY TO GO FLAT");
    mic->objTut2 = hint("ObjTut2", "LOUDER TO GROW TALL, SHOUT TO FLY");
    mic->objTut3 = hint("ObjTut3", "SHOUT TO FLY OVER THE WALL");
    m->uIMicCar = mic;
    m->btnTapToPlay =
        UiFactory::AddButton(canvas, "BtnTapToPlay", UiPlacement::At({0.5f, 0}, {0, 320}, {600, 160}),
                             "TAP TO PLAY", {}, Color(0.95f, 0.55f, 0.15f, 1));
    // Placed above the tap button, not over it, so the button can still be pressed while the
    // notice shows.
    engine::Text* warning =
        UiFactory::AddLabel(canvas, "WarningMessage", UiPlacement::At({0.5f, 0}, {0, 520}, {1000, 90}),
                            "THE MICROPHONE IS NEEDED TO PLAY", 48);
    warning->color = Color(1.0f, 0.4f, 0.4f, 1);
    warning->gameObject()->SetActive(false);
    m->warningMessage = warning->gameObject();
}

void Build(engine::Scene& scene, bool animal) {
    engine::Engine& engine = scene.engine();
    // The icons use the vehicles' own colours by index, so the chooser's picture n shows the
    // colour of vehicle n.
    for (int i = 0; i < kVehicleCount; ++i)
        SceneKit::UnitSprite(engine, std::string("Elastic_Skin").append(std::to_string(i)), {1.6f, 1.6f},
                             kVehicles[i]);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* m = scene.CreateObject("ElasticManager")->AddComponent<ElasticManager>();
    m->isAnimal = animal;
    float step = animal ? 16.0f : 32.0f;

    SceneObject* ground =
        engine::MeshRenderer::CreatePrimitive(engine, PrimitiveType::Cube, "Road", {0.45f, 0.45f, 0.5f, 1});
    // The road's top is at height 0, and it runs from z -20 to 220. It isn't part of the moving
    // map, so only the obstacles slide.
    ground->transform()->setPosition({0, -0.5f, 100.0f});
    ground->transform()->setLocalScale({kRoadWidth, 1.0f, 240.0f});

    SceneObject* mapRoot = scene.CreateObject("MapMove");
    auto* mover = mapRoot->AddComponent<MapMoveCar>();
    m->mapMove = mover;
    // Hung under the moving root, so the random pieces and their finish slide just as the
    // hand-made maps do.
    SceneObject* randomRoot = mapRoot->CreateChild("MapRandom");
    auto* random = randomRoot->AddComponent<MapRandomCar>();
    random->isMapAnimal = animal;
    random->objMap = Pieces(animal);
    SceneObject* end = randomRoot->CreateChild("PointEnd");
    FinishLine(end, 0);
    random->pointEnd = end;
    m->mapRandom = random;
    // The number of functions added here is what ElasticManager takes as the count of hand-made
    // levels. They hold copies of level and step, since they run after Build has returned.
    for (int level = 0; level < 2; ++level)
        m->objMap.push_back([level, step](SceneObject* parent) { return HandMade(parent, level, step); });

    SceneObject* player = scene.CreateObject("Player");
    player->transform()->setPosition({0, 1.0f, 0});
    SceneObject* holder = player->CreateChild("ElasticVoice");
    // With the player at height 1, this puts the holder at 0.5, so the 1 tall body just rests on
    // the road.
    holder->transform()->setLocalPosition({0, -0.5f, 0});
    auto* voice = holder->AddComponent<ElasticVoice>();
    voice->isAnimal = animal;
    m->elasticVoice = voice;
    auto* body = holder->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the physics doesn't move the vehicle; it is there for its
    // trigger to meet the map's blocks.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* trigger = holder->AddComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    auto* check = holder->AddComponent<PlayerCheck>();
    check->isAnimal = animal;
    m->playerCheck = check;
    // The place in this list is the skin number that ElasticManager::ChangeCar looks up, so it
    // must match the order of the chooser's sprites.
    for (int i = 0; i < kVehicleCount; ++i)
        m->carAlls.push_back(
            [animal, i](SceneObject* parent) { return animal ? NewAnimal(parent, i) : NewCar(parent, i); });
    // Vehicle 0 is built at once because the first level never opens the chooser. The manager, the
    // voice and the mover all start with the same one.
    m->changeCar = m->carAlls[0](holder);
    voice->changeCar = m->changeCar;
    mover->changeCar = m->changeCar;
    // The trigger takes the body's box; the scale of the holder shapes both.
    trigger->setSize({1.4f, 1.0f, 2.0f});

    // A child of the player and not of the holder: GoRevive switches the holder off in a crash,
    // which would take the explosion with it.
    SceneObject* fx = player->CreateChild("FxExplo");
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    // Neither looping nor started by itself, as GoRevive plays it. The rate is zero, so its
    // particles come from the burst alone.
    ps->looping = false;
    ps->playOnAwake = false;
    ps->duration = 0.4f;
    ps->startLifetime = 0.6f;
    ps->startSpeed = 6.0f;
    ps->startSize = 0.4f;
    ps->startColor = Color(1.0f, 0.6f, 0.1f, 1);
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.push_back({0.0f, 24, 1, 0.01f});
    m->fxExplo = ps;

    SceneObject* cam = scene.CreateObject("ElasticCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 4.0f, -8.0f});
    cam->transform()->setEulerAngles({15, 0, 0});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    camera->backgroundColor = animal ? Color(0.7f, 0.9f, 0.75f, 1) : Color(0.6f, 0.8f, 1.0f, 1);
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->target = holder;
    follow->distance = 0.0f;
    m->cameraFollow = follow;

    SceneObject* micObj = scene.CreateObject("MicrophoneInput");
    auto* mic = micObj->AddComponent<MicrophoneInput>();
    mic->audioSource = micObj->AddComponent<engine::AudioSource>();
    m->microphoneInput = mic;
    // The voice uses the same microphone object that EnterLevel initialises through the manager.
    voice->microphoneInput = mic;
    // The crash is the first sound, which GoRevive plays as number 0; new sounds go after it.
    m->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Elastic_Crash"});

    BuildHud(canvas, m);
    m->uIWin = Pelican::BuildUIGameWin(canvas);
    m->uiLose = Pelican::BuildUILoseNormal(canvas);
    m->uiRevive = Pelican::BuildUiRevive(canvas);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(canvas);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    for (int i = 0; i < kVehicleCount; ++i)
        chooser->spriteSkin.push_back(library.Get(std::string("Elastic_Skin").append(std::to_string(i))));
    chooser->textVideo = animal ? "video_skin_elastic_animal" : "video_skin_elastic_car";
    chooser->textNameLvl = animal ? "elastic_animal" : "elastic_car";
    m->uIChooseSkinAll = chooser;
    engine.EndActivationBatch();
}

}  // namespace

void ElasticSceneBuilder::BuildCar(engine::Scene& scene) {
    Build(scene, false);
}

void ElasticSceneBuilder::BuildAnimal(engine::Scene& scene) {
    Build(scene, true);
}

}  // namespace Challenge::Elastic
