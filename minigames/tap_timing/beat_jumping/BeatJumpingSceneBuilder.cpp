/*
 * Puts the whole beat jumping scene together in one call to Build and hands the parts to the
 * JumpingQuabiGameManager it creates. Templates and sounds come first, then the manager with its
 * coin pools, the camera, the racers, the lane layouts, the finish and themes, and at the end the
 * canvas with its screens. The lanes themselves are not built here: the manager gets functions and
 * calls one for each racer in MapInit. Later steps read what earlier ones stored in the manager,
 * so the order matters.
 */
#include "minigames/tap_timing/beat_jumping/BeatJumpingSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/SimplePool.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/beat_jumping/BeatManager.h"
#include "minigames/tap_timing/beat_jumping/Coin.h"
#include "minigames/tap_timing/beat_jumping/EndingJump.h"
#include "minigames/tap_timing/beat_jumping/JumpingQuabiGameManager.h"
#include "minigames/tap_timing/beat_jumping/JumpingQuabiPopUpStrategy.h"
#include "minigames/tap_timing/beat_jumping/JumpingRacingTap.h"
#include "minigames/tap_timing/beat_jumping/PopHitBox.h"
#include "minigames/tap_timing/beat_jumping/ScoreText.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/ChooseAnimal.h"
#include "minigames/tap_timing/core/ConfigManager.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/PopUp.h"
#include "minigames/tap_timing/core/RaceCamera.h"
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

// The tutorial track is shorter than a race. Racer offsets, ring ranges and finish positions below
// are worked out from these two values, so a change here moves them together.
constexpr float kJumpTutorialFinish = 92.0f;
constexpr float kJumpRaceFinish = 150.0f;
const char* const kCoin = "BeatJumping/Coin";
const char* const kCoinRed = "BeatJumping/CoinRed";

using TapTimingSceneKit::Numbered;

// A lane of jump rings, each with a block floating over it.
JumpLaneLayout JumpLayout(engine::Engine* e, std::vector<float> ringZ) {
    // The positions are captured by value because the manager keeps this function and calls it
    // after the vector passed in is gone. One layout can be called several times, and each call
    // makes a new lane with its own rings and blocks.
    return [e, ringZ](engine::Transform* parent) {
        SceneObject* lane = e->CreateObject("Lane", parent);
        for (size_t i = 0; i < ringZ.size(); ++i) {
            SceneObject* ring = Kit::AddRing(*e, lane->transform(), static_cast<int>(i), ringZ[i],
                                             Color(0.95f, 0.45f, 0.8f, 1));
            // The block is a child of the ring, so it moves with the lane when MapInit places that
            // lane on a racer's x.
            SceneObject* block = SceneKit::Block(*e, "Block", ring->transform(), {0, 3.4f, 0.8f},
                                                 {1.1f, 1.1f, 1.1f}, Color(1.0f, 0.75f, 0.2f, 1));
            auto* pop = block->AddComponent<PopHitBox>();
            // The two links run in opposite directions: the zone passes a judged jump to the
            // block, and the block destroys this ring when its bounce ends.
            pop->parent = ring;
            auto* zone = ring->AddComponent<BeatJumpZone>();
            zone->hitBox = pop;
        }
        return lane;
    };
}

using TapTimingSceneKit::Spaced;

// Registers one template for each coin colour. The Coin component sits on the root and the visible
// disc on a child, so the turn that PlayAnim gives the root leaves the disc's own tilt alone.
void RegisterCoins(engine::Engine& engine) {
    auto coin = [&engine](const char* path, PoolType type, Color color) {
        // The registry belongs to the engine, not to this scene, so a second build finds the path
        // taken and keeps the first template.
        if (engine.templates().Has(path)) return;
        engine.templates().Register(path, [type, color](engine::Engine& e, engine::Transform* parent) {
            SceneObject* o = e.CreateObject("Coin", parent);
            // PopHitBox spawns by pool type and not by path, so the type set here has to agree
            // with the path it is registered under.
            o->AddComponent<Coin>()->poolType = type;
            // The cylinder is only 0.08 thick along y; the 90 degree turn around x stands it on
            // its edge like a coin facing the track.
            SceneKit::Block(e, "Face", o->transform(), {0, 0, 0}, {0.7f, 0.08f, 0.7f}, color,
                            PrimitiveType::Cylinder)
                ->transform()
                ->setLocalEulerAngles({90, 0, 0});
            return o;
        });
    };
    coin(kCoin, PoolType::Coin, Color(1.0f, 0.85f, 0.15f, 1));
    coin(kCoinRed, PoolType::CoinRed, Color(0.95f, 0.2f, 0.2f, 1));
}

