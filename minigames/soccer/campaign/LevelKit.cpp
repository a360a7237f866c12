/*
 * Builds campaign levels in code. MakeLevel comes first and creates the root with the manager,
 * ball registry, camera and background; the functions that take the level then hang their objects
 * under that root and wire the components to each other. The kicker, goal, enemies and removable
 * obstacles are also entered in the manager's fields or lists, where the gameplay code finds them.
 * Balls and aiming marks are made later from templates that RegisterKickerPieces sets up, and
 * effects look up the current level at the moment they fire.
 */
#include "minigames/soccer/campaign/LevelKit.h"

#include <memory>
#include <string>

#include "core/ui/DataTextureSkin.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/campaign/AimingDisplayer.h"
#include "minigames/soccer/campaign/Baller.h"
#include "minigames/soccer/campaign/BallerAnimation.h"
#include "minigames/soccer/campaign/CampaignRemovableEnemy.h"
#include "minigames/soccer/campaign/CampaignRemovableObject.h"
#include "minigames/soccer/campaign/CollisionManager.h"
#include "minigames/soccer/campaign/Enemy.h"
#include "minigames/soccer/campaign/Goal.h"
#include "minigames/soccer/campaign/GoalFlag.h"
#include "minigames/soccer/campaign/MobAnimator.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/campaign/objects/Bouncers.h"
#include "minigames/soccer/campaign/objects/CampaignKey.h"
#include "minigames/soccer/campaign/objects/CampaignSwitch.h"
#include "minigames/soccer/campaign/objects/EventHandlers.h"
#include "minigames/soccer/campaign/objects/ExplosionBarrelController.h"
#include "minigames/soccer/campaign/objects/LevelProps.h"
#include "minigames/soccer/campaign/objects/Teleports.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/SoccerPieces.h"
#include "minigames/soccer/pvp/D_ConfigAI.h"

