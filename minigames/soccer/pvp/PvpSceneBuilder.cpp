/*
 * Builds the match scene and its arenas as object trees in code. RegisterScene puts BuildScene in
 * the engine's scene table; BuildScene makes the match manager, its helpers, the boosters and the
 * screens, while an arena is built when a template registered by RegisterLevel is instantiated and
 * calls BuildArena. The kickers come later still: BuildArena leaves two callbacks on the spawner,
 * and each adds one kicker under the arena when it runs. Effect callbacks keep a raw Engine
 * pointer, so the engine must outlive them, and code that needs the match asks
 * PvpGameplayManager::Instance() at call time.
 */
#include "minigames/soccer/pvp/PvpSceneBuilder.h"

#include <memory>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFactory.h"
#include "minigames/soccer/campaign/BoosterManager.h"
#include "minigames/soccer/campaign/GoalFlag.h"
#include "minigames/soccer/campaign/objects/LevelProps.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "minigames/soccer/hub/D_Config.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerPieces.h"
#include "minigames/soccer/pvp/PvpBoosters.h"
#include "minigames/soccer/pvp/PvpCollisionHandler.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"
#include "minigames/soccer/pvp/PvpProjectile.h"
#include "minigames/soccer/pvp/Pvp_Baller.h"
#include "minigames/soccer/pvp/Pvp_Boundary.h"
#include "minigames/soccer/pvp/Pvp_Contact.h"
#include "minigames/soccer/pvp/Pvp_Enemy.h"
#include "minigames/soccer/pvp/Pvp_FollowCamera.h"
#include "minigames/soccer/pvp/Pvp_Goal.h"
#include "minigames/soccer/pvp/Pvp_LevelManager.h"
#include "minigames/soccer/pvp/Pvp_Player.h"
#include "minigames/soccer/pvp/Pvp_Sizer.h"
#include "minigames/soccer/pvp/Pvp_Stadium.h"
#include "minigames/soccer/pvp/Pvp_Timer.h"

