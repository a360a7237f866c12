/*
 * Assembles the glass bridge scene from generated sprites and connects it to GlassDownManager.
 * Build registers the sprites first, then creates the game, countdown and manager, and passes the
 * manager to helpers that add the bridge, character and hint and store the objects in its fields.
 * Moving parts start hidden or at rest, and the manager switches them on during play. Row tables
 * run from the near end to the far end, and the skin tables share one order, so an index means the
 * same thing wherever it is used.
 */
#include "minigames/challenge/glass/GlassSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/glass/GlassDownManager.h"
#include "minigames/challenge/glass/GlassSquid.h"
#include "minigames/challenge/glass/UIChooseSkinGlass.h"
#include "minigames/challenge/skeleton/AniSquid.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/SkinManagerAll.h"

namespace Challenge::Glass {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;

constexpr float kCountdownSeconds = 25.0f;
// These three tables are indexed by row and need kRows entries each. Scales shrink as the rows
// climb, which gives the flat bridge its depth; the character's scale stays 0.1 below the pane's.
const float kRowY[] = {-4.2f, -2.0f, 0.0f, 1.8f};
const float kRowScale[] = {1.0f, 0.9f, 0.8f, 0.7f};
const float kCharacterScales[] = {0.9f, 0.8f, 0.7f, 0.6f};
constexpr float kPaneX = 1.6f;
// Names and colours are matched by position, so a new skin needs an entry in both; RegisterSprites
// loops over the names and would otherwise read past the colours.
const std::vector<std::string> kSkins = {"Pink", "Teal", "Amber", "Violet", "Lime", "Navy"};
const Color kSkinColors[] = {{0.95f, 0.45f, 0.65f, 1}, {0.2f, 0.7f, 0.7f, 1},   {0.95f, 0.65f, 0.2f, 1},
                             {0.6f, 0.4f, 0.9f, 1},    {0.55f, 0.85f, 0.3f, 1}, {0.25f, 0.3f, 0.6f, 1}};

// Has to run before the helpers below, which refer to these sprites by name. The runner and look
// sprites are built from a prefix and a skin name, for example GB_Runner_Teal.
void RegisterSprites(engine::Engine& engine) {
    auto sprite = [&engine](const std::string& name, engine::Vector2 units, Color color) {
        SceneKit::UnitSprite(engine, name, units, color);
    };
    for (size_t i = 0; i < kSkins.size(); ++i) {
        sprite("GB_Runner_" + kSkins[i], {1.0f, 1.0f}, kSkinColors[i]);
        sprite("GB_LookBall_" + kSkins[i], {2.6f, 2.6f}, kSkinColors[i]);
    }
    sprite("GB_Platform", {5.0f, 1.6f}, {0.55f, 0.5f, 0.45f, 1});
    sprite("GB_GlassPane", {2.4f, 1.6f}, {0.75f, 0.95f, 1.0f, 0.55f});
    sprite("GB_Safe", {2.4f, 1.6f}, {0.2f, 0.95f, 0.35f, 0.75f});
    sprite("GB_Shards", {2.4f, 1.6f}, {0.5f, 0.6f, 0.7f, 0.35f});
    sprite("GB_Rail", {0.12f, 9.0f}, {0.3f, 0.3f, 0.35f, 1});
    sprite("GB_Splash", {2.2f, 1.2f}, {0.85f, 0.95f, 1.0f, 0.85f});
    sprite("GB_FxDead", {1.4f, 1.4f}, {0.6f, 0.05f, 0.05f, 0.7f});
}

// Makes one pane, side 0 being left and 1 right, the same coding that numChooses and Jump use.
GlassSquid* Pane(SceneObject* bridge, int row, int side) {
    std::string name = side == 0 ? "PaneLeft" : "PaneRight";
    name.append(std::to_string(row));
    SceneObject* obj = bridge->CreateChild(name);
    float scale = kRowScale[row];
    // The sideways offset shrinks with the row's scale so the two columns draw together: 1.6 from
    // the centre in row 0, but 1.6 x 0.7 = 1.12 in row 3.
    obj->transform()->setLocalPosition({(side == 0 ? -kPaneX : kPaneX) * scale, kRowY[row], 0});
    obj->transform()->setLocalScale({scale, scale, 1});
    auto* pane = obj->AddComponent<GlassSquid>();
    pane->objGlass = SceneKit::SpriteAt(obj, "Glass", "GB_GlassPane", {0, 0, 0}, 2)->gameObject();
    // The safe mark sits one layer above the glass and starts hidden until Reveal lights it. The
    // shards share the glass's layer because Break shows them in its place.
    pane->objGreen = SceneKit::SpriteAt(obj, "Green", "GB_Safe", {0, 0, 0}, 3)->gameObject();
    pane->objGreen->SetActive(false);
    pane->objSpine = SceneKit::SpriteAt(obj, "Broken", "GB_Shards", {0, 0, 0}, 2)->gameObject();
    pane->objSpine->SetActive(false);
    return pane;
}

void BuildBridge(engine::Scene& scene, GlassDownManager* manager) {
    SceneObject* bridge = scene.CreateObject("Bridge");
    SceneKit::SpriteAt(bridge, "RailLeft", "GB_Rail", {-kPaneX - 1.3f, -1.2f, 0}, 1);
    SceneKit::SpriteAt(bridge, "RailRight", "GB_Rail", {kPaneX + 1.3f, -1.2f, 0}, 1);
    SceneKit::SpriteAt(bridge, "PlatformStart", "GB_Platform", {0, -6.6f, 0}, 1);
    SceneKit::SpriteAt(bridge, "PlatformEnd", "GB_Platform", {0, 3.3f, 0}, 1)
        ->transform()
        ->setLocalScale({0.7f, 0.6f, 1});
    // Fills both columns and the character scale for a row together. Start copies the columns into
    // glassSquids and Jump reads numScales, so a row left out here would have no pane to land on.
    for (int row = 0; row < GlassDownManager::kRows; ++row) {
        manager->glassSquidLeft[static_cast<size_t>(row)] = Pane(bridge, row, 0);
        manager->glassSquidRight[static_cast<size_t>(row)] = Pane(bridge, row, 1);
        manager->numScales[static_cast<size_t>(row)] = kCharacterScales[row];
    }
    // The landing point for the final jump, at the same height as the end platform; move both
    // together.
    SceneObject* end = bridge->CreateChild("PointEnd");
    end->transform()->setLocalPosition({0, 3.3f, 0});
    manager->pointEnd = end;
    manager->fxWater1 = SceneKit::SpriteAt(bridge, "Splash", "GB_Splash", {0, -8.0f, 0}, 6)->gameObject();
    // Hidden until FallRoutine places it under the player and switches it on.
    manager->fxWater1->SetActive(false);
}

// Splits the character in two: the Player object is what the jumps move, while its Spine child is
// what gets scaled and mirrored. Body, label and death effect use orders 10, 11 and 12, in front
// of the bridge pieces.
void BuildCharacter(engine::Scene& scene, GlassDownManager* manager) {
    SceneObject* player = scene.CreateObject("Player");
    player->transform()->setPosition({0, -6.3f, 0});
    manager->pointPlayer = player;
    SceneObject* spine = player->CreateChild("Spine");
    manager->pointSpine = spine;
    auto* body = SceneKit::SpriteAt(spine, "Body", "GB_Runner_" + kSkins[0], {0, 0.3f, 0}, 10);
    auto* ani = player->AddComponent<AniSquid>();
    ani->body = body;
    manager->aniSquid = ani;
    auto* skins = player->AddComponent<SkinManagerAll>();
    // Prefix and names together must give the names registered in RegisterSprites.
    skins->skinNames = kSkins;
    skins->spritePrefix = "GB_Runner_";
    skins->skeletonMecanim = body;
    manager->skinManager = skins;
    // Attached to the player rather than the spine, so mirroring the spine doesn't flip the text
    // or shrink it with distance.
    SceneObject* you = player->CreateChild("TxtYou");
    you->transform()->setLocalPosition({0, 1.3f, -0.1f});
    auto* label = you->AddComponent<engine::TextMeshWorld>();
    label->text = "YOU";
    label->fontSize = 44;
    label->sortingOrder = 11;
    manager->objTxtYou = you;
    manager->fxDead = SceneKit::SpriteAt(player, "FxDead", "GB_FxDead", {0, 0.3f, 0}, 12)->gameObject();
    manager->fxDead->SetActive(false);
}

void BuildHint(SceneObject* canvas, GlassDownManager* manager) {
    SceneObject* hint =
        UiFactory::AddPanel(canvas, "LeftRight", UiPlacement::At({0.5f, 0}, {0, 220}, {1000, 150}));
    // The arrows are pictures only: with raycastTarget off they don't catch the touch, and Update
    // decides the side from the screen position instead.
    UiFactory::AddImage(hint, "Left", UiPlacement::At({0, 0.5f}, {20, 0}, {120, 120}), "arrow_left")
        ->raycastTarget = false;
    UiFactory::AddImage(hint, "Right", UiPlacement::At({1, 0.5f}, {-20, 0}, {120, 120}), "arrow_right")
        ->raycastTarget = false;
    UiFactory::AddLabel(hint, "Text", UiPlacement::Center({0, 0}, {700, 120}), "TAP LEFT OR RIGHT", 56);
    // Shown by Reveal once input opens, and hidden again by the final jump, a fall or the time
    // out.
    hint->SetActive(false);
    manager->objLeftRight = hint;
}

// Keeps the order of kSkins, because the number picked in the chooser is passed to ChangeSkin
// unchanged.
std::vector<std::string> LookSprites() {
    std::vector<std::string> looks;
    for (const std::string& skin : kSkins) looks.push_back("GB_LookBall_" + skin);
    return looks;
}

}  // namespace

void GlassSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The wiring below sits inside one activation batch. GlassDownManager::Start reads the panes,
    // skin manager, countdown and chooser, so those fields have to be set before it runs.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 10.0f, {0.15f, 0.35f, 0.6f, 1});

    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = kWord;
    game->ownProgress = true;
    game->winDelay = GlassDownManager::kWinDelay;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);

    auto* manager = scene.CreateObject("GlassDownManager")->AddComponent<GlassDownManager>();
    manager->game = game;
    // The game and the manager share one countdown; the manager adds its own time-out handler to
    // it in Start.
    manager->missionTime = game->missionTime;
    // Order matters, since the manager plays these by position: 0 is the jump and 4 the splash.
    // Add new sounds at the end.
    manager->soundAll =
        SceneKit::Sounds(scene, "SoundAll", {"GB_Jump", "GB_Break", "GB_Tick", "GB_TimeOut", "GB_Splash"});
    BuildBridge(scene, manager);
    BuildCharacter(scene, manager);
    BuildHint(canvas, manager);
    manager->uIChooseSkinGlass = ChallengeSceneKit::ThemeChooser<UIChooseSkinGlass>(canvas, LookSprites());
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::Glass
