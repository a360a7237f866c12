/*
 * Builds the hop game's scene in code and wires its components to each other. Build registers the
 * sprites and row templates first, since the objects made later refer to them by name. It then
 * creates the level, the canvas, the character and the camera follower inside one activation
 * batch. The names, tags and list orders used here are contracts: the level spawns rows by
 * template name, and the character tells contacts apart by tag.
 */
#include "minigames/challenge/striking/StrikingSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UILoseHighscore.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/striking/CameraController.h"
#include "minigames/challenge/striking/LevelController.h"
#include "minigames/challenge/striking/Obstacle.h"
#include "minigames/challenge/striking/PlayerController.h"

namespace Challenge::StrikingTiger {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// The index is the row kind, which also picks the wall sprite and its colour. RegisterRows and
// Build both use these names, so a row is spawned under the key it was registered with.
const char* const kRowTemplates[] = {"StrikingTiger/Row0", "StrikingTiger/Row1", "StrikingTiger/Row2"};
// The position is the picture's number in the level and in the picker. kPictureColors and
// kVideoLocked follow the same order, so a new picture needs an entry in all three and a higher
// loop bound in RegisterSprites.
const char* const kPictures[] = {"Striking_Tiger", "Striking_Hamster", "Striking_Fox", "Striking_Panda"};
const Color kPictureColors[] = {
    {1.0f, 0.6f, 0.15f, 1}, {0.9f, 0.75f, 0.55f, 1}, {0.95f, 0.4f, 0.2f, 1}, {0.95f, 0.95f, 0.95f, 1}};
const std::vector<bool> kVideoLocked = {false, false, true, true};
// This range gives way to a fixed target of 6 in a challenge until the first win is stored.
constexpr int kTargetMin = 10;
constexpr int kTargetMax = 15;
const Color kWallColors[] = {{0.35f, 0.55f, 0.9f, 1}, {0.55f, 0.4f, 0.85f, 1}, {0.3f, 0.7f, 0.6f, 1}};

void RegisterSprites(engine::Engine& engine) {
    for (int i = 0; i < 3; ++i)
        SceneKit::UnitSprite(engine, std::string("Striking_Wall").append(std::to_string(i)), {4.4f, 0.6f},
                             kWallColors[i]);
    SceneKit::UnitSprite(engine, "Striking_Piece", {0.5f, 0.5f}, {0.95f, 0.35f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Striking_Shaft", {7.0f, 14.0f}, {0.1f, 0.12f, 0.2f, 1});
    for (int i = 0; i < 4; ++i) {
        SceneKit::UnitSprite(engine, kPictures[i], {0.7f, 0.7f}, kPictureColors[i]);
        // BuildCanvas builds the same name with the same suffix for the picker's icons, so the two
        // must change together.
        SceneKit::UnitSprite(engine, std::string(kPictures[i]).append("_Icon"), {1.6f, 1.6f},
                             kPictureColors[i]);
    }
    SceneKit::UnitSprite(engine, "Striking_ItemBG", {2, 2}, {0.95f, 0.95f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "Striking_ItemBGSelected", {2, 2}, {1.0f, 0.8f, 0.2f, 1});
}

// Makes a tagged box collider under a parent, with a sprite or, when the sprite name is empty,
// without a picture. The second form serves the checkpoint and the floor, which are felt but not
// seen.
SceneObject* Box(SceneObject* parent, const std::string& name, const std::string& sprite,
                 engine::Vector3 local, engine::Vector2 size, const std::string& tag, bool trigger) {
    SceneObject* obj = sprite.empty() ? parent->CreateChild(name)
                                      : SceneKit::SpriteAt(parent, name, sprite, local, 2)->gameObject();
    // A child made without a sprite has been given no position yet, so it is set here for both
    // forms.
    obj->transform()->setLocalPosition(local);
    obj->setTag(tag);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return obj;
}

// Builds the template of one row kind. The x values of the walls and the piece are placeholders,
// since Obstacle::Setup rolls new ones on each spawn, while the piece's height is kept. The
// "Obstacle" tag makes a touch a crash, and "BoxCheckItem" makes it a point.
SceneObject* MakeRow(engine::Engine& e, engine::Transform* parent, int kind) {
    SceneObject* root = e.CreateObject(std::string("Row").append(std::to_string(kind)), parent);
    auto* row = root->AddComponent<Obstacle>();
    std::string wall = std::string("Striking_Wall").append(std::to_string(kind));
    row->objObstcle1 = Box(root, "Obstcle1", wall, {-3, 0, 0}, {4.4f, 0.6f}, "Obstacle", false);
    row->objObstcle2 = Box(root, "Obstcle2", wall, {3, 0, 0}, {4.4f, 0.6f}, "Obstacle", false);
    // The piece hangs at 2.5, halfway to the next row at the level's default spacing of 5.
    if (kind == 2)
        row->objObstcle3 =
            Box(root, "Obstcle3", "Striking_Piece", {0, 2.5f, 0}, {0.5f, 0.5f}, "Obstacle", false);
    // The trigger spans 0.45 to 0.75, just over the wall tops at 0.3. Its width of 12 covers the
    // gap wherever Setup rolls it, as the gap's edges stay between about -2.3 and 2.2.
    row->objCheckPoint = Box(root, "CheckPoint", "", {0, 0.6f, 0}, {12.0f, 0.3f}, "BoxCheckItem", true);
    return root;
}

// Creates the character and links it with the level both ways: the character reports contacts to
// the level, and the level pushes or stops its body and swaps its picture.
SceneObject* BuildPlayer(engine::Scene& scene, LevelController* level, engine::Camera* camera) {
    SceneObject* obj = scene.CreateObject("PlayerController");
    obj->transform()->setPosition({0, -2.6f, 0});
    auto* player = obj->AddComponent<PlayerController>();
    player->rigiBody = obj->AddComponent<engine::Rigidbody2D>();
    // Without this the character would fall before the first tap; PlayerController::Update
    // switches the body to dynamic.
    player->rigiBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    // The picture is a child of the body, so a spin from a glancing wall hit would turn it as
    // well.
    player->rigiBody->setFreezeRotation(true);
    obj->AddComponent<engine::CircleCollider2D>()->setRadius(0.35f);
    player->rigiBody->setMass(1.0f);
    player->cameraMain = camera;
    player->level = level;
    level->spriteAnimal = SceneKit::SpriteAt(obj, "Animal", kPictures[0], {0, 0, 0}, 5);
    level->playerController = player;
    return obj;
}

void BuildCanvas(SceneObject* canvas, ChallengeGame* game, LevelController* level) {
    level->missionCount = TapSceneParts::Counter(canvas, kTargetMin, kTargetMax);
    level->txtHighScores = UiFactory::AddLabel(
        canvas, "TxtHighScores", UiPlacement::At({0.5f, 1.0f}, {0, -560}, {800, 80}), "HIGHSCORE: 0", 50);
    level->txtHighScores->raycastTarget = false;
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 780}, {1000, 120}));
    auto* blink = tut->AddComponent<TutStriking>();
    auto* one =
        UiFactory::AddLabel(tut, "Tut1", UiPlacement::At({0.25f, 0.5f}, {0, 0}, {480, 120}), "< TAP", 64);
    auto* two =
        UiFactory::AddLabel(tut, "Tut2", UiPlacement::At({0.75f, 0.5f}, {0, 0}, {480, 120}), "TAP >", 64);
    one->raycastTarget = two->raycastTarget = false;
    // TutStriking starts with 0.9 s on its timer and changes nothing until that runs out, so the
    // first frame alone must be visible at the start.
    two->gameObject()->SetActive(false);
    blink->objTut1 = one->gameObject();
    blink->objTut2 = two->gameObject();
    level->objTut = tut;

    std::vector<std::string> icons;
    for (const char* p : kPictures) icons.push_back(std::string(p).append("_Icon"));
    Pelican::UIChooseItem* picker = ChallengeSceneKit::Picker(canvas, icons, kVideoLocked, "video_striking_");
    picker->spriteBG = {"Striking_ItemBG", "Striking_ItemBGSelected"};
    // The picker component sits two levels below the panel that StartMove hides on the first tap.
    // A change in that nesting would make this pick the wrong object.
    game->pickerPanel = picker->transform()->parent()->parent()->gameObject();
    // Clear of the bottom banner.
    if (auto* rect = game->pickerPanel->GetComponent<engine::RectTransform>())
        rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0, 170});
    level->uIChooseItem = picker;
    ChallengeSceneKit::EndScreens(canvas, game);
    game->uILoseHighscore = Pelican::BuildUILoseHighscore(canvas);
}

}  // namespace