SceneObject* JumpTheme(engine::Scene& scene, const char* name, Color side, Color tree, bool snow) {
    SceneObject* root = scene.CreateObject(name);
    Kit::BuildRoadside(scene.engine(), root->transform(), 9, 8.0f, 80.0f, 200.0f, side, tree, snow);
    // Themes start hidden. Build shows the first one, and SelectTheme later leaves just the chosen
    // one active.
    root->SetActive(false);
    return root;
}

SceneObject* JumpFinish(engine::Scene& scene) {
    SceneObject* o = Kit::BuildFinishLine(scene, kJumpRaceFinish, Color(0.6f, 0.3f, 1.0f, 1));
    // Raises the default of 3 to the four racers of this scene; with 3, the race would end before
    // the last one crossed.
    o->AddComponent<EndingJump>()->maxCharCount = 4;
    return o;
}

// The beat clock on the music, and the speakers beside the track that pulse with it.
void BuildBeat(engine::Scene& scene) {
    engine::Engine& e = scene.engine();
    SceneObject* o = scene.CreateObject("BeatManager");
    auto* music = o->AddComponent<engine::AudioSource>();
    // BeatManager reads the play position of this same source, so the pulses stay tied to the
    // music and not to frame time.
    music->clip = engine::AudioClipLibrary::Of(e).Get("BeatJumping_Music");
    music->loop = true;
    music->playOnAwake = true;
    auto* beat = o->AddComponent<BeatManager>();
    beat->audioSource = music;
    // 120 beats a minute with one step per beat gives 60 / (1 * 120) = 0.5 seconds between pulses.
    // A different music clip needs its own tempo here.
    beat->_bpm = 120.0f;
    beat->interval._steps = 1.0f;
    for (int i = 0; i < 8; ++i) {
        // Eight rows stand 18 apart, from z = 14 to 14 + 18 * 7 = 140, which ends just before the
        // race finish at 150.
        float z = 14.0f + 18.0f * static_cast<float>(i);
        for (float x : {-6.0f, 9.0f}) {
            SceneObject* speaker = SceneKit::Block(e, Numbered("Speaker", i), o->transform(), {x, 0.8f, z},
                                                   {1.2f, 1.6f, 1.2f}, Color(0.25f, 0.2f, 0.35f, 1));
            SceneKit::Block(e, "Cone", speaker->transform(), {0, 0.15f, -0.5f}, {0.6f, 0.4f, 0.1f},
                            Color(0.95f, 0.45f, 0.8f, 1), PrimitiveType::Cylinder)
                ->transform()
                ->setLocalEulerAngles({90, 0, 0});
            // Added to the speaker and not to the cone, so one scale change carries both.
            speaker->AddComponent<PopWithBeat>();
        }
    }
}

}  // namespace

void BeatJumpingSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    Kit::RegisterParticles(engine);
    // Has to come before the Preload calls below, which ask for these coins by path.
    RegisterCoins(engine);
    Kit::BeginScene(scene, {{SoundEffect::NiceHit, "NiceHit"},
                            {SoundEffect::Finish, "Finish"},
                            {SoundEffect::JumpingHitBox, "JumpingHitBox"}});

    auto* m = Kit::BuildManager<JumpingQuabiGameManager>(scene, "JumpingQuabiGameManager", kLevelKey);
    SceneObject* managerObj = m->gameObject();
    LevelControl* level = m->levelControl.get();
    // Six coins of each colour are made ahead of play and kept under the manager object.
    MiniGame::ValdekJO::SimplePool::Preload(kCoin, 6, managerObj->transform(), true);
    MiniGame::ValdekJO::SimplePool::Preload(kCoinRed, 6, managerObj->transform(), true);

    engine::Camera* camera =
        Kit::BuildCamera(scene, "BeatJumpingCamera", {0, 15, -13}, {40, 0, 0}, Color(0.55f, 0.78f, 0.95f, 1));
    // The manager's Start replaces this camera's background with its day or night colour.
    m->skyCamera = camera;
    auto* follow = camera->gameObject()->AddComponent<CameraFollow>();
    follow->levelControl = level;
    m->cameraFollow = follow;
    SceneKit::Block(engine, "Ground", scene.CreateObject("Track")->transform(), {1.5f, -0.1f, 80},
                    {30, 0.2f, 220}, Color(0.5f, 0.72f, 0.4f, 1));

    // The player is made first and so is entry 0 of characters. MapInit draws lanes in that order
    // and places the finish by the first lane drawn, so the player's layout decides where the race
    // ends.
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
        // Everybody walks at one speed: the score decides.
        racer->isUsingSpeedBoost = false;
        // Both speeds get the same value, so a racer that falls back to its base speed does not
        // change pace.
        racer->movingSpeed = racer->baseMovingSpeed = 7.0f;
        // The target lies 8 past the finish, at 150 + 8 = 158, so a racer walks through the
        // trigger and does not stop in front of it. ConfigureCharacter uses 100 on level 0, which
        // is the same 8 past the tutorial finish at 92.
        racer->zOffset = kJumpRaceFinish + 8.0f;
        // Bots get the same tap strategy as the player.
        racer->gameObject()->AddComponent<JumpingRacingTap>();
        m->characters.emplace_back(racer);
    }
    // Set after the loop because playerHorse is filled in there.
    follow->target = m->playerHorse->gameObject();

    engine::Engine* e = &engine;
    // Entry 0 is the tutorial lane, and the others are the ones drawn for races. The limits given
    // to Spaced stop short of the finish: 92 - 8 = 84 for the tutorial and 150 - 6 = 144 for a
    // race.
    m->stepsPrefab = {JumpLayout(e, Spaced(10, 9, kJumpTutorialFinish - 8)),
                      JumpLayout(e, Spaced(10, 8, kJumpRaceFinish - 6)),
                      JumpLayout(e, Spaced(12, 10, kJumpRaceFinish - 6)),
                      JumpLayout(e, Spaced(9, 11, kJumpRaceFinish - 6))};
    // Runs parallel to stepsPrefab: MapInit looks up the finish with the layout's index, so a new
    // layout needs an entry here too.
    m->finishZ = {kJumpTutorialFinish, kJumpRaceFinish, kJumpRaceFinish, kJumpRaceFinish};
    m->finish = JumpFinish(scene);
    // The order is fixed by SelectTheme, which turns on the snowstorm for index 1, so the snowy
    // roadside has to stay second.
    m->themes = {
        JumpTheme(scene, "Theme0", Color(0.95f, 0.95f, 0.95f, 1), Color(0.2f, 0.6f, 0.25f, 1), false),
        JumpTheme(scene, "Theme1", Color(0.55f, 0.35f, 0.2f, 1), Color(0.15f, 0.45f, 0.3f, 1), true)};
    m->themes[0]->SetActive(true);
    // Being a child of the camera, the snow emitter keeps its place above and ahead of the view
    // all along the track.
    SceneObject* snow = engine.CreateObject("SnowStorm", camera->transform());
    snow->transform()->setLocalPosition({0, 8, 10});
    auto* ps = snow->AddComponent<engine::ParticleSystem>();
    ps->looping = true;
    ps->startLifetime = 3.0f;
    ps->startSpeed = 2.0f;
    ps->startSize = 0.2f;
    ps->startColor = Color(1, 1, 1, 0.9f);
    ps->emission.rateOverTime = 40.0f;
    snow->SetActive(false);
    m->snowStorm = snow;
    BuildBeat(scene);

    SceneObject* canvas = Kit::BuildRaceCanvas(scene, "BeatJumpingCanvas", m, camera);
    // The cast picks out the bots, so the player gets no name label from this loop.
    for (auto& c : m->characters)
        if (auto* bot = dynamic_cast<CharacterBot*>(c.get())) Kit::BuildNameLabel(bot, camera);
    Kit::BuildGameplayUI(canvas, m, {"YOU", "", "", ""});
    // A score label for scene data to feed, hidden: the score board shows the race.
    engine::Text* points = UiFactory::AddLabel(m->gameplayUI.get(), "ScoreText",
                                               UiPlacement::At({0.5f, 1}, {0, -460}, {400, 90}), "0", 64);
    points->gameObject()->AddComponent<::ScoreText>();
    points->gameObject()->SetActive(false);
    SceneObject* lobby = Kit::BuildScreens(canvas, m, "BEAT JUMP", "TAP TO JUMP WHEN YOUR CIRCLE TURNS GREEN",
                                           "TAP TO JUMP WHEN THE CIRCLE\nUNDER YOU TURNS GREEN");
    Kit::BuildThemeQuestion(lobby, "JUMP IN THE SNOW?", false);
    // The strategy sits on the popup's own object and sends its continue button to the manager.
    Kit::BuildContinuePopUp(canvas)->gameObject()->AddComponent<JumpingQuabiPopUpStrategy>();
    // This copies the reference as it stands now, so a later change to winCam would not reach
    // camWin.
    m->camWin = m->winCam;

    Kit::BuildAnimalChooser(scene, canvas, level, lobby, m->playerHorse.get(), "video_skin_beat_jumping",
                            "beat_jumping");
    // The activation batch ends only here, after the objects are created and their references are
    // filled in.
    engine.EndActivationBatch();
}

}  // namespace MiniGame::HorseRacing
