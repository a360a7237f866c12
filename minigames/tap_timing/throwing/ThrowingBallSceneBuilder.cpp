/*
 * Builds the whole contest scene in code: ball and effect templates, sounds, cameras, field, two
 * rings, four throwers and the UI. Small helpers each make one piece and return it or store it on
 * the manager, and Build calls them in an order where each piece finds what it needs. All of it
 * happens inside one activation batch, because the manager's startup reads references that are
 * filled in only later in Build.
 */
#include "minigames/tap_timing/throwing/ThrowingBallSceneBuilder.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/ParticlePool.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/SimplePool.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/throwing/Ball.h"
#include "minigames/tap_timing/throwing/JumpingBird.h"
#include "minigames/tap_timing/throwing/ScoreHitText.h"
#include "minigames/tap_timing/throwing/ThrowBall.h"
#include "minigames/tap_timing/throwing/ThrowBallPlayer.h"
#include "minigames/tap_timing/throwing/ThrowPoint.h"
#include "minigames/tap_timing/throwing/ThrowingBallChangeAnimal.h"
#include "minigames/tap_timing/throwing/ThrowingBallCharacterBot.h"
#include "minigames/tap_timing/throwing/ThrowingBallManager.h"
#include "minigames/tap_timing/throwing/TutorialThrowingBall.h"

namespace MiniGame::ThrowingBall {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Transform;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;
using HorseRacing::SoundEffect;
using ValdekJO::PoolType;

// Every ball is put on this layer, so that Build can switch off collisions among balls with one
// call.
constexpr int kBallLayer = 8;
// Entry i here, in kBallColors and in kBallTypes describes the same ball, so the three must keep
// the same order and length.
const char* const kBallTemplates[4] = {"ThrowingBall/BlueBall", "ThrowingBall/RedBall",
                                       "ThrowingBall/YellowBall", "ThrowingBall/GreenBall"};
const Color kBallColors[4] = {Color(0.25f, 0.6f, 1.0f, 1), Color(1.0f, 0.3f, 0.2f, 1),
                              Color(1.0f, 0.85f, 0.2f, 1), Color(0.2f, 0.85f, 0.45f, 1)};
constexpr const char* kHitEffect = "ThrowingBall/HitEffect";
// One name for each of the three computer throwers; the player is named in Build.
const char* const kBotNames[3] = {"Kiko", "Momo", "Pip"};

// The position is local, so it is a world position when the parent is null, as for the ring posts.
// A piece that balls must hit is given its collider by the caller.
SceneObject* Prim(engine::Engine& e, PrimitiveType type, const std::string& name, Transform* parent,
                  Vector3 at, Vector3 scale, Color color) {
    SceneObject* o = engine::MeshRenderer::CreatePrimitive(e, type, name, color, parent);
    o->transform()->setLocalPosition(at);
    o->transform()->setLocalScale(scale);
    return o;
}

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size, Color color = Color::white()) {
    engine::Text* label = UiFactory::AddLabel(parent, name, at, text, size);
    // Text lets pointer events through, so a label never takes a tap meant for what lies beneath
    // it.
    label->raycastTarget = false;
    label->color = color;
    return label;
}