// Registers a builder for each row kind. Names already present are skipped, so building the scene
// again does not register them twice. The lambda copies kind, because it can run after the loop
// variable is gone.
void StrikingSceneBuilder::RegisterRows(engine::Engine& engine) {
    for (int kind = 0; kind < 3; ++kind) {
        if (engine.templates().Has(kRowTemplates[kind])) continue;
        engine.templates().Register(
            kRowTemplates[kind],
            [kind](engine::Engine& e, engine::Transform* parent) { return MakeRow(e, parent, kind); });
    }
}

void StrikingSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    RegisterRows(engine);
    // Components are added before their fields are filled, and LevelController::Start needs the
    // game, the templates and the counter in place, so the wiring is done within one batch.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = ChallengeSceneKit::Camera(scene, 6.0f, {0.08f, 0.1f, 0.16f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Striking";
    auto* level = scene.CreateObject("LevelController")->AddComponent<LevelController>();
    level->game = game;
    level->cameraMain = camera;
    // The character waits at y -2.6, which leaves 4.1 units of free air below the first row.
    level->posStart = {0, 1.5f, 0};
    level->listPrefabObstacles = {kRowTemplates[0], kRowTemplates[1], kRowTemplates[2]};
    for (const char* p : kPictures) level->spriteOrigins.emplace_back(p);
    // PlayFx picks a sound by its place in this list: 0 for a checkpoint, 1 for a crash, 2 for a
    // hop.
    level->soundAll =
        SceneKit::Sounds(scene, "SoundAll", {"Striking_Check", "Striking_Crash", "Striking_Hop"});
    BuildCanvas(canvas, game, level);
    SceneObject* player = BuildPlayer(scene, level, camera);

    // CameraController keeps this object at the camera's x and y, so the floor climbs with the
    // view. The box spans -6.2 to -5.6 relative to that centre.
    SceneObject* follow = scene.CreateObject("CameraController");
    auto* cam = follow->AddComponent<CameraController>();
    cam->camera = camera;
    cam->player = player;
    // The floor trigger sits inside the view's bottom edge, so a fall reaches it before the character leaves.
    Box(follow, "Finish", "", {0, -5.9f, 0}, {12.0f, 0.6f}, "Finish", true);
    engine.EndActivationBatch();
}

}  // namespace Challenge::StrikingTiger
