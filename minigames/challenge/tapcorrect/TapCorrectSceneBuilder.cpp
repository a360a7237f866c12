/*
 * Builds the scenes of the tap games in code, one Build method per game. Each registers the
 * sprites, lets BeginScene make the shared parts, then creates its manager and fills in the
 * references the manager works with. All of this happens between BeginActivationBatch and
 * EndActivationBatch, so new wiring belongs inside that pair. The plank and stage builders serve
 * twice: they make the first piece here and are also handed to the manager as factories for the
 * later ones.
 */
#include "minigames/challenge/tapcorrect/TapCorrectSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/tapcorrect/NailWood.h"
#include "minigames/challenge/tapcorrect/TapBomb.h"
#include "minigames/challenge/tapcorrect/TapCorrectBombManager.h"
#include "minigames/challenge/tapcorrect/TapCorrectManagerDrill.h"
#include "minigames/challenge/tapcorrect/TapCorrectPart.h"
#include "minigames/challenge/tapcorrect/TapCorrectStarManager.h"
#include "minigames/challenge/tapcorrect/TapPart.h"
#include "minigames/challenge/tapcorrect/TapSweepManager.h"

namespace Challenge::TapCorrect {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// The builders refer to these sprites by name alone, so a name changed here must change at its
// uses too, including the spriteTick string that TapCorrectPart loads during play. Each Build
// method registers the whole set, whichever of them its scene draws.
void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "Tap_Plank", {6.0f, 1.2f}, {0.72f, 0.5f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Tap_PlankDrill", {5.0f, 1.6f}, {0.78f, 0.56f, 0.34f, 1});
    SceneKit::UnitSprite(engine, "Tap_Nail", {0.3f, 1.4f}, {0.75f, 0.75f, 0.8f, 1});
    SceneKit::UnitSprite(engine, "Tap_Screw", {0.36f, 1.2f}, {0.8f, 0.8f, 0.86f, 1});
    SceneKit::UnitSprite(engine, "Tap_Hint", {0.9f, 0.3f}, {1.0f, 0.9f, 0.2f, 0.9f});
    SceneKit::UnitSprite(engine, "Tap_Guide", {0.08f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.35f});
    SceneKit::UnitSprite(engine, "Tap_Hammer", {1.0f, 2.0f}, {0.35f, 0.35f, 0.42f, 1});
    SceneKit::UnitSprite(engine, "Tap_HammerHead", {1.8f, 0.7f}, {0.55f, 0.55f, 0.62f, 1});
    SceneKit::UnitSprite(engine, "Tap_Drill", {0.6f, 2.0f}, {0.95f, 0.55f, 0.1f, 1});
    SceneKit::UnitSprite(engine, "Tap_Bomb", {4.0f, 4.0f}, {0.15f, 0.15f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Tap_Fuse", {6.0f, 0.5f}, {0.55f, 0.45f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Tap_FuseMark", {0.6f, 0.7f}, {0.95f, 0.25f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Tap_FusePointer", {0.2f, 1.1f}, {1.0f, 1.0f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "Tap_Needle", {0.22f, 6.0f}, {0.82f, 0.84f, 0.9f, 1});
    SceneKit::UnitSprite(engine, "Tap_Eye", {0.12f, 0.45f}, {0.16f, 0.2f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Tap_Thread", {0.07f, 3.0f}, {0.95f, 0.3f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Tap_ThreadTip", {0.3f, 1.6f}, {0.95f, 0.3f, 0.35f, 1});
    // A stage still to nail is an empty grey dot; a nailed one is ticked.
    SceneKit::UnitSprite(engine, "Tap_TickEmptyDot", {1, 1}, {0.55f, 0.55f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "Tap_TickDone", {1, 1}, {0.3f, 1.0f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "Tap_FuseOn", {0.6f, 0.6f}, {0.3f, 1.0f, 0.4f, 1});
}

// Scene parts every tap scene starts with; returns the canvas.
SceneObject* BeginScene(engine::Scene& scene, ChallengeGame*& game, const std::string& word, float countdown,
                        float orthographicSize, const std::string& hint, engine::Camera** camera = nullptr,
                        bool hintAtTop = false) {
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* cam = ChallengeSceneKit::Camera(scene, orthographicSize, {0.16f, 0.2f, 0.3f, 1});
    // The camera is handed back only to callers that ask for it, which are the ones that go on to
    // move it or change its projection.
    if (camera) *camera = cam;
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = word;
    // The countdown is reached through the game from here on: managers stop it through
    // game->missionTime, and the drill and bomb scenes change its lose screen there.
    game->missionTime = ChallengeSceneKit::Countdown(canvas, countdown);
    // The hint sits 300 above the bottom edge, or 580 below the top one for the drill scene, whose
    // plank stands low at y = -4.33. It takes no raycasts, so it does not catch presses meant for
    // the game.
    UiFactory::AddLabel(canvas, "Hint",
                        hintAtTop ? UiPlacement::At({0.5f, 1.0f}, {0, -580}, {1000, 90})
                                  : UiPlacement::At({0.5f, 0.0f}, {0, 300}, {1000, 90}),
                        hint, 44)
        ->raycastTarget = false;
    ChallengeSceneKit::EndScreens(canvas, game);
    return canvas;
}

NailWood* BuildPlank(SceneObject* parent) {
    SceneObject* root = parent->CreateChild("NailWood");
    // A world position, which suits the star scene as it stands; BuildStage replaces it with a
    // local one after the call.
    root->transform()->setPosition({0, 2.52f, 0});
    auto* plank = root->AddComponent<NailWood>();
    SceneKit::SpriteAt(root, "Plank", "Tap_Plank", {0, 0, 0}, 1);
    plank->pointNail = SceneKit::SpriteAt(root, "PointNail", "Tap_Nail", {0, 0.8f, 0}, 2)->gameObject();
    // The nail stays hidden until a hit: TapCorrectPart::Hit switches it on at the moment it hides
    // the hammer.
    plank->pointNail->SetActive(false);
    plank->objFakeSelect = SceneKit::SpriteAt(root, "FakeSelect", "Tap_Hint", {0, 0.75f, 0}, 3)->gameObject();
    return plank;
}

NailWood* BuildDrillPlank(SceneObject* parent) {
    SceneObject* root = parent->CreateChild("NailWood");
    // The same height as in the offset that ChangeNailWood passes to ChangePiece; move one and the
    // other has to follow.
    root->transform()->setPosition({0, -4.33f, 0});
    auto* plank = root->AddComponent<NailWood>();
    SceneKit::SpriteAt(root, "Plank", "Tap_PlankDrill", {0, 0, 0}, 1);
    // Unlike the nail of BuildPlank, the screw is visible from the start, because Drill moves it
    // down instead of revealing it.
    plank->pointNail = SceneKit::SpriteAt(root, "PointNail", "Tap_Screw", {0, 1.3f, 0}, 2)->gameObject();
    plank->objFakeSelect = SceneKit::SpriteAt(root, "FakeSelect", "Tap_Hint", {0, 2.1f, 0}, 3)->gameObject();
    return plank;
}

// A needle standing up; the thread through its eye shows on a hit.
NailWood* MakeNeedle(SceneObject* parent) {
    SceneObject* root = parent->CreateChild("NailWood");
    // The x of -2.07 is shared with the sweep lane and the burst in BuildNeedle; all three must
    // move together or the mark no longer stands over the eye.
    root->transform()->setPosition({-2.07f, -0.605f, 0});
    auto* needle = root->AddComponent<NailWood>();
    SceneKit::SpriteAt(root, "Needle", "Tap_Needle", {0, 0, 0}, 1);
    SceneKit::SpriteAt(root, "Eye", "Tap_Eye", {0, 2.6f, 0}, 2);
    // The thread takes the pointNail role here, so the manager can treat a needle and a plank
    // through the same NailWood fields.
    needle->pointNail = SceneKit::SpriteAt(root, "PointNail", "Tap_Thread", {0, 3.9f, 0}, 3)->gameObject();
    needle->pointNail->SetActive(false);
    needle->objFakeSelect = SceneKit::SpriteAt(root, "FakeSelect", "Tap_Hint", {0, 3.0f, 0}, 3)->gameObject();
    return needle;
}

// One stage of the five-part game: later stages sweep faster with a narrower mark.
TapPart* BuildStage(SceneObject* parent, int n) {
    SceneObject* root = parent->CreateChild(std::string("TapPart").append(std::to_string(n)));
    auto* stage = root->AddComponent<TapPart>();
    // n counts from 0: stage 0 sweeps in 1.0 s with a tolerance of 0.4, and stage 4, the last, in
    // 0.6 s with 0.3. The time would reach zero at n = 10, so a much longer row needs another
    // formula.
    stage->sweepSeconds = 1.0f - 0.1f * static_cast<float>(n);
    stage->disCheck = 0.4f - 0.025f * static_cast<float>(n);
    stage->sweepHalfWidth = 2.0f;
    stage->nailWoodNow = BuildPlank(root);
    // Local to the stage root, so the plank slides out with it when NextStage moves the root
    // aside. At a scale of 0.8 the nail ends up at -2.2 + 0.8 * 0.8 = -1.56, near the burst at
    // -1.7.
    stage->nailWoodNow->transform()->setLocalPosition({0, -2.2f, 0});
    stage->nailWoodNow->transform()->setLocalScale({0.8f, 0.8f, 1});
    // The mark is a child of the root and not of the sweeping point, so it stays still while
    // PointMoveUp passes over it. Both start at the same place, where their distance is zero.
    SceneObject* check = root->CreateChild("PointCheck");
    check->transform()->setLocalPosition({0, 0.9f, 0});
    SceneKit::SpriteAt(check, "Guide", "Tap_Guide", {0, -1.3f, 0}, 0)
        ->transform()
        ->setLocalScale({1, 2.4f, 1});
    stage->pointCheck = check;
    SceneObject* up = root->CreateChild("PointMoveUp");
    up->transform()->setLocalPosition({0, 0.9f, 0});
    stage->pointMoveUp = up;
    stage->pointDrill = SceneKit::SpriteAt(up, "PointDrill", "Tap_Hammer", {0, 0, 0}, 5)->gameObject();
    SceneKit::SpriteAt(stage->pointDrill.get(), "Head", "Tap_HammerHead", {0, -0.8f, 0}, 6);
    // A child of the sweeping point, so the strike target stays straight below the hammer wherever
    // the tap stops it. Placed on the root instead, it would pull each strike towards the centre.
    SceneObject* down = up->CreateChild("PointMoveDown");
    down->transform()->setLocalPosition({0, -1.47f, 0});
    stage->pointMoveDown = down;
    stage->vfxBuff = TapSceneParts::Burst(root, "VfxBuff", {1.0f, 0.9f, 0.3f, 1});
    stage->vfxBuff->transform()->setLocalPosition({0, -1.7f, 0});
    return stage;
}

// The sweep of a tool manager: the mark at `at` with its guide `guideY` below it and `guideLength` long,
// and the sweeping point at the same place drawing `tool`. Both are scene objects, or children of `parent`
// placed locally when there is one.
void BuildSweep(engine::Scene& scene, SceneObject* parent, TapSweepManager* manager, engine::Vector3 at,
                float guideY, float guideLength, const std::string& tool) {
    // Both branches take the same numbers, but `at` is a local offset under a parent and a world
    // position without one. The needle scene therefore passes zero and lets its lane carry the
    // position.
    auto place = [&](const char* name) {
        if (parent) {
            SceneObject* o = parent->CreateChild(name);
            o->transform()->setLocalPosition(at);
            return o;
        }
        SceneObject* o = scene.CreateObject(name);
        o->transform()->setPosition(at);
        return o;
    };
    SceneObject* check = place("PointCheck");
    auto* guide = SceneKit::SpriteAt(check, "Guide", "Tap_Guide", {0, guideY, 0}, 0);
    guide->transform()->setLocalScale({1, guideLength, 1});
    manager->pointCheck = check;
    // Mark and sweeping point share `at`, so the mark lies on the line of the sweep. The strike
    // targets are left to the caller, who hangs them under pointMoveUp once this has returned.
    SceneObject* up = place("PointMoveUp");
    manager->pointMoveUp = up;
    // The tool is a child of the sweeping point: it follows the sweep, a strike can move it alone,
    // and local zero brings it back.
    manager->pointDrill = SceneKit::SpriteAt(up, "PointDrill", tool, {0, 0, 0}, 5)->gameObject();
}

}  // namespace

void TapCorrectSceneBuilder::BuildPart(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    ChallengeGame* game = nullptr;
    SceneObject* canvas =
        BeginScene(scene, game, "TapPart", 15.0f, 6.0f, "Five nails in a row: one miss loses");
    auto* manager = scene.CreateObject("TapCorrectPart")->AddComponent<TapCorrectPart>();
    manager->game = game;
    // The order is the index used in play: 0 to 4 for the hit of each stage, 5 for the miss.
    manager->soundAll = SceneKit::Sounds(
        scene, "SoundAll", {"Tap_Part1", "Tap_Part2", "Tap_Part3", "Tap_Part4", "Tap_Part5", "Tap_PartMiss"});
    manager->makeTapPart = BuildStage;
    manager->tapPartCount = TapCorrectPart::kStages;
    // Stage 0 gets the same parent that NextStage passes to makeTapPart for the later ones, so all
    // stages lie in the same local space.
    manager->tapPartNow = BuildStage(manager->gameObject(), 0);
    manager->spriteTick = "Tap_TickDone";
    // The ticks are centred on the screen: x runs -260, -130, 0, 130, 260. They are stored in
    // stage order, because NextStage picks them by stage number.
    for (int i = 0; i < TapCorrectPart::kStages; ++i) {
        auto* tick = UiFactory::AddImage(
            canvas, std::string("Tick").append(std::to_string(i)),
            UiPlacement::At({0.5f, 1.0f}, {-260.0f + 130.0f * static_cast<float>(i), -460}, {100, 100}),
            "Tap_TickEmptyDot");
        tick->raycastTarget = false;
        manager->imgTick.push_back(tick);
    }
    engine.EndActivationBatch();
}

void TapCorrectSceneBuilder::BuildStar(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    ChallengeGame* game = nullptr;
    engine::Camera* camera = nullptr;
    SceneObject* canvas =
        BeginScene(scene, game, "LvlNail", 15.0f, 14.0f, "Tap when the hammer is over the mark", &camera);
    // The camera is raised to y = 3 because the play area lies above the origin, between the plank
    // at 2.52 and the hammer at 7.
    camera->transform()->setPosition({0, 3.0f, -10.0f});
    game->loseDelay = 0.0f;

    auto* manager = scene.CreateObject("TapCorrectStarManager")->AddComponent<TapCorrectStarManager>();
    manager->game = game;
    manager->missionCount = TapSceneParts::Counter(canvas, 1, 2);
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Tap_Hit"});
    manager->buildNailWood = BuildPlank;
    manager->nailWoodNow = BuildPlank(manager->gameObject());
    // The manager keeps its own reference to the hint of the plank in play, so it has to be set
    // along with nailWoodNow.
    manager->objFakeSelect = manager->nailWoodNow->objFakeSelect;

    BuildSweep(scene, nullptr, manager, {0, 7.0f, 0}, -2.0f, 3.6f, "Tap_Hammer");
    SceneKit::SpriteAt(manager->pointDrill.get(), "Head", "Tap_HammerHead", {0, -0.8f, 0}, 6);
    SceneObject* check = manager->pointCheck.get();
    SceneObject* down = manager->pointMoveUp->CreateChild("PointMoveDown");
    // From 7.0 the strike ends at 7.0 - 2.9 = 4.1, with the hammer head another 0.8 lower at 3.3,
    // where the nail and the burst are.
    down->transform()->setLocalPosition({0, -2.9f, 0});
    manager->pointMoveDown = down;
    manager->vfxBuff = TapSceneParts::Burst(check, "VfxBuff", {1.0f, 0.9f, 0.3f, 1});
    // Set in world space, since the burst's parent is the mark up at y = 7; the nail is at 2.52 +
    // 0.8 = 3.32.
    manager->vfxBuff->transform()->setPosition({0, 3.3f, 0});
    engine.EndActivationBatch();
}

void TapCorrectSceneBuilder::BuildNeedle(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    ChallengeGame* game = nullptr;
    engine::Camera* camera = nullptr;
    SceneObject* canvas =
        BeginScene(scene, game, "LvlNeedle", 15.0f, 14.0f, "Tap when the thread is over the eye", &camera);
    camera->transform()->setPosition({0, 3.0f, -10.0f});
    game->loseDelay = 0.0f;

    auto* manager = scene.CreateObject("TapCorrectStarManager")->AddComponent<TapCorrectStarManager>();
    manager->game = game;
    // The needle game runs on the star manager; this flag, the factory and the placed objects are
    // what set the two scenes apart.
    manager->isNeedle = true;
    manager->missionCount = TapSceneParts::Counter(canvas, 1, 2);
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Tap_Thread"});
    manager->buildNailWood = MakeNeedle;
    manager->nailWoodNow = MakeNeedle(manager->gameObject());
    manager->objFakeSelect = manager->nailWoodNow->objFakeSelect;

    // The sweep runs about the needle's line.
    SceneObject* lane = scene.CreateObject("Sweep");
    lane->transform()->setPosition({-2.07f, 6.5f, 0});
    // With a zero offset the mark and the sweeping point start on the lane itself, straight above
    // the needle.
    BuildSweep(scene, lane, manager, {0, 0, 0}, -2.0f, 3.6f, "Tap_ThreadTip");
    manager->sweepHalfWidth = 3.0f;
    SceneObject* check = manager->pointCheck.get();
    SceneObject* down = manager->pointMoveUp->CreateChild("PointMoveDown");
    down->transform()->setLocalPosition({0, -3.1f, 0});
    manager->pointMoveDown = down;
    manager->vfxBuff = TapSceneParts::Burst(check, "VfxBuff", {1.0f, 0.5f, 0.5f, 1});
    // The height of the needle's eye: -0.605 + 2.6 = 1.995.
    manager->vfxBuff->transform()->setPosition({-2.07f, 2.0f, 0});
    engine.EndActivationBatch();
}

void TapCorrectSceneBuilder::BuildDrill(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    ChallengeGame* game = nullptr;
    SceneObject* canvas = BeginScene(scene, game, "LvlDrill", 15.0f, 6.21f,
                                     "Tap when the drill is over the screw", nullptr, true);
    game->loseDelay = 0.0f;
    // The drill's own time-out handler opens the lose screen.
    game->missionTime->uIGameLose = nullptr;

    auto* manager = scene.CreateObject("TapCorrectManagerDrill")->AddComponent<TapCorrectManagerDrill>();
    manager->game = game;
    manager->missionCount = TapSceneParts::Counter(canvas, 1, 2);
    // Drill plays sound 0 as drilling starts and sound 1 as it ends.
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Tap_Drill", "Tap_DrillEnd"});
    manager->buildNailWood = BuildDrillPlank;
    manager->nailWoodNow = BuildDrillPlank(manager->gameObject());
    // Needed for the first plank only; ChangeNailWood sets it again for the ones that follow.
    manager->pointNail = manager->nailWoodNow->pointNail;
    manager->objFakeSelect = manager->nailWoodNow->objFakeSelect;

    BuildSweep(scene, nullptr, manager, {0, 1.0f, 0}, -2.1f, 3.0f, "Tap_Drill");
    SceneObject* check = manager->pointCheck.get();
    SceneObject* up = manager->pointMoveUp.get();
    // The drill starts at y = 1, pauses at -1 and ends at -2. The 1 unit between the two points
    // has to match the distance Drill lowers the screw, or the bit and the screw drift apart.
    SceneObject* stop = up->CreateChild("PointMoveDownTrue");
    stop->transform()->setLocalPosition({0, -2.0f, 0});
    manager->pointMoveDownTrue = stop;
    SceneObject* end = up->CreateChild("PointMoveDownFalse");
    end->transform()->setLocalPosition({0, -3.0f, 0});
    manager->pointMoveDownFalse = end;
    manager->fxKhoan = TapSceneParts::Burst(check, "FxKhoan", {0.85f, 0.7f, 0.5f, 1});
    // Loops because drilling lasts 1.5 s; it runs until Drill's completion callback stops it.
    manager->fxKhoan->looping = true;
    manager->fxKhoan->emission.rateOverTime = 30.0f;
    manager->fxKhoan->transform()->setPosition({0, -3.4f, 0});
    engine.EndActivationBatch();
}

void TapCorrectSceneBuilder::BuildBomb(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    ChallengeGame* game = nullptr;
    engine::Camera* camera = nullptr;
    // The returned canvas is not kept, as this scene adds no counter or ticks to it.
    BeginScene(scene, game, "TapBomb", 15.0f, 14.0f, "Stop each pointer on the red mark", &camera);
    // A perspective camera ignores the orthographic size given to BeginScene, so the framing here
    // comes from the field of view and the distance of 15.
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    camera->transform()->setPosition({0, 1.0f, -15.0f});
    game->loseDelay = 0.5f;
    // The bomb's own explosion opens the lose screen.
    game->missionTime->uIGameLose = nullptr;

    auto* manager = scene.CreateObject("TapCorrectBombManager")->AddComponent<TapCorrectBombManager>();
    manager->game = game;
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Tap_Metal", "Tap_Boom"});
    SceneObject* bomb = manager->gameObject()->CreateChild("Bomb");
    bomb->transform()->setPosition({0, 0, 0});
    manager->objBomb = bomb;
    SceneKit::SpriteAt(bomb, "Body", "Tap_Bomb", {0, 2.6f, 0}, 0);
    // One entry per fuse, from top to bottom: the height of its row, and the x of its mark along
    // the track. A further fuse needs a value in both arrays and a higher loop limit.
    const float rows[] = {-0.4f, -2.0f, -3.6f};
    const float marks[] = {1.2f, -1.6f, 0.4f};
    for (int i = 0; i < 3; ++i) {
        SceneObject* fuseObj = bomb->CreateChild(std::string("TapBomb").append(std::to_string(i)));
        fuseObj->transform()->setLocalPosition({0, rows[i], 0});
        auto* fuse = fuseObj->AddComponent<TapBomb>();
        fuse->manager = manager;
        SceneKit::SpriteAt(fuseObj, "Track", "Tap_Fuse", {0, 0, 0}, 1);
        fuse->pointCheck =
            SceneKit::SpriteAt(fuseObj, "PointCheck", "Tap_FuseMark", {marks[i], 0, 0}, 2)->gameObject();
        // The lamp lies over the red mark, with the same x and a higher sorting number, so it
        // covers the mark once it is switched on.
        fuse->objTurnOn =
            SceneKit::SpriteAt(fuseObj, "ObjTurnOn", "Tap_FuseOn", {marks[i], 0, 0}, 3)->gameObject();
        fuse->objTurnOn->SetActive(false);
        // The pointer has a parent of its own at the middle of the fuse, so it can be moved
        // without shifting the mark or the lamp.
        SceneObject* track = fuseObj->CreateChild("PointerTrack");
        fuse->pointer = SceneKit::SpriteAt(track, "Pointer", "Tap_FusePointer", {0, 0, 0}, 4)->gameObject();
        fuse->pointer->SetActive(false);
        fuse->fxMetal = TapSceneParts::Burst(fuseObj, "FxMetal", {1.0f, 0.95f, 0.6f, 1});
        fuse->fxMetal->transform()->setLocalPosition({marks[i], 0, 0});
        // Pushed from the top row down, so an index in tapBombs is also the row number.
        manager->tapBombs.push_back(fuse);
    }
    // A child of the manager and not of the bomb, so switching objBomb off would not take the
    // explosion with it.
    manager->vfxBomb = TapSceneParts::Burst(manager->gameObject(), "VfxBomb", {1.0f, 0.5f, 0.1f, 1});
    manager->vfxBomb->startSize = 0.6f;
    manager->vfxBomb->startSpeed = 6.0f;
    manager->vfxBomb->transform()->setPosition({0, 0.5f, 0});
    engine.EndActivationBatch();
}

}  // namespace Challenge::TapCorrect