namespace SoccerLevelKit {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using namespace Pelican::VintorSoccer;

using SoccerPieces::Child;
using SoccerPieces::Draw;

namespace {

// A short-lived burst of a few round bits where something happened, in the level.
void Puff(engine::Engine& engine, Vector3 at, Color color, float size) {
    // The level is looked up when the effect fires, so the bits hang under the running level and
    // go with it; with no level they get no parent.
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    SoccerPieces::Puff(engine, level ? level->transform() : nullptr, at, color, size, 0.4f);
}

}  // namespace

// `view` is the camera's centre and `halfHeight` half of the visible height. The camera sits at z
// -10 and the background at z 5, with the playing objects at z 0 between them.
SingleLobbyManager* MakeLevel(engine::Scene& scene, Vector2 view, float halfHeight) {
    SceneObject* root = scene.CreateObject("Level");
    auto* level = root->AddComponent<SingleLobbyManager>();
    level->collisionManager = root->AddComponent<CollisionManager>();

    SceneObject* cam = Child(root, "LevelCamera", {view.x, view.y, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = halfHeight;
    level->camera = camera;

    SceneObject* bg = Child(root, "Background", {view.x, view.y, 5});
    auto* background = bg->AddComponent<DefaultBackground>();
    // The background width follows from the view height plus one spare unit: halfHeight 5 gives 10
    // * 0.5625 + 1 = 6.625.
    float w = halfHeight * 2.0f * 0.5625f + 1.0f;
    SceneObject* sky = Child(bg, "Sky", {0, halfHeight * 0.35f, 0});
    background->skyRenderers.emplace_back(Draw(sky, "Soccer_Sky_0", -20, {w, halfHeight * 1.3f}));
    SceneObject* pitch = Child(bg, "Platform", {0, -halfHeight * 0.75f, 0});
    background->platformRenderer = Draw(pitch, "Soccer_Platform_0", -19, {w, halfHeight * 0.6f});
    level->defaultBackground = background;
    return level;
}

// The base of the solid pieces. The object itself is scaled to `size`, so anything parented to a
// block would be stretched with it; put extra parts beside it instead. No rigidbody is added here:
// callers that need one add it, as AddSwitchDoor and AddBalloon do.
SceneObject* AddBlock(SingleLobbyManager* level, const std::string& name, Vector2 centre, Vector2 size,
                      const std::string& tag, Color color, float turnDegrees) {
    SceneObject* block = Child(level->gameObject(), name, {centre.x, centre.y, 0});
    block->transform()->setLocalEulerAngles({0, 0, turnDegrees});
    block->setTag(tag);
    Draw(block, "Soccer_Block", 2, size, color);
    block->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});  // the object's scale makes it `size`
    return block;
}

// `top` is the surface that things stand on, and the block reaches 3 units down from it. Top 0,
// left -4 and right 4 give a centre of (0, -1.5) and a size of (8, 3).
SceneObject* AddGround(SingleLobbyManager* level, float top, float left, float right) {
    float h = 3.0f;
    return AddBlock(level, "Ground", {(left + right) * 0.5f, top - h * 0.5f}, {right - left, h}, "Platform",
                    Color(0.3f, 0.62f, 0.3f, 1));
}

// `feet` is where the kicker stands. The collider is 1.2 tall and centred on the root, so the root
// goes 0.6 higher: feet at y 0 put the box from 0 to 1.2.
Player* AddKicker(SingleLobbyManager* level, Vector2 feet) {
    engine::Engine& engine = level->engine();
    SceneObject* root = Child(level->gameObject(), "Kicker", {feet.x, feet.y + 0.6f, 0});
    root->setTag("Player");
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    // Without this a hit or an uneven landing could tip the kicker over.
    body->setFreezeRotation(true);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->setSize({0.5f, 1.2f});

    auto* player = root->AddComponent<Player>();
    auto* baller = root->AddComponent<Baller>();
    auto* anim = root->AddComponent<BallerAnimation>();
    auto* aim = root->AddComponent<AimingDisplayer>();
    auto* skin = root->AddComponent<Baller_SkinChanger>();
    // The components reach each other through these refs, so they are all added before the first
    // one is set.
    anim->player = player;
    player->baller = baller;
    player->ballerAnimation = anim;
    player->aimingDisplayer = aim;
    baller->skinChanger = skin;

    // The look: body, head, hair and glasses parts that turn with the facing.
    SceneObject* look = Child(root, "Visual", {0, 0, 0});
    SceneObject* torso = Child(look, "Body", {0, -0.1f, 0});
    skin->parts["char"].sprite = Draw(torso, "char/char", 5, {0.5f, 0.9f});
    // The head is drawn but not entered in `parts`, so unlike the body, hair and glasses it is not
    // handed to the skin changer.
    SceneObject* head = Child(look, "Head", {0, 0.5f, 0});
    Draw(head, "Kicker_Face_Round", 6, {0.42f, 0.42f});
    SceneObject* hair = Child(look, "Hair", {0, 0.68f, 0});
    skin->parts["hair"].sprite = Draw(hair, "hair/hair_0", 7, {0.46f, 0.2f});
    SceneObject* glasses = Child(look, "Glasses", {0.06f, 0.52f, 0});
    skin->parts["glasses"].sprite = Draw(glasses, "glasses/glasses_0", 8, {0.34f, 0.1f});
    // Just the look is listed for flipping; the flag, the kick point and the trajectory sit beside
    // it under the root.
    baller->arrFlipObject.emplace_back(look);

    SceneObject* flagObj = Child(root, "Flag", {-0.1f, 1.05f, 0});
    auto* flag = flagObj->AddComponent<PlayerFlag>();
    // The background and outline renderers stay empty here, which PlayerFlag::ChangeFlag allows.
    flag->flagRenderer = Draw(flagObj, "icon_flag_0", 9, {0.45f, 0.3f});
    player->playerFlag = flag;
    baller->playerFlag = flag;

    // The order in which the root's children are made matters. Visual, Flag, KickPoint, ReadyBall
    // and Trajectory are the first five, which makes HitPoint the sixth; add new children after
    // it, as the aiming parts below do.
    SceneObject* kick = Child(root, "KickPoint", {0.55f, -0.35f, 0});
    baller->startPos = kick;
    SceneObject* ready = Child(root, "ReadyBall", {0.45f, -0.38f, 0});
    baller->defaultBall = Draw(ready, "ball_0", 6, {0.44f, 0.44f});
    SceneObject* lines = Child(root, "Trajectory", {0, 0, 0});
    player->lineRenderer = lines;
    // The sixth child, where a hit leaves its mark.
    Child(root, "HitPoint", {0, 0.2f, 0});

    // The stored effect keeps this plain pointer, so the engine must outlive the kicker.
    engine::Engine* e = &engine;
    // The fields below hold template names, not objects. Registering the builders here makes sure
    // the names resolve by the time something is spawned from them.
    RegisterKickerPieces(engine);
    player->sprite = SoccerPieces::kTrajectoryDotTemplate;
    player->bloodPrefab = kBloodTemplate;
    baller->fxKickImpact = [e](Vector3 at) { Puff(*e, at, Color(1, 1, 1, 0.7f), 0.5f); };
    baller->ballPrefab = kBallTemplate;

    aim->fxScan = Child(root, "AimCircle", {0, 0, 0});
    Draw(aim->fxScan.get(), "Soccer_AimCircle", 31, {1.2f, 1.2f}, Color(1, 1, 1, 0.35f));
    aim->dotPrefab = kAimDotTemplate;
    aim->arrowPrefab = kAimArrowTemplate;
    SceneObject* label = Child(root, "AimInfo", {0, 1.5f, 0});
    auto* text = label->AddComponent<engine::TextMeshWorld>();
    text->fontSize = 30.0f;
    text->sortingOrder = 34;
    aim->txtInfo = text;
    // The label starts hidden and shows nothing until its object is switched on.
    label->SetActive(false);

    level->player = player;
    return player;
}

// `mouth` is the foot of the goal line, and the goal extends from it away from the side it faces.
// Facing left with height 2 and depth 1, the crossbar is centred at (0.5, 2) and the back net at
// (1, 1) from the mouth; facing right mirrors the x values.
Goal* AddGoal(SingleLobbyManager* level, Vector2 mouth, bool facingLeft, float height, float depth) {
    float side = facingLeft ? 1.0f : -1.0f;
    SceneObject* root = Child(level->gameObject(), "Goal", {mouth.x, mouth.y, 0});
    Color frame(0.95f, 0.95f, 0.95f, 1);
    // Crossbar over the mouth and the net's back, both "Goal".
    SceneObject* bar = Child(root, "Crossbar", {side * depth * 0.5f, height, 0});
    bar->setTag("Goal");
    // The bar is longer than the depth by one frame thickness, so with depth 1 it runs from -0.06
    // to 1.06 and closes the corner above the back net.
    Draw(bar, "Soccer_Block", 3, {depth + 0.12f, 0.12f}, frame);
    bar->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
    SceneObject* back = Child(root, "BackNet", {side * depth, height * 0.5f, 0});
    back->setTag("Goal");
    Draw(back, "Soccer_Block", 3, {0.12f, height}, frame);
    back->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
    // The net is a picture without a collider, so the ball is stopped by the bar and the back
    // alone.
    SceneObject* net = Child(root, "Net", {side * depth * 0.5f, height * 0.5f, 0});
    Draw(net, "Soccer_Net", 1, {depth, height}, Color(1, 1, 1, 0.25f));

    // The zone along the goal line: a ball scores when it has crossed it.
    SceneObject* zone = Child(root, "GoalZone", {side * 0.2f, height * 0.5f - 0.05f, 0});
    auto* trigger = zone->AddComponent<engine::BoxCollider2D>();
    // The zone spans 0.05 to 0.35 behind the goal line. For height 2 it reaches from 0 to 1.9,
    // just below the crossbar's underside at 1.94, so a ball resting on the bar stays outside it.
    trigger->setSize({0.3f, height - 0.1f});
    trigger->setIsTrigger(true);
    // The component sits on the zone, next to the trigger it listens to, so its own position is
    // the zone's centre and not the mouth. It ignores balls until Goal::Init has run.
    auto* goal = zone->AddComponent<Goal>();

    SceneObject* flagObj = Child(root, "GoalFlag", {side * depth * 0.5f, height + 0.45f, 0});
    auto* flag = flagObj->AddComponent<GoalFlag>();
    flag->flagObject = flagObj;
    flag->flagRenderer = Draw(flagObj, "icon_flag_1", 9, {0.5f, 0.34f});
    goal->goalFlag = flag;
    engine::Engine* e = &level->engine();
    goal->directionalConfettiPrefab = [e](Vector3 at) { Puff(*e, at, Color(1, 0.85f, 0.2f, 1), 0.9f); };
    goal->blastConfettiPrefab = [e](Vector3 at) { Puff(*e, at, Color(0.3f, 0.9f, 1, 1), 1.6f); };
    level->goal = goal;
    return goal;
}

// One read-only set of default values, made on the first call and shared by all enemies built
// here; changing it changes the health of each of them.
std::shared_ptr<const D_ConfigAI> CampaignAI() {
    static const auto data = std::make_shared<const D_ConfigAI>();
    return data;
}

// The root goes half the collider's height, 0.55, above `feet`. A removable enemy also gets a red
// card marker.
Enemy* AddEnemy(SingleLobbyManager* level, Vector2 feet, bool removable) {
    engine::Engine& engine = level->engine();
    SceneObject* root = Child(level->gameObject(), "Enemy", {feet.x, feet.y + 0.55f, 0});
    root->setTag("Enemy");
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->setMass(2.0f);
    root->AddComponent<engine::BoxCollider2D>()->setSize({0.5f, 1.1f});
    auto* enemy = root->AddComponent<Enemy>();
    enemy->dataAI = CampaignAI();
    auto* mob = root->AddComponent<MobAnimator>();
    SceneObject* alive = Child(root, "Alive", {0, 0, 0});
    Draw(alive, "Soccer_Enemy", 5, {0.5f, 1.1f}, Color(0.85f, 0.2f, 0.2f, 1));
    // Both looks fill the same spot, so the dead one has to start hidden.
    SceneObject* dead = Child(root, "Dead", {0, 0, 0});
    Draw(dead, "Soccer_Enemy", 5, {0.5f, 1.1f}, Color(0.35f, 0.3f, 0.3f, 1));
    dead->SetActive(false);
    mob->aliveObject = alive;
    mob->dieObject = dead;
    enemy->mobAnim = mob;
    if (removable) {
        SceneObject* card = Child(root, "RemoveMarker", {0, 0.85f, 0});
        Draw(card, "Soccer_RedCard", 10, {0.22f, 0.3f}, Color(0.95f, 0.1f, 0.1f, 1));
        auto* marker = card->AddComponent<CampaignRemovableEnemy>();
        // Marker and enemy point at each other: the marker needs the enemy to hide it, and the
        // enemy needs the marker to pass taps on.
        marker->removeEnemy = enemy;
        engine::Engine* e = &engine;
        marker->fxDisappear = [e](Vector3 at) { Puff(*e, at, Color(1, 0.3f, 0.3f, 1), 1.0f); };
        enemy->arrRemovable.emplace_back(marker);
        // This list is the booster's and holds removable enemies; `enemies` below takes in the
        // others as well. Entering the enemy in one does not enter it in the other.
        level->listEnemiesInLevel.emplace_back(enemy);
    }
    level->enemies.emplace_back(enemy);
    return enemy;
}

// Makes the obstacle and a separate highlight of the same size. The highlight is a sibling because
// a child would be scaled twice: a 2 by 1 block would get a 4 by 1 mark.
CampaignRemovableObject* AddRemovable(SingleLobbyManager* level, const std::string& name, Vector2 centre,
                                      Vector2 size) {
    SceneObject* block = AddBlock(level, name, centre, size, "Wood", Color(0.62f, 0.42f, 0.22f, 1));
    SceneObject* mark = Child(level->gameObject(), name + "_Highlight", {centre.x, centre.y, 0});
    auto* highlight = Draw(mark, "Soccer_Block", 4, size, Color(0, 0, 0, 0.5f));
    // Hidden until ToggleInractable(true) switches the highlight on and starts its pulse.
    mark->SetActive(false);
    auto* removable = mark->AddComponent<CampaignRemovableObject>();
    // This ref decides what disappears: the removal routine switches off the sprite's whole
    // object, which is also the one with the block's collider.
    removable->removeSprite = block->GetComponent<engine::SpriteRenderer>();
    removable->activeObject = highlight;
    engine::Engine* e = &level->engine();
    removable->fxDiasppear = [e](Vector3 at) { Puff(*e, at, Color(1, 0.6f, 0.2f, 1), 1.4f); };
    level->listRemovableObject.emplace_back(removable);
    return removable;
}

// Runs again for each kicker that is added, so the checks below keep a name that is already
// registered from being registered twice. The builders capture nothing and take the engine as an
// argument.
void RegisterKickerPieces(engine::Engine& engine) {
    engine::TemplateRegistry& templates = engine.templates();
    SoccerPieces::RegisterTrajectoryDot(engine);
    if (!templates.Has(kAimDotTemplate))
        templates.Register(kAimDotTemplate, [](engine::Engine& e, engine::Transform* under) {
            SceneObject* dot = e.CreateObject("AimDot", under);
            Draw(dot, "Soccer_Dot", 32, {0.12f, 0.12f}, Color(1, 0.9f, 0.3f, 1));
            return dot;
        });
    if (!templates.Has(kAimArrowTemplate))
        templates.Register(kAimArrowTemplate, [](engine::Engine& e, engine::Transform* under) {
            SceneObject* arrow = e.CreateObject("AimArrow", under);
            Draw(arrow, "Soccer_Arrow", 33, {0.4f, 0.3f}, Color(1, 0.9f, 0.3f, 1));
            return arrow;
        });
    if (!templates.Has(kBloodTemplate))
        templates.Register(kBloodTemplate, [](engine::Engine& e, engine::Transform* under) {
            SceneObject* mark = e.CreateObject("Blood", under);
            // The size goes on a child, so the mark's own scale stays plain and the splash scales
            // along if the mark is resized.
            Draw(e.CreateObject("Splash", mark->transform()), "Soccer_Fx_Round", 12, {6, 6},
                 Color(0.8f, 0.1f, 0.1f, 1));
            return mark;
        });
    if (!templates.Has(kBallTemplate))
        templates.Register(kBallTemplate, [](engine::Engine& e, engine::Transform* under) {
            return BuildBall(e, under)->gameObject();
        });
}

// Parents the ball first and then sets its world position, so `at` holds wherever the level root
// lies. The z of `at` is dropped to keep the ball in the playing plane.
Projectile* MakeBall(engine::Engine& engine, Vector3 at) {
    // The ball belongs to the level scene and goes with it.
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    Projectile* ball = BuildBall(engine, level ? level->transform() : nullptr);
    ball->transform()->setPosition({at.x, at.y, 0});
    return ball;
}

// Builds the ball without placing it; MakeBall and the ball template both go through here. The
// collider is not entered in the level's CollisionManager, and until that happens the goal does
// not recognise the ball.
Projectile* BuildBall(engine::Engine& engine, engine::Transform* parent) {
    SceneObject* ball = engine.CreateObject("Ball", parent);
    ball->setTag("Projectile");
    ball->transform()->setLocalScale({1, 1, 1});
    // Created once and shared, so a change to this material would affect all balls built here.
    static const std::shared_ptr<engine::PhysicsMaterial2D> bouncy =
        engine::PhysicsMaterial2D::Create(0.5f, 0.45f);
    SoccerPieces::BallBody parts = SoccerPieces::AddBallBody(ball, bouncy);
    auto* projectile = ball->AddComponent<Projectile>();
    projectile->rb = parts.body;
    projectile->collider = parts.circle;
    projectile->visualChanger = parts.look;
    engine::Engine* e = &engine;
    projectile->fxImpactSmall = [e](Vector3 p) { Puff(*e, p, Color(1, 1, 1, 0.6f), 0.35f); };
    projectile->fxImpact = [e](Vector3 p) { Puff(*e, p, Color(1, 1, 0.6f, 0.8f), 0.7f); };
    return projectile;
}

}  // namespace SoccerLevelKit