namespace SoccerPvp {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using namespace Pelican::VintorSoccer;

// The back net, both crossbars, the board and the trigger boxes in AddGoal are worked out from
// these two values, so the parts of a goal keep fitting together when one changes.
constexpr float kGoalHeight = 2.4f;
constexpr float kGoalDepth = 1.3f;
// Indexed by the same size number as the sizer's arrays. The look and the collider box both use
// it, so picture and body grow together; AddKicker loops over exactly three entries.
constexpr float kSizeScale[3] = {1.0f, 1.35f, 1.7f};

using SoccerPieces::Child;
using SoccerPieces::Draw;

// The collider is one unit square in local space, so its extent in the world is whatever scale the
// block has after Draw.
SceneObject* Block(SceneObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                   const std::string& tag, Color color) {
    SceneObject* block = Child(parent, name, {centre.x, centre.y, 0});
    block->setTag(tag);
    Draw(block, "Soccer_Block", 2, size, color);
    block->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
    return block;
}

// A short-lived round burst where something happened.
void Puff(engine::Engine& engine, Vector3 at, Color color, float size) {
    // Looked up for each puff instead of captured, because the callbacks that call this are stored
    // on pooled balls and kickers. With no match the puff simply gets a null parent.
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    SoccerPieces::Puff(engine, match ? match->transform() : nullptr, at, color, size, 0.45f);
}

// Factory for the pooled ball template. It fills only what is the same for each ball; the owner
// and the collision handler are not set here, so they have to be given after the ball is taken
// from the pool.
SceneObject* MakeBall(engine::Engine& engine, engine::Transform* parent) {
    SceneObject* ball = engine.CreateObject("PvpBall", parent);
    ball->setTag("Projectile");
    // One material is created with the first ball and shared by the later ones, so changing it at
    // run time would change them all.
    static const std::shared_ptr<engine::PhysicsMaterial2D> bouncy =
        engine::PhysicsMaterial2D::Create(0.6f, 0.4f);
    SoccerPieces::BallBody parts = SoccerPieces::AddBallBody(ball, bouncy);
    parts.body->setGravityScale(1.0f);
    auto* projectile = ball->AddComponent<PvpProjectile>();
    projectile->rb = parts.body;
    projectile->collider = parts.circle;
    projectile->ballVisual = parts.look;
    // The callbacks copy this pointer, so they stay valid after the function returns.
    engine::Engine* e = &engine;
    // Same burst at two strengths: the small one is white and 0.35 wide, the full one yellowish
    // and twice that.
    projectile->fxImpactSmall = [e](Vector3 p) { Puff(*e, p, Color(1, 1, 1, 0.6f), 0.35f); };
    projectile->fxImpact = [e](Vector3 p) { Puff(*e, p, Color(1, 1, 0.6f, 0.8f), 0.7f); };
    return ball;
}

// BuildArena calls this for each arena, so the ball is registered only when its name is still
// free. It must happen before a kick, since the kickers know the ball only by its template name.
void RegisterPieces(engine::Engine& engine) {
    SoccerPieces::RegisterTrajectoryDot(engine);
    if (!engine.templates().Has(kBallTemplate)) engine.templates().Register(kBallTemplate, MakeBall);
}

// A goal whose mouth opens towards the middle of the field: a frame with a crossbar and back net, the
// goal-line trigger just inside the mouth, a shrunk form with a board over the upper mouth.
Pvp_Goal* AddGoal(SceneObject* root, Vector2 mouth, ::Owner owner) {
    float side = owner == ::Owner::PLAYER ? -1.0f : 1.0f;  // the net lies away from the middle
    SceneObject* goalObj =
        Child(root, owner == ::Owner::PLAYER ? "PlayerGoal" : "EnemyGoal", {mouth.x, mouth.y, 0});
    // The goal component shares this object with the trigger, while the frame hangs from the
    // parent and is reached through the references filled in below. The trigger is 0.3 wide and
    // centred 0.25 behind the mouth, so it covers 0.10 to 0.40 inside the goal.
    SceneObject* line = Child(goalObj, "GoalLine", {side * 0.25f, 0.05f, 0});
    auto* goal = line->AddComponent<Pvp_Goal>();
    goal->owner = owner;
    // The frame's blocks are the goal's tinted renderers: white, faded while the goal is closed. The net
    // keeps its team colour and is not tinted.
    Color frame(1, 1, 1, 1);
    // The back is solid and tagged like the crossbars, so a ball that crossed the line is stopped
    // at depth 1.3: x is -1.3 from the mouth for the player's goal and +1.3 for the rival's.
    SceneObject* back = Child(goalObj, "BackNet", {side * kGoalDepth, kGoalHeight * 0.5f, 0});
    back->setTag("Goal");
    goal->arrRenderer.emplace_back(Draw(back, "Soccer_Block", 3, {0.14f, kGoalHeight}, frame));
    back->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
    // Picture only: the net has no collider and does not stop a ball.
    SceneObject* net = Child(goalObj, "Net", {side * kGoalDepth * 0.5f, kGoalHeight * 0.5f, 0});
    Draw(net, "Soccer_Net", 1, {kGoalDepth, kGoalHeight},
         owner == ::Owner::PLAYER ? Color(0.5f, 0.7f, 1, 0.35f) : Color(1, 0.55f, 0.5f, 0.35f));
    // The normal and the shrunk crossbar.
    for (int form = 0; form < 2; ++form) {
        // The opening is 2.4 high in the normal form and 2.4 * 0.55 = 1.32 in the shrunk one.
        float h = form == 0 ? kGoalHeight : kGoalHeight * 0.55f;
        SceneObject* visual = Child(goalObj, form == 0 ? "Normal" : "Shrunk", {0, 0, 0});
        SceneObject* bar = Child(visual, "Crossbar", {side * kGoalDepth * 0.5f, h, 0});
        bar->setTag("Goal");
        goal->arrRenderer.emplace_back(Draw(bar, "Soccer_Block", 3, {kGoalDepth + 0.14f, 0.14f}, frame));
        bar->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
        if (form == 1) {
            // The board closes what the lower bar leaves open, from 1.32 up to 2.4: its centre is
            // (1.32 + 2.4) / 2 = 1.86 and its height 1.08. It starts at the mouth and reaches 0.16
            // inwards.
            SceneObject* board = Child(visual, "Board", {side * 0.08f, (h + kGoalHeight) * 0.5f, 0});
            board->setTag("Wood");
            Draw(board, "Soccer_Block", 3, {0.16f, kGoalHeight - h}, Color(0.6f, 0.42f, 0.25f, 1));
            board->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
        }
        // Both forms exist from the start and only the normal one is active. Their colliders hang
        // below these objects, so switching the visual switches the solid parts with it.
        visual->SetActive(form == 0);
        goal->arrVisuals[static_cast<size_t>(form)] = visual;
        // Trigger box that belongs to this form, relative to GoalLine, which sits 0.05 above the
        // ground. Normal: height 2.3 and offset 1.15, so it spans 0.05 to 2.35; shrunk: height
        // 1.22 and offset 0.61, so it spans 0.05 to 1.27. Whoever swaps the visual must swap the
        // box too, or the goal would count through the board.
        goal->arrColliderInfo[static_cast<size_t>(form)] = {{0, (h - 0.1f) * 0.5f}, {0.3f, h - 0.1f}};
    }
    // Added after the loop because it starts with the box of form 0, the form left active above.
    auto* trigger = line->AddComponent<engine::BoxCollider2D>();
    trigger->setIsTrigger(true);
    trigger->setOffset(goal->arrColliderInfo[0].offset);
    trigger->setSize(goal->arrColliderInfo[0].size);
    goal->goalLineCollider = trigger;
    // An empty marker at half depth and half height, the point the goal hands out as its centre.
    SceneObject* centre = Child(goalObj, "Center", {side * kGoalDepth * 0.5f, kGoalHeight * 0.5f, 0});
    goal->center = centre;
    // Placed 0.5 above the normal crossbar, outside both forms, so it keeps its place when the
    // goal shrinks.
    SceneObject* flagObj = Child(goalObj, "GoalFlag", {side * kGoalDepth * 0.5f, kGoalHeight + 0.5f, 0});
    auto* flag = flagObj->AddComponent<GoalFlag>();
    flag->flagObject = flagObj;
    flag->flagRenderer =
        Draw(flagObj, owner == ::Owner::PLAYER ? "icon_flag_1" : "icon_flag_0", 9, {0.6f, 0.4f});
    goal->goalFlag = flag;
    engine::Engine* e = &root->engine();
    goal->fxConfetti = [e](Vector3 at) { Puff(*e, at, Color(1, 0.85f, 0.2f, 1), 1.6f); };
    goal->fxDisappear = [e](Vector3 at) { Puff(*e, at, Color(1, 1, 1, 0.8f), 1.4f); };
    return goal;
}

// One size's look: body, head, hair and glasses, scaled from the feet.
Baller_SkinChanger* AddLook(SceneObject* parent, int size, const std::string& body,
                            const Pelican::DataTextureSkin* skins) {
    // The kicker's origin is 0.6 above its feet, so the look is hung at -0.6 and scaled from
    // there. All sizes then stand on the same ground: at scale 1.7 the head's centre rises from
    // 1.1 to 1.87 above the feet, while the feet do not move.
    float k = kSizeScale[size];
    SceneObject* look = Child(parent, std::string("Size_").append(std::to_string(size)), {0, -0.6f, 0});
    look->transform()->setLocalScale({k, k, 1});
    auto* skin = look->AddComponent<Baller_SkinChanger>();
    skin->dataTextureSkin = skins;
    skin->tagModel = body;
    SceneObject* torso = Child(look, "Body", {0, 0.5f, 0});
    // The skin changer finds its pictures by these keys, the same three that the interface figures
    // use, so a renamed key would break the link to the skin data.
    skin->parts["char"].sprite = Draw(torso, body, 5, {0.5f, 0.9f});
    // The head is not entered in the parts, so the skin changer gets no reference to it and the
    // face is the same for each skin.
    SceneObject* head = Child(look, "Head", {0, 1.1f, 0});
    Draw(head, "Kicker_Face_Round", 6, {0.42f, 0.42f});
    SceneObject* hair = Child(look, "Hair", {0, 1.28f, 0});
    skin->parts["hair"].sprite = Draw(hair, "hair/hair_0", 7, {0.46f, 0.2f});
    SceneObject* glasses = Child(look, "Glasses", {0.06f, 1.12f, 0});
    skin->parts["glasses"].sprite = Draw(glasses, "glasses/glasses_0", 8, {0.34f, 0.1f});
    return skin;
}

// A kicker standing on `feet`: body, three size looks, the held ball, the shoot point and the kick.
template <typename Kicker>
Kicker* AddKicker(SceneObject* root, Vector2 feet, ::Owner owner, PvpGameplayManager& match) {
    engine::Engine& engine = root->engine();
    bool isPlayer = owner == ::Owner::PLAYER;
    // The feet are 0.6 below the origin, half of the smallest body's 1.2 height, so the box stands
    // exactly on the given spot.
    SceneObject* k = Child(root, isPlayer ? "PlayerKicker" : "EnemyKicker", {feet.x, feet.y + 0.6f, 0});
    k->setTag(isPlayer ? "Player" : "Enemy");
    auto* body = k->AddComponent<engine::Rigidbody2D>();
    // Without this a hit off the centre would tip the kicker over.
    body->setFreezeRotation(true);
    body->setMass(50.0f);
    // The collider is made before the components that refer to it. Its size is set further down,
    // once the table of sizes is filled.
    auto* box = k->AddComponent<engine::BoxCollider2D>();
    auto* kicker = k->AddComponent<Kicker>();
    auto* baller = k->AddComponent<Pvp_Baller>();
    auto* sizer = k->AddComponent<Pvp_Sizer>();
    auto* contact = k->AddComponent<Pvp_Contact>();
    contact->rigidbody2D = body;
    baller->contact = contact;
    baller->bodyCollider = box;
    // The hub may be absent, for example when the scene is built alone. The skin table is then
    // null and the looks keep the pictures drawn in AddLook.
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    const Pelican::DataTextureSkin* skins = hub ? hub->DataTextureSkin : nullptr;
    baller->dataTextureSkin = skins;
    sizer->isPlayer = isPlayer;
    sizer->naturalCollider = box;
    SceneObject* visual = Child(k, "Visual", {0, 0, 0});
    for (int s = 0; s < 3; ++s) {
        Baller_SkinChanger* skin = AddLook(visual, s, isPlayer ? "char/char" : kRivalBody, skins);
        sizer->arrSkinChanger[static_cast<size_t>(s)] = skin;
        sizer->arrVisuals[static_cast<size_t>(s)] = skin->gameObject();
        float kk = kSizeScale[s];
        // The offset lifts a bigger box so that its bottom stays at the feet. For scale 1.7 the
        // height is 2.04 and the offset 0.42, so the bottom is 0.42 - 1.02 = -0.6, the same as for
        // scale 1, where it is 0 - 0.6.
        sizer->arrColliderInfo[static_cast<size_t>(s)] = {{0, 0.6f * (kk - 1.0f)}, {0.5f * kk, 1.2f * kk}};
    }
    // The body starts at size 0, so the box has to match the first entry.
    box->setSize(sizer->arrColliderInfo[0].size);
    baller->arrFlipObject.emplace_back(visual);
    // The kick point and the held ball are siblings of Visual, not children, so flipping Visual
    // does not move them. Their side is therefore chosen here, towards the other kicker.
    SceneObject* kickPoint = Child(k, "KickPoint", {isPlayer ? 0.5f : -0.5f, -0.3f, 0});
    baller->startPos = kickPoint;
    SceneObject* held = Child(k, "HeldBall", {isPlayer ? 0.4f : -0.4f, -0.38f, 0});
    baller->ballVisual = Draw(held, "ball_0", 6, {0.44f, 0.44f});
    engine::Engine* e = &engine;
    baller->fxKickImpact = [e](Vector3 at) { Puff(*e, at, Color(1, 1, 1, 0.7f), 0.5f); };
    baller->ballPrefab = kBallTemplate;
    sizer->fxSmoke = [e](Vector3 at) { Puff(*e, at, Color(0.9f, 0.9f, 0.9f, 0.8f), 1.5f); };
    // Comes last so that the references and effects set above are already in place when the baller
    // initialises.
    baller->Init(owner, match.CollisionHandler());
    return kicker;
}

}  // namespace

