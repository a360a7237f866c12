/*
 * Assembles the horse race scene and wires its parts to the manager. Build makes the manager and
 * the camera first, since the later steps store racers, layouts, themes and screens in them, and
 * it ends the activation batch once everything is connected. The lanes are not built here: Layout
 * returns functions that the manager's MapInit calls later, once per racer. Themes, snow and the
 * curved world's sky are made switched off, and the manager turns on the theme and snow it picks.
 */
#include "minigames/tap_timing/horse_racing/HorseRacingSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/CharacterStepController.h"
#include "minigames/tap_timing/core/ChooseAnimal.h"
#include "minigames/tap_timing/core/ConfigManager.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/PopUp.h"
#include "minigames/tap_timing/core/RaceCamera.h"
#include "minigames/tap_timing/core/TapTimingSceneKit.h"
#include "minigames/tap_timing/horse_racing/EndingDestination.h"
#include "minigames/tap_timing/horse_racing/HorseRacingManager.h"
#include "minigames/tap_timing/horse_racing/HorseRacingPopUpStrategy.h"
#include "minigames/tap_timing/horse_racing/RacingTapStrategy.h"
#include "minigames/tap_timing/horse_racing/WorldCurver.h"

namespace MiniGame::HorseRacing {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;
namespace Kit = TapTimingSceneKit;

// The z of the finish for layout 0, the shorter tutorial track; the other layouts end at
// kRaceFinish.
constexpr float kTutorialFinish = 187.0f;
constexpr float kRaceFinish = 200.0f;

using TapTimingSceneKit::Numbered;

// A lane of rings at the given z (relative to the lane's start).
LaneLayout Layout(engine::Engine* e, std::vector<float> ringZ) {
    // The ring list is copied into the function, because the call comes after the builder's own
    // list is gone. The engine is held by pointer and must outlive the layout.
    return [e, ringZ](engine::Transform* parent) {
        SceneObject* lane = e->CreateObject("Lane", parent);
        auto* steps = lane->AddComponent<CharacterStepController>();
        for (size_t i = 0; i < ringZ.size(); ++i) {
            SceneObject* ring = Kit::AddRing(*e, lane->transform(), static_cast<int>(i), ringZ[i],
                                             Color(0.2f, 0.6f, 1.0f, 1));
            SceneKit::Block(*e, "Centre", ring->transform(), {0, 0.04f, 0}, {0.9f, 0.02f, 0.9f},
                            Color(1, 1, 1, 1), PrimitiveType::Cylinder);
            // Rings are stored in the order of ringZ, so ascending values hand them to the
            // controller from start to finish.
            steps->steps.emplace_back(ring);
        }
        return steps;
    };
}

using TapTimingSceneKit::Spaced;

// Steps by a and b in turn, a first, and stops before passing last. With 12, 10, 14 and 194 it
// gives 12, 22, 36, 46 and so on up to 190, as the next would be 204. The two steps must add up to
// more than zero, or the loop does not end.
std::vector<float> Alternating(float first, float a, float b, float last) {
    std::vector<float> z;
    bool odd = false;
    for (float v = first; v <= last; v += odd ? b : a, odd = !odd) z.push_back(v);
    return z;
}

SceneObject* Theme(engine::Scene& scene, const char* name, Color ground, Color side, Color tree, bool snow) {
    engine::Engine& e = scene.engine();
    SceneObject* root = scene.CreateObject(name);
    // The slab is 0.2 thick and centred at y -0.1, so its top lies at 0. Its length of 320 around
    // z 130 covers -30 to 290, well past the finish at 200.
    SceneKit::Block(e, "Ground", root->transform(), {1.5f, -0.1f, 130}, {30, 0.2f, 320}, ground);
    Kit::BuildRoadside(e, root->transform(), 14, 10.0f, 130.0f, 320.0f, side, tree, snow);
    // Hidden until SelectTheme turns on the chosen theme, so two grounds never show together at
    // the start.
    root->SetActive(false);
    return root;
}

SceneObject* Finish(engine::Scene& scene) {
    // Stands at the race distance at first; MapInit moves it to the finish of the layout it picks.
    SceneObject* o = Kit::BuildFinishLine(scene, kRaceFinish, Color(1.0f, 0.3f, 0.4f, 1));
    o->AddComponent<EndingDestination>();
    return o;
}

SceneObject* SnowStorm(engine::Scene& scene, engine::Transform* follow) {
    // A child of the camera, so the snow stays around the view as the camera moves.
    SceneObject* o = scene.engine().CreateObject("SnowStorm", follow);
    o->transform()->setLocalPosition({0, 8, 10});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->looping = true;
    ps->playOnAwake = true;
    ps->startLifetime = 3.0f;
    ps->startSpeed = 2.0f;
    ps->startSize = 0.2f;
    ps->startColor = Color(1, 1, 1, 0.9f);
    // At 40 flakes a second, each living 3 seconds, about 120 are in the air at once.
    ps->emission.rateOverTime = 40.0f;
    o->SetActive(false);
    return o;
}

}  // namespace

void HorseRacingSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    Kit::RegisterParticles(engine);
    Kit::BeginScene(scene, {{SoundEffect::NiceHit, "NiceHit"}, {SoundEffect::Finish, "Finish"}});

    auto* m = Kit::BuildManager<HorseRacingManager>(scene, "HorseRacingManager", kLevelKey);
    LevelControl* level = m->levelControl.get();
    Kit::AddMusic(m, "HorseRacing_Music");

    engine::Camera* camera =
        Kit::BuildCamera(scene, "HorseRacingCamera", {0, 15, -13}, {40, 0, 0}, Color(0.55f, 0.78f, 0.95f, 1));
    m->skyCamera = camera;
    // The curved world's own sky, kept off: the race picks a day or a night sky itself.
    SceneObject* curver = scene.CreateObject("WorldCurver");
    // Switched off before the component is added, so OnEnable does not run and the camera keeps
    // its colour.
    curver->SetActive(false);
    curver->AddComponent<WorldCurver>()->skyCamera = camera;
    auto* follow = camera->gameObject()->AddComponent<CameraFollow>();
    follow->levelControl = level;
    m->cameraFollow = follow;

    // The racers, the player first.
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    for (int i = 0; i < 4; ++i) {
        Vector3 at{Kit::kLaneX[i], 0, 0};
        Character* racer = nullptr;
        if (i == 0) {
            Player* p = Kit::BuildRacer<Player>(scene, "Player", at);
            m->playerHorse = p;
            racer = p;
        } else {
            racer = Kit::BuildRacer<CharacterBot>(scene, Numbered("Bot", i), at);
        }
        // 210 for the race; ConfigureCharacter uses 197 at level 0.
        racer->zOffset = kRaceFinish + 10.0f;
        auto* strategy = racer->gameObject()->AddComponent<RacingTapStrategy>();
        auto* hooves = racer->gameObject()->AddComponent<engine::AudioSource>();
        // Silent until the strategy starts the loop, which is where the sound setting is checked.
        hooves->playOnAwake = false;
        hooves->loop = true;
        hooves->clip = clips.Get("HorseRacing_Running");
        strategy->horseRunning = hooves;
        m->characters.emplace_back(racer);
    }
    // Set after the loop, because playerHorse is filled in on its first pass.
    follow->target = m->playerHorse->gameObject();

    // Lane layouts: the tutorial's evenly spaced rings, then three race layouts.
    engine::Engine* e = &engine;
    // MapInit picks by position: entry 0 for the tutorial, one of the rest for a race. The race
    // layouts place no ring beyond 194, which leaves at least 6 units to the finish.
    m->stepsPrefab = {Layout(e, Spaced(14, 13, kTutorialFinish - 8)),
                      Layout(e, Spaced(12, 12, kRaceFinish - 6)),
                      Layout(e, Alternating(12, 10, 14, kRaceFinish - 6)),
                      Layout(e, Alternating(14, 15, 9, kRaceFinish - 6))};
    // One entry per layout, in the same order. A layout added above needs its finish here too.
    m->finishZ = {kTutorialFinish, kRaceFinish, kRaceFinish, kRaceFinish};
    m->finish = Finish(scene);

    // The order matters: SelectTheme shows the entry at the index it is given and adds the
    // snowstorm for index 1, so the snowy theme must stay second.
    m->themes = {Theme(scene, "Theme0", Color(0.45f, 0.75f, 0.35f, 1), Color(0.95f, 0.95f, 0.95f, 1),
                       Color(0.2f, 0.6f, 0.25f, 1), false),
                 Theme(scene, "Theme1", Color(0.92f, 0.95f, 1.0f, 1), Color(0.55f, 0.35f, 0.2f, 1),
                       Color(0.15f, 0.45f, 0.3f, 1), true)};
    m->snowStorm = SnowStorm(scene, camera->transform());

    SceneObject* canvas = Kit::BuildRaceCanvas(scene, "HorseRacingCanvas", m, camera);
    // The player fails this cast and gets no name label.
    for (auto& c : m->characters)
        if (auto* bot = dynamic_cast<CharacterBot*>(c.get())) Kit::BuildNameLabel(bot, camera);
    SceneObject* lobby = Kit::BuildScreens(canvas, m, "HORSE RACE", "TAP WHEN YOUR CIRCLE TURNS GREEN",
                                           "TAP WHEN THE CIRCLE UNDER YOU\nTURNS GREEN ON A RING");
    m->themePanel = Kit::BuildThemeQuestion(lobby, "RACE IN THE SNOW?", true);
    Kit::BuildContinuePopUp(canvas)->gameObject()->AddComponent<HorseRacingPopUpStrategy>();

    // From level 1 the player picks a catalogue animal before the race.
    Kit::BuildAnimalChooser(scene, canvas, level, lobby, m->playerHorse.get(), "video_skin_horse_racing",
                            "horse_racing");
    engine.EndActivationBatch();
}

}  // namespace MiniGame::HorseRacing