void RegisterTemplates(engine::Engine& engine) {
    for (int i = 0; i < 4; ++i) {
        std::string path = kBallTemplates[i];
        // Templates belong to the engine and outlast a scene; building the contest again must not
        // register them twice.
        if (engine.templates().Has(path)) continue;
        PoolType type = kBallTypes[i];
        Color color = kBallColors[i];
        // Type and colour are captured by value because the factory runs later, when the loop's
        // variables are gone.
        engine.templates().Register(path, [type, color](engine::Engine& e, Transform* parent) {
            SceneObject* o =
                engine::MeshRenderer::CreatePrimitive(e, PrimitiveType::Sphere, "Ball", color, parent);
            o->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
            o->setLayer(kBallLayer);
            auto* body = o->AddComponent<engine::Rigidbody>();
            body->setMass(0.2f);
            auto* sphere = o->AddComponent<engine::SphereCollider>();
            sphere->setRadius(0.5f);
            auto* ball = o->AddComponent<Ball>();
            // The ball carries its own pool type, which has to match the template it was made
            // from.
            ball->poolType = type;
            return o;
        });
    }
    if (!engine.templates().Has(kHitEffect))
        engine.templates().Register(kHitEffect, [](engine::Engine& e, Transform* parent) {
            SceneObject* o = e.CreateObject("HitEffect", parent);
            auto* ps = o->AddComponent<engine::ParticleSystem>();
            // A single burst that starts only when told to: particles are emitted for 0.3 s and
            // live 0.5 s, so it is over after about 0.8 s.
            ps->looping = false;
            ps->playOnAwake = false;
            ps->duration = 0.3f;
            ps->startLifetime = 0.5f;
            ps->startSpeed = 3.0f;
            ps->startSize = 0.25f;
            ps->startColor = Color(1.0f, 0.95f, 0.5f, 1.0f);
            return o;
        });
    // Outside the check above, so the link from the hit type to this template is set on each
    // build, even when the template was already there.
    ParticlePool::Shortcut(ParticleType::Hit, kHitEffect);
}

void BuildSound(engine::Scene& scene) {
    // Pairs each effect with the name of its clip. An effect that the contest plays needs an entry
    // here, such as BallCollision for the rings and Finish for the end.
    HorseRacing::SoundManager::Build(scene, {{SoundEffect::SwingWeapon, "SwingWeapon"},
                                             {SoundEffect::ThrowingNormal, "ThrowingNormal"},
                                             {SoundEffect::ThrowingTriplePoint, "ThrowingTriplePoint"},
                                             {SoundEffect::BallCollision, "BallCollision"},
                                             {SoundEffect::Contact, "Contact"},
                                             {SoundEffect::Finish, "Finish"}});
}

void BuildGround(engine::Engine& e, engine::Scene& scene) {
    SceneObject* field = scene.CreateObject("Field");
    // Centred at -0.25 and 0.5 high, the grass has its top at y 0, the height the throwers stand
    // at. In depth it runs from z -7 to 41. It is the only part of the field given a collider
    // here.
    Prim(e, PrimitiveType::Cube, "Grass", field->transform(), {0, -0.25f, 17}, {40, 0.5f, 48},
         Color(0.45f, 0.78f, 0.38f, 1))
        ->AddComponent<engine::BoxCollider>();
    // Centred at 0.01 and 0.02 high, the track rises just above the grass, so the two surfaces do
    // not flicker into each other.
    Prim(e, PrimitiveType::Cube, "Track", field->transform(), {0, 0.01f, 0}, {10, 0.02f, 2.4f},
         Color(0.85f, 0.75f, 0.55f, 1));
    Prim(e, PrimitiveType::Cube, "Fence", field->transform(), {0, 1.5f, 16}, {30, 3, 0.3f},
         Color(0.95f, 0.95f, 0.9f, 1));
    // The bushes stand at z 13, behind both rings and in front of the fence at 16.
    for (float x : {-9.0f, -5.0f, 5.0f, 9.0f})
        Prim(e, PrimitiveType::Sphere, "Bush", field->transform(), {x, 0.8f, 13}, {2.4f, 1.8f, 1.6f},
             Color(0.25f, 0.6f, 0.3f, 1));
}