SceneObject* BuildArena(engine::Engine& engine, engine::Transform* parent, const PvpLevelTemplate& level) {
    // Done first, so the templates that the kickers name later are there for this arena.
    RegisterPieces(engine);
    SceneObject* root = engine.CreateObject(std::string("Arena_").append(level.name), parent);
    // The scenery, ground and limits are all centred on `mid` and widened from `width`. A field
    // from -10 to 14 gives width 24 and mid 2.
    float width = level.fieldRight - level.fieldLeft;
    float mid = (level.fieldLeft + level.fieldRight) * 0.5f;
    // Sky and stands behind the pitch.
    std::string skyName = std::string("Soccer_Sky_").append(std::to_string(level.skyIndex));
    Draw(Child(root, "Sky", {mid, level.groundTop + 12, 5}), skyName, -20, {width + 40, 40});
    // Far hills that trail the camera, and clouds drifting across the sky.
    SceneObject* hills = Child(root, "FarHills", {mid, level.groundTop + 3.5f, 4.5f});
    Draw(hills, "Soccer_Block", -19, {width + 30, 3}, Color(0.45f, 0.65f, 0.55f, 1));
    hills->AddComponent<Pvp_FollowCamera>();
    SceneObject* sky = Child(root, "Clouds", {mid, level.groundTop + 9.0f, 4.6f});
    // Four clouds, 12 apart at x -18, -6, 6 and 18 around the middle. Odd ones hang 1.5 higher and
    // drift at 0.8 instead of 0.6, so the row does not move as one piece.
    for (int i = 0; i < 4; ++i) {
        SceneObject* cloud =
            Child(sky, std::string("Cloud_").append(std::to_string(i)),
                  {-18.0f + 12.0f * static_cast<float>(i), static_cast<float>(i % 2) * 1.5f, 0});
        Draw(cloud, "Soccer_Fx_Round", -19, {3.0f, 1.2f}, Color(1, 1, 1, 0.85f));
        cloud->AddComponent<LoopSkyBackground>()->scrollSpeed = 0.6f + 0.2f * static_cast<float>(i % 2);
    }
    SceneObject* standsObj = Child(root, "Stadium", {mid, level.groundTop + 2.0f, 4});
    Draw(standsObj, "Soccer_Block", -18, {width + 20, 4}, Color(0.35f, 0.35f, 0.45f, 1));
    auto* stadium = standsObj->AddComponent<Pvp_Stadium>();
    SceneObject* blink = Child(root, "StadiumBlink", {mid, level.groundTop + 4.3f, 3});
    Draw(blink, "Soccer_Block", -17, {width + 20, 0.5f}, Color(1, 0.95f, 0.5f, 0.9f));
    // Hidden until something switches it on; the stadium only gets the reference.
    blink->SetActive(false);
    stadium->fxBlink = blink;
    // The ground: one collider, drawn as tiles so that no picture reaches far past the view.
    SceneObject* ground = Child(root, "Ground", {mid, level.groundTop - 6.0f, 0});
    ground->setTag("Platform");
    // The ground's centre is 6 below groundTop and the box is 12 high, so its upper edge lies
    // exactly on groundTop. It runs 10 past the field at each side. The full size is given here
    // because the ground object itself has no picture.
    ground->AddComponent<engine::BoxCollider2D>()->setSize({width + 20, 12.0f});
    // Tiles are children of the ground, so `mid` is subtracted to get local positions. A field
    // from -10 to 10 gives ten tiles with centres from -18 to 18. Each is 4.02 wide on a step of
    // 4, and the small overlap hides the seams.
    for (float x = level.fieldLeft - 10.0f; x < level.fieldRight + 10.0f; x += 4.0f)
        Draw(Child(ground, "Tile", {x + 2.0f - mid, 0, 0}), "Soccer_Block", 2, {4.02f, 12.0f},
             Color(0.3f, 0.62f, 0.3f, 1));
    // A block width of zero in the template means a level without a middle wall.
    if (level.middleBlockSize.x > 0.0f)
        Block(root, "MiddleWall", level.middleBlockCentre, level.middleBlockSize, "Wood",
              Color(0.6f, 0.42f, 0.25f, 1));
    // The field's limits: a ball that leaves this box is out.
    SceneObject* bounds = Child(root, "Boundary", {mid, level.groundTop + 30.0f, 0});
    auto* area = bounds->AddComponent<engine::BoxCollider2D>();
    area->setIsTrigger(true);
    // The centre is 30 above the ground and the height 70, so the box reaches from 5 below
    // groundTop to 65 above it: high shots stay inside, while the sides end exactly at the field's
    // edges.
    area->setSize({width, 70.0f});
    bounds->AddComponent<Pvp_Boundary>();

    // The level's root: its camera placements and clamp, the spawner that puts the player's kicker and then
    // the rival, and the two goals with the spots they are moved to.
    auto* levelManager = root->AddComponent<Pvp_LevelManager>();
    levelManager->camera = Child(root, "Camera", level.cameraPosition);
    levelManager->cameraHalfHeight = level.cameraHalfHeight;
    levelManager->cameraPosition = level.cameraPosition;
    levelManager->minimapCamera = Child(root, "MinimapCamera", level.minimapPosition);
    levelManager->minValues = level.minValues;
    levelManager->maxValues = level.maxValues;
    levelManager->stadium = stadium;
    levelManager->arrFollowCamera.emplace_back(hills->GetComponent<Pvp_FollowCamera>());
    auto* spawner = root->AddComponent<MultiPositionsSpawner>();
    // Gives the spawner at least one spot: the template's list, or its single spawn when the list
    // is empty. Both branches of the conditional yield a temporary vector, which the loop keeps
    // alive until it ends.
    auto spots = [](const std::vector<Vector2>& list, Vector2 fallback) {
        std::vector<Vector3> out;
        for (Vector2 v : list.empty() ? std::vector<Vector2>{fallback} : list) out.push_back({v.x, v.y, 0});
        return out;
    };
    spawner->spawnPosPlayer = spots(level.playerSpawns, level.playerSpawn);
    spawner->spawnPosEnemy = spots(level.enemySpawns, level.enemySpawn);
    levelManager->spawner = spawner;
    levelManager->arrSpawnPosPlayerGoal = level.arrSpawnPosPlayerGoal;
    levelManager->arrSpawnPosEnemyGoal = level.arrSpawnPosEnemyGoal;
    // The goals are built at the template's default mouths; the arrays assigned above hold the
    // spots they may be moved to.
    levelManager->playerGoal = AddGoal(root, level.playerGoal, ::Owner::PLAYER);
    levelManager->enemyGoal = AddGoal(root, level.enemyGoal, ::Owner::ENEMY);
    // The kickers join the match that instantiated the arena.
    engine::Ref<SceneObject> arena = root;
    // The callback holds the arena as a Ref and tests it, so a call without an arena or a match
    // creates nothing and returns null. Callers must be ready for that null.
    spawner->player = [arena](Vector3 feet) -> SceneObject* {
        PvpGameplayManager* match = PvpGameplayManager::Instance();
        if (!arena || !match) return nullptr;
        auto* player = AddKicker<Pvp_Player>(arena.get(), {feet.x, feet.y}, ::Owner::PLAYER, *match);
        player->sprite = SoccerPieces::kTrajectoryDotTemplate;
        player->lineRenderer = Child(player->gameObject(), "Trajectory", {0, 0, 0});
        player->baller = player->GetComponent<Pvp_Baller>();
        player->sizer = player->GetComponent<Pvp_Sizer>();
        // Taken from the match's screens, so BuildScreens has to run before the player is spawned.
        player->uiPvpPlayerInfo = match->screens.playerInfo;
        SceneObject* flagObj = Child(player->gameObject(), "Flag", {-0.1f, 1.4f, 0});
        auto* flag = flagObj->AddComponent<PlayerFlag>();
        flag->flagRenderer = Draw(flagObj, "icon_flag_1", 9, {0.45f, 0.3f});
        match->playerFlag = flag;
        // Both calls come after the references, since the kicker works through its baller, sizer
        // and trajectory.
        player->Setup();
        player->Init();
        return player->gameObject();
    };
    // Mirrors the player's callback, with the same null result when the arena or the match is
    // absent.
    spawner->enemy = [arena](Vector3 feet) -> SceneObject* {
        PvpGameplayManager* match = PvpGameplayManager::Instance();
        if (!arena || !match) return nullptr;
        Pvp_Enemy* enemy = AddKicker<Pvp_Enemy>(arena.get(), {feet.x, feet.y}, ::Owner::ENEMY, *match);
        enemy->baller = enemy->GetComponent<Pvp_Baller>();
        enemy->sizer = enemy->GetComponent<Pvp_Sizer>();
        Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
        Pvp_LevelManager* manager = arena->GetComponent<Pvp_LevelManager>();
        // The rival is set up against the player's kicker, which is why the player is spawned
        // first; in the other order Player() would have no kicker to give yet. The win count falls
        // back to 0 when there is no player data.
        enemy->Setup(manager ? manager->Player() : nullptr, data ? data->GetNumberOfWinPvp() : 0);
        enemy->Flip();  // it faces the player
        return enemy->gameObject();
    };
    return root;
}

