/*
 * Builds the whole press scene in code: plain coloured sprites, the manager with its catalogue and
 * tuning, then the belt, press, controls and end screens wired to that manager. Build registers
 * the sprites first, since later objects name them by key, and creates the manager before the belt
 * and the controls, which keep a pointer to its data. NewItem and NewUiItem are handed over as
 * factory functions for the manager and the item row. The belt height ties the belt, the item path
 * and the lowest press position together.
 */
#include "minigames/challenge/press/HydraSceneBuilder.h"

#include <string>

#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/press/Conveyor.h"
#include "minigames/challenge/press/HydralicManager.h"
#include "minigames/challenge/press/HydralicMove.h"
#include "minigames/challenge/press/ItemBroken.h"
#include "minigames/challenge/press/MoveLeft.h"
#include "minigames/challenge/press/SoundManager.h"
#include "minigames/challenge/press/UiController.h"
#include "minigames/challenge/press/UiItem.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/GameSoundPlayer.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::Hydra {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// The name is the tail of two sprite keys, "Hydra_" and "Hydra_Broken", which RegisterSprites and
// Build compose separately, so both must spell them alike. The position in kItems becomes the item
// id, so reordering the rows also changes which items are free.
struct Look {
    const char* name;
    Color color;
};
// The catalogue in row order; the first four are free, the others wait behind a video.
const Look kItems[] = {{"Can", {0.85f, 0.2f, 0.2f, 1}},  {"Melon", {0.3f, 0.75f, 0.3f, 1}},
                       {"Box", {0.8f, 0.6f, 0.35f, 1}},  {"Ball", {0.25f, 0.55f, 0.95f, 1}},
                       {"Cake", {0.95f, 0.6f, 0.8f, 1}}, {"Phone", {0.3f, 0.3f, 0.35f, 1}},
                       {"Gold", {1.0f, 0.82f, 0.2f, 1}}, {"Toy", {0.65f, 0.4f, 0.9f, 1}}};
constexpr float kItemSize = 2.0f;
constexpr float kBeltTop = -4.5f;
// Items stand 4 units apart and ride at 2 units per second, so one reaches the press about every 2
// seconds: around 12 in this time at normal speed, against a highest target of 8.
constexpr float kCountdownSeconds = 25.0f;
constexpr int kTargetMin = 5;
constexpr int kTargetMax = 9;  // drawn in [5, 9)

Color Darker(Color c) {
    return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
}