// A ring on a post: a frame of four bars round the trigger box, a lid shown while closed, the bird that
// claps on top and a rainbow burst.
ThrowPoint* BuildRing(engine::Engine& e, engine::Scene& scene, const std::string& name, Vector3 at) {
    // For a cylinder two units high, the same value as centre and scale puts the foot at y 0. With
    // the first ring at 2.8 that is 0.95, so the top is at 1.9, inside the lower bar, which spans
    // 1.7 to 2.0. The post is an object of its own, not a child of the ring.
    SceneObject* post =
        Prim(e, PrimitiveType::Cylinder, name + "Post", nullptr, {at.x, (at.y - 0.9f) / 2, at.z + 0.3f},
             {0.2f, (at.y - 0.9f) / 2, 0.2f}, Color(0.5f, 0.4f, 0.35f, 1));
    (void)post;
    SceneObject* ring = scene.CreateObject(name);
    ring->setTag(kRingTag);
    ring->transform()->setPosition(at);
    auto* zone = ring->AddComponent<engine::BoxCollider>();
    // Fills the opening of the frame exactly: the side bars' inner edges are at 1.45 - 0.15 = 1.3
    // and those of the upper and lower bars at 0.95 - 0.15 = 0.8, which makes 2.6 by 1.6. Moving a
    // bar means changing this box and the lid too.
    zone->setSize({2.6f, 1.6f, 0.5f});
    auto* point = ring->AddComponent<ThrowPoint>();
    point->throwZone = zone;
    point->animator = ring->AddComponent<engine::Animator>();
    auto ringStates = std::make_shared<engine::AnimatorController>("ThrowRing");
    // These must be the very strings the ring states pass to ChangeAnim, which uses them as
    // trigger names.
    ringStates->AddTrigger("Close").AddTrigger("Open").AddTrigger("Clap");
    point->animator->setRuntimeAnimatorController(ringStates);
    auto frameMaterial = std::make_shared<engine::Material>("Lit");
    frameMaterial->SetColor("_BaseColor", Color(0.55f, 0.55f, 0.6f, 1));
    // Each row is one bar: its position in the ring, then its size.
    const Vector3 bars[4][2] = {{{0, 0.95f, 0}, {3.0f, 0.3f, 0.3f}},
                                {{0, -0.95f, 0}, {3.0f, 0.3f, 0.3f}},
                                {{-1.45f, 0, 0}, {0.3f, 2.2f, 0.3f}},
                                {{1.45f, 0, 0}, {0.3f, 2.2f, 0.3f}}};
    for (const auto& bar : bars) {
        SceneObject* b =
            Prim(e, PrimitiveType::Cube, "Frame", ring->transform(), bar[0], bar[1], Color::white());
        auto* renderer = b->GetComponent<engine::MeshRenderer>();
        // All four bars share one material, so tinting it through a single renderer colours the
        // whole frame. That is why only the first bar's renderer is kept in point->frame.
        renderer->sharedMaterial = frameMaterial;
        if (!point->frame) point->frame = renderer;
    }
    // As wide and high as the opening; ChangeAnim shows it for Close and hides it otherwise.
    point->lid = Prim(e, PrimitiveType::Cube, "Lid", ring->transform(), {0, 0, 0.05f}, {2.6f, 1.6f, 0.08f},
                      Color(0.75f, 0.3f, 0.3f, 1));
    SceneObject* birdObj = e.CreateObject("JumpingBird", ring->transform());
    birdObj->transform()->setLocalPosition({0, 1.35f, 0});
    auto* bird = birdObj->AddComponent<JumpingBird>();
    SceneObject* body = HorseRacing::BuildAnimalModel(e, AnimalRider::Parrot, birdObj->transform());
    body->transform()->setLocalScale({0.6f, 0.6f, 0.6f});
    // Turned half round so that the bird looks back towards the throwers.
    body->transform()->setLocalEulerAngles({0, 180, 0});
    // The bird's object stays active and only its model is hidden, so the component on it can
    // still be called.
    body->SetActive(false);
    bird->body = body;
    // The animal model has to come with an Animator, because the controller is set on it without a
    // check.
    bird->animator = body->GetComponent<engine::Animator>();
    auto birdStates = std::make_shared<engine::AnimatorController>("RingBird");
    // The clap state sends Begin on entering and End on leaving.
    birdStates->AddTrigger("Begin").AddTrigger("End");
    bird->animator->setRuntimeAnimatorController(birdStates);
    point->jumpingBird = bird;
    SceneObject* rainbow = e.CreateObject("Rainbow", ring->transform());
    auto* ps = rainbow->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 2.5f;
    ps->startSize = 0.3f;
    ps->startColor = Color(1.0f, 0.5f, 0.9f, 1);
    // Stays inactive until the clap state activates and plays it.
    rainbow->SetActive(false);
    point->rainbowEffect = ps;
    return point;
}