// The lambda captures `level` by value, so the template keeps its own copy and the caller's object
// may go away. Each instantiation builds a fresh arena from that copy.
void RegisterLevel(engine::Engine& engine, const PvpLevelTemplate& level) {
    engine.templates().Register(
        Pelican::VintorSoccer::PvpLevelPath(level.name),
        [level](engine::Engine& e, engine::Transform* parent) { return BuildArena(e, parent, level); });
}

void BuildScene(engine::Scene& scene, const D_PvpConfig* config) {
    engine::Engine& engine = scene.engine();
    // Has to be paired with EndActivationBatch at the end, so do not add an early return in
    // between.
    engine.BeginActivationBatch();
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // The scene can be built more than once in an engine, so the sprite is registered only if it
    // is not there yet. It comes before BuildScreens, whose lobby and turn badge draw the rival's
    // body.
    if (!library.Contains(kRivalBody)) {
        engine::Sprite rival(kRivalBody, {100, 100});
        rival.color = Color(0.9f, 0.25f, 0.25f, 1);
        library.Register(rival);
    }
    SceneObject* obj = scene.CreateObject("PvpGameplayManager");
    auto* match = obj->AddComponent<PvpGameplayManager>();
    // A null config leaves the manager's own settings in place. This must precede BuildScreens,
    // because the booster panel reads the hair names from the match's config.
    if (config) match->dataConfig = config;
    // The handler is made before any kicker, since AddKicker passes it to the baller's Init.
    match->collisionHandler = obj->AddComponent<PvpCollisionHandler>();
    match->timer = obj->AddComponent<Pvp_Timer>();
    engine::Engine* e = &engine;
    match->dataVfx.dictVfx[Pvp_TypeFx::SMOKE_WHITE_BLAST] = [e](Vector3 at) {
        Puff(*e, at, Color(1, 1, 1, 0.85f), 1.0f);
    };
    // The rival's two boosters.
    auto* rivalBoosters = obj->AddComponent<Pvp_EnemyBoosterManager>();
    // The slot is the enum's value, so the array has to cover both types.
    rivalBoosters->arrBooster[static_cast<size_t>(TypePvpEnemyBooster::GROW_SIZE)] =
        obj->AddComponent<Pvp_GrowSizeEnemyBooster>();
    rivalBoosters->arrBooster[static_cast<size_t>(TypePvpEnemyBooster::SHRINK_GOAL)] =
        obj->AddComponent<Pvp_ShrinkGoalEnemyBooster>();
    match->enemyBoosters = rivalBoosters;
    // The player's two match boosters join the soccer's booster registry while the match runs.
    if (BoosterManager* boosters = BoosterManager::Instance()) {
        // Only ever grows the list, so boosters already registered keep their slots. The two PVP
        // types index into it below and must stay under 4.
        if (boosters->arrBooster.size() < 4) boosters->arrBooster.resize(4);
        auto* grow = obj->AddComponent<GrowSizeBooster>();
        auto* shrink = obj->AddComponent<ShrinkGoalBooster>();
        // Both boosters keep the address of one shared config, so PvpBoosterConfig() must return
        // an object that outlives them.
        grow->dataBoosterConfig = shrink->dataBoosterConfig = &PvpBoosterConfig();
        boosters->arrBooster[static_cast<size_t>(TypeBooster::PVP_GROW_SIZE)] = grow;
        boosters->arrBooster[static_cast<size_t>(TypeBooster::PVP_SHRINK_GOAL)] = shrink;
    }
    SceneObject* canvas = engine::UiFactory::CreateCanvas(scene, "PvpCanvas", 1);
    // Runs after the config, the handler and the boosters, because the screen builders take what
    // they need from the match and write their screens back into it.
    BuildScreens(canvas, *match);
    BuildEndPanels(canvas, *match);
    engine.EndActivationBatch();
}

void RegisterScene(engine::Engine& engine) {
    // A second call finds the scene and returns, so the arena templates are not registered again
    // either.
    if (engine.sceneBuilders().Find(kSceneName)) return;
    for (const PvpLevelTemplate& level : Pelican::VintorSoccer::ShippedPvpLevels())
        RegisterLevel(engine, level);
    // The lambda is needed because BuildScene takes a second parameter: its default, a null
    // config, applies only in a direct call.
    engine.sceneBuilders().Register(kSceneName, [](engine::Scene& s) { BuildScene(s); });
}

}  // namespace SoccerPvp