namespace SoccerLevelKit {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using namespace Pelican::VintorSoccer;

namespace {

// Creates an unscaled child at a local position. Collider sizes set on such a node are therefore
// real lengths, unlike in AddBlock, where a unit box is stretched by the object's scale.
SceneObject* Node(SceneObject* parent, const std::string& name, Vector3 local) {
    SceneObject* o = parent->engine().CreateObject(name, parent->transform());
    o->transform()->setLocalPosition(local);
    return o;
}

// Writes the size into the object's scale, so it would also stretch colliders and children. That
// is why the pieces below put their picture on a child node and keep the physics on the unscaled
// parent.
engine::SpriteRenderer* Paint(SceneObject* o, const std::string& sprite, int order, Vector2 size,
                              Color color) {
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(o->engine()).Get(sprite);
    r->sortingOrder = order;
    r->color = color;
    o->transform()->setLocalScale({size.x, size.y, 1.0f});
    return r;
}

// Shows a single round spot that removes itself after half a second. It hangs under the level and
// not under the object that set it off, so it stays visible when that object is hidden.
void Burst(engine::Engine& engine, Vector3 at, Color color, float size) {
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    SceneObject* fx = engine.CreateObject("FxBurst", level ? level->transform() : nullptr);
    fx->transform()->setPosition(at);
    Paint(fx, "Soccer_Fx_Round", 40, {size, size}, color);
    engine.Destroy(fx, 0.5f);
}

}  // namespace

SceneObject* AddBouncyPad(SingleLobbyManager* level, Vector2 centre, Vector2 size, float turnDegrees) {
    SceneObject* pad = Node(level->gameObject(), "BouncyPad", {centre.x, centre.y, 0});
    pad->transform()->setLocalEulerAngles({0, 0, turnDegrees});
    pad->setTag("Bounce");
    SceneObject* originObj = Node(pad, "Origin", {0, 0, 0});
    auto* origin = Paint(originObj, "Soccer_Block", 2, size, Color(0.95f, 0.35f, 0.65f, 1));
    SceneObject* lookObj = Node(pad, "Visual", {0, 0, 0});
    auto* look = Paint(lookObj, "Soccer_Block", 3, {1, 1}, Color(0.95f, 0.35f, 0.65f, 1));
    // The pad itself is not scaled, so the collider takes the full size directly. The turn is set
    // on the pad and carries the collider and both pictures with it.
    pad->AddComponent<engine::BoxCollider2D>()->setSize(size);
    auto* bouncy = pad->AddComponent<BouncyPlatform>();
    bouncy->origin = origin;
    bouncy->visual = look;
    return pad;
}

// Returns the switch, not the door. The door starts at its locked position and opens upwards:
// doorAt (3, 1) with lift 2 unlocks at (3, 3).
SceneObject* AddSwitchDoor(SingleLobbyManager* level, Vector2 switchAt, Vector2 doorAt, Vector2 doorSize,
                           float lift) {
    SceneObject* doorObj = AddBlock(level, "Door", doorAt, doorSize, "Wood", Color(0.45f, 0.3f, 0.6f, 1));
    // Kinematic, so that gravity and hits do not move the door off the positions set below.
    doorObj->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* door = doorObj->AddComponent<CampaignDoor>();
    door->lockPos = {doorAt.x, doorAt.y, 0};
    door->unlockPos = {doorAt.x, doorAt.y + lift, 0};
    SceneObject* button =
        AddBlock(level, "Switch", switchAt, {0.5f, 0.2f}, "Platform", Color(0.95f, 0.8f, 0.2f, 1));
    // The collision handler has to be on the button itself, since that is the object with the
    // collider.
    auto* handler = button->AddComponent<EventCollideHandler>();
    auto* sw = button->AddComponent<CampaignButton>();
    sw->eventCollideHandler = handler;
    sw->door = door;
    sw->onPos = {switchAt.x, switchAt.y, 0};
    // The off position lies 0.1 lower, half of the button's 0.2 height.
    sw->offPos = {switchAt.x, switchAt.y - 0.1f, 0};
    return button;
}

// The door is an ordinary block with no rigidbody and, unlike the one in AddSwitchDoor, no lock or
// unlock positions. The key holds the link to it, along with an effect for each of the two.
void AddKeyDoor(SingleLobbyManager* level, Vector2 keyAt, Vector2 doorAt, Vector2 doorSize) {
    SceneObject* doorObj = AddBlock(level, "KeyDoor", doorAt, doorSize, "Wood", Color(0.75f, 0.6f, 0.15f, 1));
    auto* door = doorObj->AddComponent<CampaignDoor>();
    SceneObject* keyObj = Node(level->gameObject(), "Key", {keyAt.x, keyAt.y, 0});
    Paint(Node(keyObj, "Look", {0, 0, 0}), "Soccer_Key_Round", 6, {0.4f, 0.4f}, Color(1, 0.85f, 0.1f, 1));
    auto* trigger = keyObj->AddComponent<engine::CircleCollider2D>();
    // A little wider than the drawn key, whose half width is 0.2, and a trigger, so the ball
    // passes through without bouncing.
    trigger->setRadius(0.25f);
    trigger->setIsTrigger(true);
    auto* key = keyObj->AddComponent<CampaignKey>();
    key->campaignDoor = door;
    engine::Engine* e = &level->engine();
    key->fxKeyDisappear = [e](Vector3 at) { Burst(*e, at, Color(1, 0.9f, 0.3f, 1), 0.8f); };
    key->fxDoorDisappear = [e](Vector3 at) { Burst(*e, at, Color(0.9f, 0.7f, 0.2f, 1), 1.4f); };
}

// A one-way jump: the entrance has the trigger and the handler, while the exit is a bare node with
// a picture and reacts to nothing. Use AddPortalPair for travel both ways.
void AddTeleport(SingleLobbyManager* level, Vector2 in, Vector2 out) {
    SceneObject* gate = Node(level->gameObject(), "Teleport", {in.x, in.y, 0});
    Paint(Node(gate, "Look", {0, 0, 0}), "Soccer_Portal_Round", 4, {0.7f, 0.7f},
          Color(0.3f, 0.9f, 0.95f, 0.8f));
    auto* trigger = gate->AddComponent<engine::CircleCollider2D>();
    trigger->setRadius(0.35f);
    trigger->setIsTrigger(true);
    auto* handler = gate->AddComponent<EventTriggerHandler>();
    auto* teleport = gate->AddComponent<Teleportal>();
    teleport->triggerHandler = handler;
    SceneObject* exit = Node(level->gameObject(), "TeleportExit", {out.x, out.y, 0});
    Paint(Node(exit, "Look", {0, 0, 0}), "Soccer_Portal_Round", 4, {0.5f, 0.5f},
          Color(0.95f, 0.6f, 0.2f, 0.8f));
    teleport->output = exit;
}

void AddPortalPair(SingleLobbyManager* level, Vector2 a, Vector2 b) {
    auto make = [level](const char* name, Vector2 at, Color color) {
        SceneObject* end = Node(level->gameObject(), name, {at.x, at.y, 0});
        Paint(Node(end, "Look", {0, 0, 0}), "Soccer_Portal_Round", 4, {0.75f, 0.75f}, color);
        auto* trigger = end->AddComponent<engine::CircleCollider2D>();
        trigger->setRadius(0.35f);
        trigger->setIsTrigger(true);
        return end->AddComponent<PortalController>();
    };
    PortalController* first = make("PortalA", a, Color(0.55f, 0.3f, 0.95f, 0.85f));
    PortalController* second = make("PortalB", b, Color(0.55f, 0.3f, 0.95f, 0.85f));
    // The links are set after both ends exist, because each needs the other's object.
    first->teleportLocation = second->gameObject();
    second->teleportLocation = first->gameObject();
}

// `anchor` is the crate's centre; the balloon floats 1.2 above it and the string sits halfway, at
// 0.6.
void AddBalloon(SingleLobbyManager* level, Vector2 anchor) {
    SceneObject* balloon = Node(level->gameObject(), "Balloon", {anchor.x, anchor.y + 1.2f, 0});
    Paint(Node(balloon, "Look", {0, 0, 0}), "Soccer_Balloon_Round", 5, {0.6f, 0.75f},
          Color(0.95f, 0.3f, 0.4f, 1));
    auto* balloonBody = balloon->AddComponent<engine::Rigidbody2D>();
    // Negative gravity makes the balloon pull upwards on the crate it is joined to.
    balloonBody->setGravityScale(-0.2f);
    balloon->AddComponent<engine::CircleCollider2D>()->setRadius(0.3f);
    SceneObject* crate =
        AddBlock(level, "Crate", anchor, {0.6f, 0.6f}, "Wood", Color(0.65f, 0.45f, 0.25f, 1));
    auto* crateBody = crate->AddComponent<engine::Rigidbody2D>();
    auto* joint = crate->AddComponent<engine::HingeJoint2D>();
    // The joint belongs to the crate and names the balloon as its other end, so the two move as a
    // pair until the joint is released.
    joint->setConnectedBody(balloonBody);
    SceneObject* string = Node(level->gameObject(), "String", {anchor.x, anchor.y + 0.6f, 0});
    Paint(Node(string, "Look", {0, 0, 0}), "Soccer_Block", 4, {0.05f, 0.5f}, Color(1, 1, 1, 1));
    auto* cut = string->AddComponent<engine::BoxCollider2D>();
    // The trigger is much wider than the drawn 0.05 string, which makes it easier to hit. It spans
    // 0.35 to 0.85 above the anchor and so fits between the crate's top at 0.3 and the balloon's
    // lower edge at 0.9.
    cut->setSize({0.3f, 0.5f});
    cut->setIsTrigger(true);
    auto* controller = string->AddComponent<HingeJointController>();
    controller->hj = joint;
    controller->balloonRB = balloonBody;
    (void)crateBody;
}

// The wheel turns at a steady rate and carries an empty anchor on its rim. The gondola belongs to
// the level instead of the wheel, so it does not inherit the turn; FerrisRotation ties it to the
// anchor. Centre (0, 3) and radius 2 start both at (2, 3).
void AddFerrisWheel(SingleLobbyManager* level, Vector2 centre, float radius, float degreesPerSecond) {
    SceneObject* wheel = Node(level->gameObject(), "Wheel", {centre.x, centre.y, 0});
    // The hub picture is a node of its own, because scaling the wheel would also push the anchor
    // out from the rim.
    Paint(Node(wheel, "Hub", {0, 0, 0}), "Soccer_Wheel_Round", 1, {radius * 2, radius * 2},
          Color(1, 1, 1, 0.25f));
    auto* spin = wheel->AddComponent<engine::Rigidbody2D>();
    spin->setBodyType(engine::RigidbodyType2D::Kinematic);
    spin->setAngularVelocity(degreesPerSecond);
    SceneObject* anchor = Node(wheel, "Anchor", {radius, 0, 0});
    SceneObject* gondola = AddBlock(level, "Gondola", {centre.x + radius, centre.y}, {0.9f, 0.15f},
                                    "Platform", Color(0.3f, 0.3f, 0.35f, 1));
    gondola->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* follow = wheel->AddComponent<FerrisRotation>();
    follow->rotatedObject = gondola;
    follow->target = anchor;
}

// The picture and the trigger cover the same area, and balls can enter it because the collider is
// not solid. BoundaryDamage on the zone handles what enters.
void AddKillZone(SingleLobbyManager* level, Vector2 centre, Vector2 size) {
    SceneObject* zone = Node(level->gameObject(), "KillZone", {centre.x, centre.y, 0});
    Paint(Node(zone, "Look", {0, 0, 0}), "Soccer_Block", 1, size, Color(0.9f, 0.3f, 0.1f, 0.6f));
    auto* trigger = zone->AddComponent<engine::BoxCollider2D>();
    trigger->setSize(size);
    trigger->setIsTrigger(true);
    zone->AddComponent<BoundaryDamage>();
}

// `feet` is the ground point, with the centre 0.35 higher, half of the barrel's height. `radius`
// is handed to the explosion controller and does not change the barrel's size or its picture.
SceneObject* AddBarrel(SingleLobbyManager* level, Vector2 feet, float radius) {
    SceneObject* barrel = Node(level->gameObject(), "Barrel", {feet.x, feet.y + 0.35f, 0});
    barrel->setTag("Wood");
    Paint(Node(barrel, "Look", {0, 0, 0}), "Soccer_Block", 4, {0.5f, 0.7f}, Color(0.85f, 0.2f, 0.1f, 1));
    barrel->AddComponent<engine::Rigidbody2D>();
    barrel->AddComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.7f});
    auto* blast = barrel->AddComponent<ExplosionBarrelController>();
    blast->radius = radius;
    engine::Engine* e = &level->engine();
    engine::Ref<SceneObject> self(barrel);
    blast->explosionObject = [e](Vector3 at) { Burst(*e, at, Color(1, 0.55f, 0.1f, 0.9f), 2.2f); };
    blast->explosionPrefab = [e](Vector3 at) { Burst(*e, at, Color(1, 0.85f, 0.3f, 0.9f), 1.2f); };
    // The barrel is hidden, not destroyed. The listener holds a Ref and checks it, so a call that
    // comes after the barrel is gone does nothing.
    blast->onImpact.Add([self] {
        if (self) self->SetActive(false);
    });
    return barrel;
}