void RegisterSprites(engine::Engine& engine) {
    for (const Look& l : kItems) {
        SceneKit::UnitSprite(engine, std::string("Hydra_").append(l.name), {kItemSize, kItemSize}, l.color);
        SceneKit::UnitSprite(engine, std::string("Hydra_Broken").append(l.name), {2.5f, 0.8f},
                             Darker(l.color));
    }
    SceneKit::UnitSprite(engine, "Hydra_Belt", {14.0f, 1.0f}, {0.2f, 0.2f, 0.24f, 1});
    SceneKit::UnitSprite(engine, "Hydra_Stripe", {0.25f, 1.0f}, {0.38f, 0.38f, 0.44f, 1});
    SceneKit::UnitSprite(engine, "Hydra_Roller", {0.9f, 0.9f}, {0.55f, 0.55f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "Hydra_Head", {1.0f, 1.0f}, {0.75f, 0.75f, 0.8f, 1});
    SceneKit::UnitSprite(engine, "Hydra_Rod", {0.4f, 12.0f}, {0.55f, 0.58f, 0.62f, 1});
    SceneKit::UnitSprite(engine, "Hydra_Frame", {3.0f, 1.2f}, {0.85f, 0.55f, 0.15f, 1});
    SceneKit::UnitSprite(engine, "Hydra_Cloud", {2.6f, 0.8f}, {0.25f, 0.32f, 0.5f, 1});
}

// Makes one belt object for the manager, which places it in TakeFromPool and gives it an id
// through Setup in SpawnItems. The object's origin is its foot: the sprite sits 1 unit up, half of
// kItemSize, so with the origin at kBeltTop the picture stands on the belt.
ItemBroken* NewItem(SceneObject* parent) {
    SceneObject* obj = parent->CreateChild("ItemBroken");
    auto* item = obj->AddComponent<ItemBroken>();
    item->spriteRenderer = SceneKit::SpriteAt(obj, "Sprite", "", {0, 1, 0}, 2);
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    // The manager moves the items itself, so gravity must not pull them off the belt line; the
    // trigger box below reports contact without pushing.
    body->setGravityScale(0.0f);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    item->box = box;
    return item;
}

void BuildBelt(engine::Scene& scene, HydralicManager* m) {
    for (int i = 0; i < 3; ++i) {
        SceneObject* cloud = scene.CreateObject(std::string("Cloud").append(std::to_string(i)));
        auto* mover = cloud->AddComponent<MoveLeft>();
        float y = 6.5f - 1.6f * static_cast<float>(i);
        mover->pointBegin = {8.0f, y, 0};
        mover->pointMoveOn = {-8.0f, y, 0};
        cloud->transform()->setLocalPosition({-4.0f + 5.0f * static_cast<float>(i), y, 0});
        SceneKit::SpriteAt(cloud, "Sprite", "Hydra_Cloud", {0, 0, 0}, -2);
    }
    SceneObject* belt = scene.CreateObject("Conveyor");
    // The belt sprite is 1 unit high, so with its centre half a unit down its upper edge lies at
    // kBeltTop.
    belt->transform()->setPosition({0, kBeltTop - 0.5f, 0});
    auto* conveyor = belt->AddComponent<Conveyor>();
    conveyor->data = &m->data;
    conveyor->spriteRenderer = SceneKit::SpriteAt(belt, "Belt", "Hydra_Belt", {0, 0, 0}, 0);
    SceneObject* stripes = belt->CreateChild("Stripes");
    // Stripes 1 unit apart, from -7.5 to 7.5, match the default stripeStep of 1: a wrap by one
    // step puts each stripe where its neighbour stood, so the jump does not show. Another spacing
    // needs another stripeStep.
    for (int i = 0; i < 16; ++i)
        SceneKit::SpriteAt(stripes, std::string("Stripe").append(std::to_string(i)), "Hydra_Stripe",
                           {-7.5f + static_cast<float>(i), 0, 0}, 1);
    conveyor->stripes = stripes;
    for (float x : {-6.0f, 6.0f})
        SceneKit::SpriteAt(belt, x < 0 ? "RollerL" : "RollerR", "Hydra_Roller", {x, -0.2f, 0}, 1);
    m->conveyor = conveyor;

    SceneObject* spawn = scene.CreateObject("SpawnItem");
    spawn->transform()->setPosition({3.0f, kBeltTop, 0});
    m->transformSpawnItem = spawn;
    SceneObject* end = scene.CreateObject("EndItem");
    // Half a unit past the left edge of the 14 unit wide belt; an item whose origin passes this
    // point is taken back by the manager.
    end->transform()->setPosition({-7.5f, kBeltTop, 0});
    m->transformEndItem = end;
}

void BuildPress(engine::Scene& scene, HydralicManager* m, ChallengeGame* game) {
    SceneObject* press = scene.CreateObject("Press");
    SceneKit::SpriteAt(press, "Frame", "Hydra_Frame", {0, 7.6f, 0}, 5);
    SceneObject* head = press->CreateChild("Head");
    head->setTag(HydralicMove::kTag);
    auto* move = head->AddComponent<HydralicMove>();
    move->pointBegin = {0, 3.0f, 0};
    // -4.5 + 2 - 0.4 gives -2.9. The head's 1 unit box then reaches down to -3.4, 0.9 below the
    // top of a whole item at -2.5, so a full stroke overlaps it. The stroke from 3 to -2.9 is 5.9
    // units: about 3 seconds at speedMin and 0.24 at speedTap.
    move->pointMoveOn = {0, kBeltTop + kItemSize - 0.4f, 0};
    move->pointCheckY = 0.0f;
    move->game = game;
    head->transform()->setLocalPosition(move->pointBegin);
    // The 12 unit rod, centred 6.4 above the head, reaches 12.4 units up. With the head at its
    // lowest the rod still ends at 9.5, above the frame's top edge at 8.2, so no gap opens under
    // the frame.
    SceneKit::SpriteAt(head, "Rod", "Hydra_Rod", {0, 6.4f, 0}, 3);
    SceneKit::SpriteAt(head, "Plate", "Hydra_Head", {0, 0, 0}, 4);
    auto* body = head->AddComponent<engine::Rigidbody2D>();
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = head->AddComponent<engine::BoxCollider2D>();
    box->setSize({1.0f, 1.0f});
    move->speedMin = 2.0f;
    move->speedBonus = 8.0f;
    move->speedTap = 25.0f;
    move->timeDelayUp = 0.3f;
    move->box = box;
    m->hydralicMove = move;
    m->fxKhoi = TapSceneParts::Burst(head, "FxKhoi", {0.85f, 0.85f, 0.9f, 0.9f});
    m->fxKhoi->transform()->setLocalPosition({0, -0.6f, 0});
}

// Eight items at a step of 130 run from -130 * 7 / 2 = -455 to 455, so the row stays centred and
// the index alone fixes the place. Cells 120 wide leave 10 between them.
UiItem* NewUiItem(SceneObject* parent, int index) {
    float step = 130.0f;
    float x0 = -step * (static_cast<float>(std::size(kItems)) - 1.0f) / 2.0f;
    SceneObject* obj =
        UiFactory::AddPanel(parent, std::string("UiItem").append(std::to_string(index)),
                            UiPlacement::Center({x0 + step * static_cast<float>(index), 0}, {120, 120}));
    auto* item = obj->AddComponent<UiItem>();
    item->btnItem =
        UiFactory::AddButton(obj, "BtnItem", UiPlacement::Stretch(), "", {}, Color(0.92f, 0.92f, 1.0f, 1));
    // The listener holds a Ref and tests it, so a click does nothing once the item is gone.
    engine::Ref<UiItem> self = item;
    item->btnItem->onClick.AddListener([self] {
        if (self) self->OnClickItem();
    });
    item->icon = UiFactory::AddImage(obj, "Icon", UiPlacement::Center({0, 0}, {80, 80}), "");
    // The pictures lie over the button; as raycast targets they would catch the click meant for
    // BtnItem.
    item->icon->raycastTarget = false;
    engine::Image* tick = UiFactory::AddImage(obj, "Tick", UiPlacement::At({1, 0}, {-4, 4}, {40, 40}),
                                              Color(0.2f, 0.8f, 0.3f, 1));
    tick->raycastTarget = false;
    item->objTick = tick->gameObject();
    engine::Image* video =
        UiFactory::AddImage(obj, "Video", UiPlacement::At({1, 1}, {-4, -4}, {56, 42}), "icon_video");
    video->raycastTarget = false;
    item->objVideo = video->gameObject();
    return item;
}

void BuildControls(SceneObject* canvas, HydralicManager* m) {
    // Above the bottom banner.
    SceneObject* panel = UiFactory::AddPanel(canvas, "ItemPanel", UiPlacement::Band(0.0f, 170.0f, 175.0f));
    UiFactory::AddImage(panel, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.6f));
    SceneObject* row = UiFactory::AddPanel(panel, "Row", UiPlacement::Stretch());
    auto* controller = panel->AddComponent<UiController>();
    controller->levelManager = m;
    controller->data = &m->data;
    controller->transParentItem = row;
    controller->prefabUiItem = NewUiItem;
    // Makes one booster button at height y and writes its countdown label into the controller's
    // field through the reference, so the two calls below differ only in name, height, label and
    // target field.
    auto booster = [canvas](const std::string& name, float y, const std::string& label,
                            engine::Ref<engine::Text>& countdown) {
        engine::Button* b = UiFactory::AddButton(canvas, name, UiPlacement::At({1, 1}, {-30, y}, {260, 120}),
                                                 label, {}, Color(0.95f, 0.55f, 0.15f, 1));
        engine::Image* video = UiFactory::AddImage(b->gameObject(), "Video",
                                                   UiPlacement::At({1, 1}, {10, 10}, {64, 48}), "icon_video");
        video->raycastTarget = false;
        countdown = UiFactory::AddLabel(b->gameObject(), "TxtTime",
                                        UiPlacement::At({0, 0.5f}, {-80, 0}, {90, 80}), "", 56);
        return b;
    };
    controller->btnTransferX4 = booster("BtnTransferX4", -330, "BELT X4", controller->txtTimeResetTransfer);
    controller->btnHydraX4 = booster("BtnHydraX4", -480, "PRESS X4", controller->txtTimeResetHydra);
    m->uiController = controller;
}

}  // namespace

void HydraSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // HydralicManager::Start uses the belt, the press, the controls and the item factory, so all
    // of them are wired before the batch ends.
    engine.BeginActivationBatch();
    auto* m = scene.CreateObject("LevelManager")->AddComponent<HydralicManager>();
    for (const Look& l : kItems)
        m->data.ListInforItems.push_back(
            {std::string("Hydra_").append(l.name), std::string("Hydra_Broken").append(l.name)});
    m->data.SpeedNormal = 2.0f;
    m->data.SpeedX4 = 8.0f;
    m->data.TimeBonus = 10.0f;
    m->MaxItemSpawn = 6;
    m->offSetX = 4.0f;
    m->prefabItem = NewItem;
    m->mainCamera = ChallengeSceneKit::Camera(scene, HydralicManager::kCameraSize, {0, 0, 0, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Hydra";
    game->ownProgress = true;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    m->game = game;
    m->missionTime = game->missionTime;
    m->missionCount = TapSceneParts::Counter(canvas, kTargetMin, kTargetMax);
    // Both boxes sit on the left, clear of the press rod in the middle.
    UiFactory::Place(game->missionTime->gameObject(), UiPlacement::At({0, 1}, {30, -330}, {330, 120}));
    UiFactory::Place(m->missionCount->gameObject(), UiPlacement::At({0, 1}, {30, -470}, {330, 110}));
    auto* sound = GameSoundPlayer::Create<SoundManager>(scene, "SoundManager");
    sound->hitDone = sound->Clip("Hydra_HitDone");
    sound->hitFalse = sound->Clip("Hydra_HitFalse");
    BuildBelt(scene, m);
    BuildPress(scene, m, game);
    BuildControls(canvas, m);
    SceneObject* hand =
        UiFactory::AddPanel(canvas, "HandTutorial", UiPlacement::At({0.5f, 0.0f}, {0, 360}, {900, 110}));
    // Unlike the item panel's background, the hint must let touches through: HydralicMove ignores
    // a tap over the UI, and a player who taps on the hint expects the press to slam.
    UiFactory::AddImage(hand, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(hand, "Text", UiPlacement::Stretch(10), "TAP TO SLAM THE PRESS", 56)->raycastTarget =
        false;
    m->handTutorial = hand;
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::Hydra