// Carries the widgets of one board cell from BoardCell, which makes them, to BuildThrower, which
// connects them to a thrower. It owns nothing.
struct ThrowerUi {
    engine::Image* icon = nullptr;
    engine::Text* score = nullptr;
    engine::Text* addScore = nullptr;
    engine::Text* popUp = nullptr;
};

// Builds the player and the computer throwers alike; T needs the members set here, which both
// types get from CharacterThrowing.
template <typename T>
T* BuildThrower(engine::Engine& e, engine::Scene& scene, const std::string& name, float x,
                const ThrowerUi& ui, engine::Camera* camera) {
    SceneObject* obj = scene.CreateObject(name);
    obj->transform()->setPosition({x, 0, 0});
    auto* thrower = obj->AddComponent<T>();
    // Models are added in the order of the enum, so a model's place in the list equals its
    // animal's value. Only the first starts visible.
    for (int a = 0; a < AnimalRiders::kFirstCatalogue; ++a) {
        SceneObject* model = HorseRacing::BuildAnimalModel(e, static_cast<AnimalRider>(a), obj->transform());
        model->SetActive(a == 0);
        thrower->characterModel.emplace_back(model);
    }
    for (int b = 0; b < 4; ++b) {
        // All four balls sit at the same spot in the hand, one for each colour in the order of the
        // templates.
        SceneObject* ball =
            Prim(e, PrimitiveType::Sphere, std::string("BallOnHand").append(std::to_string(b)),
                 obj->transform(), {0.45f, 1.3f, 0.45f}, {0.45f, 0.45f, 0.45f}, kBallColors[b]);
        thrower->ballOnHand.emplace_back(ball);
    }
    SceneObject* launcher = e.CreateObject("Launcher", obj->transform());
    // A thrower at x 2 thus launches from (2, 1.5, 0.6), a little in front of its body and at
    // about hand height.
    launcher->transform()->setLocalPosition({0, 1.5f, 0.6f});
    auto* throwBall = launcher->AddComponent<ThrowBall>();
    throwBall->startPoint = launcher;
    thrower->throwBall = throwBall;
    thrower->scoreText = ui.score;
    thrower->characterAnimalIcon = ui.icon;
    auto* popUps = obj->AddComponent<ScoreHitText>();
    popUps->camera = camera;
    popUps->gameplayText = ui.popUp;
    // The pop-up's rect is looked up here once; without a pop-up it stays null.
    popUps->rectTransform =
        ui.popUp ? ui.popUp->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    popUps->addScore = ui.addScore;
    thrower->gameplayText = popUps;
    return thrower;
}

// One cell of the score board: the portrait, the name, the score and its rising "+n".
ThrowerUi BoardCell(SceneObject* board, int slot, const std::string& name, SceneObject* popUps,
                    bool isPlayer) {
    ThrowerUi ui;
    // Slots 0 to 3 land at -390, -130, 130 and 390. Cells 240 wide leave gaps of 20, and the outer
    // edges at 510 either side fit the 1040 wide board.
    float x = -390.0f + 260.0f * static_cast<float>(slot);
    engine::Image* back =
        UiFactory::AddImage(board, std::string("Cell").append(std::to_string(slot)),
                            UiPlacement::Center({x, 0}, {240, 200}), Color(0.1f, 0.15f, 0.3f, 0.8f));
    back->raycastTarget = false;
    ui.icon = UiFactory::AddImage(back->gameObject(), "Icon", UiPlacement::Center({-55, 25}, {100, 100}),
                                  Color::white());
    ui.icon->raycastTarget = false;
    ui.score = Label(back->gameObject(), "Score", UiPlacement::Center({55, 25}, {110, 100}), "0", 64);
    Label(back->gameObject(), "Name", UiPlacement::Center({0, -60}, {230, 60}), name, 38,
          isPlayer ? Color(1.0f, 0.9f, 0.3f, 1) : Color::white());
    // Starts empty and sits above the score, so nothing shows until points come in.
    ui.addScore = Label(back->gameObject(), "AddScore", UiPlacement::Center({55, 110}, {120, 70}), "", 52);
    // Pop-ups hang from a panel beside the gameplay UI rather than in the cell, so they are not
    // tied to the board's place on the screen.
    ui.popUp = Label(popUps, std::string("PopUp").append(std::to_string(slot)),
                     UiPlacement::Center({0, 0}, {200, 100}), "", 80);
    return ui;
}