// The frame is an empty parent that the plank can be taken out of. The plank hangs still as a
// kinematic body, and a change of its parent is the signal that turns it dynamic.
void AddLoosePlank(SingleLobbyManager* level, Vector2 centre, Vector2 size) {
    SceneObject* frame = Node(level->gameObject(), "PlankFrame", {centre.x, centre.y, 0});
    SceneObject* plank = Node(frame, "Plank", {0, 0, 0});
    plank->setTag("Wood");
    Paint(Node(plank, "Look", {0, 0, 0}), "Soccer_Block", 3, size, Color(0.6f, 0.42f, 0.25f, 1));
    auto* body = plank->AddComponent<engine::Rigidbody2D>();
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    plank->AddComponent<engine::BoxCollider2D>()->setSize(size);
    plank->AddComponent<UnattachOnCollide>();
    plank->AddComponent<WoodCollideSoundController>();
    // Once loose it falls.
    struct Drop : engine::Component {
        // Reacts to any change of parent, so moving the plank under another object from code also
        // makes it drop.
        void OnTransformParentChanged() override {
            if (auto* b = GetComponent<engine::Rigidbody2D>())
                b->setBodyType(engine::RigidbodyType2D::Dynamic);
        }
    };
    // Added after the plank has been placed under its frame, so that first parenting does not set
    // it loose.
    plank->AddComponent<Drop>();
}

// Adds a new component on each call, so call it once per block. Planks from AddLoosePlank already
// carry the wood sound.
void AddBreakSound(SceneObject* block, bool wood) {
    if (wood)
        block->AddComponent<WoodCollideSoundController>();
    else
        block->AddComponent<RockColliderSoundControoler>();
}

}  // namespace SoccerLevelKit