void BuildLobby(engine::Scene& scene, SceneObject* canvas, ThrowingBallManager* manager,
                LevelControl* level) {
    SceneObject* lobby = UiFactory::AddPanel(canvas, "LobbyUI");
    Label(lobby, "Title", UiPlacement::At({0.5f, 1}, {0, -300}, {1000, 140}), "BALL THROWING", 100,
          Color(1.0f, 0.95f, 0.4f, 1));
    // The label goes to the level control, so the text given here is only what it starts with.
    level->levelText =
        Label(lobby, "TxtLevel", UiPlacement::At({0.5f, 1}, {0, -430}, {600, 100}), "LEVEL 1", 70);
    Label(lobby, "Hint", UiPlacement::At({0.5f, 0}, {0, 560}, {1000, 90}),
          "Swipe up to throw through the open ring", 44);
    engine::Button* play =
        UiFactory::AddButton(lobby, "BtnTapToPlay", UiPlacement::At({0.5f, 0}, {0, 380}, {640, 170}),
                             "TAP TO PLAY", {}, Color(0.2f, 0.75f, 0.35f, 1));
    // Only stored here; the manager connects the button to StartGame in its Awake, which therefore
    // must not run before this.
    manager->tapToPlayButton = play;
    manager->LobbyUI = lobby;
    (void)scene;
}

void BuildTutorial(SceneObject* canvas, ThrowingBallManager* manager) {
    SceneObject* panel =
        UiFactory::AddImage(canvas, "TutorialPanel", UiPlacement::Stretch(), Color(0, 0, 0, 0.55f))
            ->gameObject();
    Label(panel, "Text", UiPlacement::Center({0, 180}, {1000, 120}), "SWIPE UP TO THROW!", 80);
    Label(panel, "Sub", UiPlacement::Center({0, 80}, {1000, 80}), "A long swipe throws high", 46);
    SceneObject* hint = UiFactory::AddPanel(panel, "SwipeHint", UiPlacement::Center({0, -300}, {200, 600}));
    auto* tutorial = hint->AddComponent<TutorialThrowingBall>();
    engine::Image* hand =
        UiFactory::AddImage(hint, "Hand", UiPlacement::Center({0, -200}, {120, 150}), "tut_hand");
    hand->raycastTarget = false;
    hand->gameObject()->AddComponent<SwipeHand>();
    // The hint component gets the hand's object, while the hand moves by its own SwipeHand.
    tutorial->throwingTut = hand->gameObject();
    engine::Button* close =
        UiFactory::AddButton(panel, "BtnGotIt", UiPlacement::At({0.5f, 0}, {0, 260}, {480, 150}), "GOT IT",
                             {}, Color(0.2f, 0.6f, 0.95f, 1));
    // Closing goes through ShowTut(false), which hides the panel and also sets the time scale back
    // to 1; hiding the panel alone would leave the game standing still.
    engine::Ref<ThrowingBallManager> ref(manager);
    close->onClick.AddListener([ref] {
        if (ref) ref->ShowTut(false);
    });
    // Hidden until the manager shows it, half a second after the first ring opens on level 0.
    panel->SetActive(false);
    manager->tutorialPanel = panel;
}

}  // namespace

void ThrowingBallSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Must come first: the manager preloads its pool from these templates as soon as it awakes.
    RegisterTemplates(engine);
    // Balls of different throwers fly through each other instead of knocking one another off
    // course.
    engine::Physics3D::Get().IgnoreLayerCollision(kBallLayer, kBallLayer);
    // Holds back the startup of everything created below until the batch ends. Without it the
    // manager would awake right after it is added, with no button, level control or ball list.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    BuildSound(scene);

    SceneObject* cam = scene.CreateObject("ThrowingCamera");
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    camera->backgroundColor = Color(0.55f, 0.8f, 1.0f, 1);
    Vector3 eye{-0.5f, 6.0f, -11.0f};
    cam->transform()->setPosition(eye);
    // Looks at (0, 3.2, 8), a point between the two rings in depth, from above and behind the
    // throwers.
    cam->transform()->setRotation(engine::Quaternion::LookRotation(Vector3{0, 3.2f, 8} - eye, {0, 1, 0}));

    SceneObject* winCam = scene.CreateObject("WinCamera");
    auto* winCamera = winCam->AddComponent<engine::Camera>();
    winCamera->orthographic = false;
    winCamera->fieldOfView = 60.0f;
    winCamera->depth = 1.0f;
    winCamera->backgroundColor = camera->backgroundColor;
    // In front of the throwers once they have turned round at the end.
    Vector3 winEye{0, 3.5f, -10.0f};
    winCam->transform()->setPosition(winEye);
    winCam->transform()->setRotation(
        engine::Quaternion::LookRotation(Vector3{0, 1.2f, 0} - winEye, {0, 1, 0}));
    // Off until a win, when Finish switches it on; a loss keeps the normal view.
    winCam->SetActive(false);

    BuildGround(engine, scene);

    auto* manager = scene.CreateObject("ThrowingBallManager")->AddComponent<ThrowingBallManager>();
    manager->characterData = HorseRacing::BuildAnimalCatalogue(engine);
    manager->winCamera = winCam;
    // These paths must be the registered ones, since the manager hands each to the pool as a
    // template name.
    manager->ballPrefabs.assign(std::begin(kBallTemplates), std::end(kBallTemplates));
    auto* music = manager->gameObject()->AddComponent<engine::AudioSource>();
    music->clip = engine::AudioClipLibrary::Of(engine).Get("ThrowingBall_Music");
    music->loop = true;
    // The music starts with the scene, so it already plays in the lobby, and EndGame stops it.
    music->playOnAwake = true;
    manager->musicSource = music;
    auto* level = manager->gameObject()->AddComponent<LevelControl>();
    // Set before the manager's Awake calls Init on this component, so that Init can find the key
    // in place.
    level->LEVEL_KEY = "Level_ThrowingBall";
    manager->levelControl = level;

    // The order matters: the first is index 0, the lower and nearer ring that low throws go for;
    // the second is index 1, higher and farther, for high throws.
    manager->throwPosition1 = BuildRing(engine, scene, "ThrowPoint1", {0, 2.8f, 7});
    manager->throwPosition2 = BuildRing(engine, scene, "ThrowPoint2", {0, 5.5f, 10});

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "ThrowingCanvas", -1);
    SceneObject* gameplay = UiFactory::AddPanel(canvas, "GameplayUI");
    engine::Image* barBack =
        UiFactory::AddImage(gameplay, "TimerBack", UiPlacement::At({0.5f, 1}, {0, -200}, {900, 50}),
                            Color(0.1f, 0.1f, 0.2f, 0.7f));
    barBack->raycastTarget = false;
    engine::Image* bar = UiFactory::AddImage(barBack->gameObject(), "TimerBar", UiPlacement::Stretch(4),
                                             Color(1.0f, 0.8f, 0.2f, 1));
    // setFillAmount shortens the bar only on a filled image; the horizontal method makes it shrink
    // along its length.
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->raycastTarget = false;
    manager->timerBar = bar;
    SceneObject* board =
        UiFactory::AddPanel(gameplay, "ScoreBoard", UiPlacement::At({0.5f, 1}, {0, -360}, {1040, 220}));
    SceneObject* popUps = UiFactory::AddPanel(canvas, "PopUps");
    // Hidden during the lobby; StartToPlay shows it and hides the lobby in the same step.
    gameplay->SetActive(false);
    manager->gameplayUI = gameplay;

    // The player first: a thrower's place in the list is the index its balls carry.
    std::vector<std::string> names = {"YOU", kBotNames[0], kBotNames[1], kBotNames[2]};
    for (int i = 0; i < 4; ++i) {
        // The board lists the throwers left to right as they stand.
        int slot = 0;
        // Counts the throwers standing further left: one with two others to its left gets slot 2.
        // Two at the same x would share a slot, so the positions must differ.
        for (float x : kThrowerXs) slot += x < kThrowerXs[static_cast<size_t>(i)] ? 1 : 0;
        ThrowerUi ui = BoardCell(board, slot, names[static_cast<size_t>(i)], popUps, i == 0);
        std::string objectName = i == 0 ? "Player" : std::string("Bot").append(std::to_string(i));
        CharacterThrowing* thrower = nullptr;
        if (i == 0) {
            auto* player =
                BuildThrower<ThrowBallPlayer>(engine, scene, objectName, kThrowerXs[0], ui, camera);
            // The same object is stored twice, as the player for input and the win check, and
            // below in the list of characters for scoring.
            manager->player = player;
            thrower = player;
        } else {
            thrower = BuildThrower<ThrowingBallCharacterBot>(engine, scene, objectName,
                                                             kThrowerXs[static_cast<size_t>(i)], ui, camera);
        }
        // Runs once per pass and in order, so entry i of the list is thrower i, with 0 the player.
        manager->characters.emplace_back(thrower);
    }

    SceneObject* start = Label(canvas, "StartText", UiPlacement::Center({0, 200}, {1000, 200}),
                               "READY... GO!", 110, Color(1.0f, 0.95f, 0.3f, 1))
                             ->gameObject();
    auto* cue = start->AddComponent<engine::AudioSource>();
    // Does not play by itself: StartGame plays it, and only when the sound setting allows.
    cue->playOnAwake = false;
    cue->clip = engine::AudioClipLibrary::Of(engine).Get("ThrowingBall_Start");
    start->SetActive(false);
    manager->startText = start;
    SceneObject* finish = Label(canvas, "FinishText", UiPlacement::Center({0, 200}, {1000, 200}),
                                "TIME'S UP!", 110, Color(1.0f, 0.5f, 0.3f, 1))
                              ->gameObject();
    finish->SetActive(false);
    manager->finishText = finish;
    engine::Image* fade =
        UiFactory::AddImage(canvas, "FadingPanel", UiPlacement::Stretch(), Color(0, 0, 0, 0.25f));
    // The dimming covers the whole screen and stays on to the end, so it must let taps through to
    // the end screens.
    fade->raycastTarget = false;
    fade->gameObject()->SetActive(false);
    manager->fadingPanel = fade->gameObject();

    // Needs the level control made above, and sets the LobbyUI that the animal chooser is given
    // further down.
    BuildLobby(scene, canvas, manager, level);
    BuildTutorial(canvas, manager);

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 10);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    // Sprites are added in catalogue order, so a sprite's place matches its entry in
    // animalCharacters.
    for (const AnimalCharacter& entry : manager->characterData.animalCharacters)
        chooser->spriteSkin.push_back(entry.animalSprite);
    chooser->textVideo = "video_skin_throwing_ball";
    manager->winUI = Pelican::BuildUIGameWin(screens);
    manager->loseUI = Pelican::BuildUILoseNormal(screens);

    SceneObject* chooserObj = scene.CreateObject("ThrowingBallChangeAnimal");
    auto* changeAnimal = chooserObj->AddComponent<ThrowingBallChangeAnimal>();
    // The callback holds a Ref and tests it, so a choice made after the player is gone is ignored.
    engine::Ref<ThrowBallPlayer> playerRef(manager->player.get());
    changeAnimal->player = [playerRef](AnimalRider animal) {
        if (playerRef) playerRef->SetAnimal(animal);
    };
    changeAnimal->uIChooseSkinAll = chooser;
    changeAnimal->levelControl = level;
    // Taken from the manager, so this has to stay after BuildLobby.
    changeAnimal->lobbyUI = manager->LobbyUI;
    // Last on purpose: from here the held-back components start up and find every reference in
    // place.
    engine.EndActivationBatch();
}

}  // namespace MiniGame::ThrowingBall
