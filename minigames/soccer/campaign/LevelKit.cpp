#include "minigames/soccer/campaign/LevelKit.h"

#include <memory>
#include <string>

#include "core/ui/DataTextureSkin.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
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
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"

namespace SoccerLevelKit {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using namespace Pelican::VintorSoccer;

namespace {

engine::SpriteRenderer* Draw(SceneObject* o, const std::string& sprite, int order, Vector2 size = {0, 0},
                             Color color = Color::white()) {
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(o->engine()).Get(sprite);
    r->sortingOrder = order;
    r->color = color;
    // Placeholder sprites are one unit square; the object's scale gives the size.
    if (size.x > 0.0f) o->transform()->setLocalScale({size.x, size.y, 1.0f});
    return r;
}

SceneObject* Child(SceneObject* parent, const std::string& name, Vector3 local) {
    SceneObject* o = parent->engine().CreateObject(name, parent->transform());
    o->transform()->setLocalPosition(local);
    return o;
}

// A short-lived burst of a few round bits where something happened.
void Puff(engine::Engine& engine, Vector3 at, Color color, float size) {
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    SceneObject* fx = engine.CreateObject("FxPuff", level ? level->transform() : nullptr);
    fx->transform()->setPosition(at);
    Draw(fx, "Soccer_Fx_Round", 40, {size, size}, color);
    engine.Destroy(fx, 0.4f);
}

}  // namespace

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
    float w = halfHeight * 2.0f * 0.5625f + 1.0f;
    SceneObject* sky = Child(bg, "Sky", {0, halfHeight * 0.35f, 0});
    background->skyRenderers.emplace_back(Draw(sky, "Soccer_Sky_0", -20, {w, halfHeight * 1.3f}));
    SceneObject* pitch = Child(bg, "Platform", {0, -halfHeight * 0.75f, 0});
    background->platformRenderer = Draw(pitch, "Soccer_Platform_0", -19, {w, halfHeight * 0.6f});
    level->defaultBackground = background;
    return level;
}

SceneObject* AddBlock(SingleLobbyManager* level, const std::string& name, Vector2 centre, Vector2 size,
                      const std::string& tag, Color color, float turnDegrees) {
    SceneObject* block = Child(level->gameObject(), name, {centre.x, centre.y, 0});
    block->transform()->setLocalEulerAngles({0, 0, turnDegrees});
    block->setTag(tag);
    Draw(block, "Soccer_Block", 2, size, color);
    block->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});  // the object's scale makes it `size`
    return block;
}

SceneObject* AddGround(SingleLobbyManager* level, float top, float left, float right) {
    float h = 3.0f;
    return AddBlock(level, "Ground", {(left + right) * 0.5f, top - h * 0.5f}, {right - left, h}, "Platform",
                    Color(0.3f, 0.62f, 0.3f, 1));
}

Player* AddKicker(SingleLobbyManager* level, Vector2 feet) {
    engine::Engine& engine = level->engine();
    SceneObject* root = Child(level->gameObject(), "Kicker", {feet.x, feet.y + 0.6f, 0});
    root->setTag("Player");
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->setFreezeRotation(true);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->setSize({0.5f, 1.2f});

    auto* player = root->AddComponent<Player>();
    auto* baller = root->AddComponent<Baller>();
    auto* anim = root->AddComponent<BallerAnimation>();
    auto* aim = root->AddComponent<AimingDisplayer>();
    auto* skin = root->AddComponent<Baller_SkinChanger>();
    anim->player = player;
    player->baller = baller;
    player->ballerAnimation = anim;
    player->aimingDisplayer = aim;
    baller->skinChanger = skin;

    // The look: body, head, hair and glasses parts that turn with the facing.
    SceneObject* look = Child(root, "Visual", {0, 0, 0});
    SceneObject* torso = Child(look, "Body", {0, -0.1f, 0});
    skin->parts["char"].sprite = Draw(torso, "char/char", 5, {0.5f, 0.9f});
    SceneObject* head = Child(look, "Head", {0, 0.5f, 0});
    Draw(head, "Soccer_Head_Round", 6, {0.42f, 0.42f});
    SceneObject* hair = Child(look, "Hair", {0, 0.68f, 0});
    skin->parts["hair"].sprite = Draw(hair, "hair/hair_0", 7, {0.46f, 0.2f});
    SceneObject* glasses = Child(look, "Glasses", {0.06f, 0.52f, 0});
    skin->parts["glasses"].sprite = Draw(glasses, "glasses/glasses_0", 8, {0.34f, 0.1f});
    baller->arrFlipObject.emplace_back(look);

    SceneObject* flagObj = Child(root, "Flag", {-0.1f, 1.05f, 0});
    auto* flag = flagObj->AddComponent<PlayerFlag>();
    flag->flagRenderer = Draw(flagObj, "icon_flag_0", 9, {0.45f, 0.3f});
    player->playerFlag = flag;
    baller->playerFlag = flag;

    SceneObject* kick = Child(root, "KickPoint", {0.55f, -0.35f, 0});
    baller->startPos = kick;
    SceneObject* ready = Child(root, "ReadyBall", {0.45f, -0.38f, 0});
    baller->defaultBall = Draw(ready, "ball_0", 6, {0.44f, 0.44f});
    SceneObject* lines = Child(root, "Trajectory", {0, 0, 0});
    player->lineRenderer = lines;
    // The sixth child, where a hit leaves its mark.
    Child(root, "HitPoint", {0, 0.2f, 0});

    engine::Engine* e = &engine;
    player->sprite = [e](engine::Transform* parent) {
        SceneObject* dot = e->CreateObject("TrajectoryDot", parent);
        Draw(dot, "Soccer_Dot", 30, {1.4f, 1.4f}, Color(1, 1, 1, 0.9f));
        return dot;
    };
    player->bloodPrefab = [e](engine::Transform* at) {
        SceneObject* mark = e->CreateObject("Blood", at);
        mark->transform()->setLocalScale({0.1f, 0.1f, 0});
        Draw(e->CreateObject("Splash", mark->transform()), "Soccer_Fx_Round", 12, {6, 6},
             Color(0.8f, 0.1f, 0.1f, 1));
    };
    baller->fxKickImpact = [e](Vector3 at) { Puff(*e, at, Color(1, 1, 1, 0.7f), 0.5f); };
    baller->ballPrefab = [e, box](Vector3 at) {
        Projectile* ball = MakeBall(*e, at);
        if (ball && ball->Collider()) engine::Physics2D::Get().IgnoreCollision(ball->Collider(), box);
        return ball;
    };

    aim->fxScan = Child(root, "AimCircle", {0, 0, 0});
    Draw(aim->fxScan.get(), "Soccer_AimCircle", 31, {1.2f, 1.2f}, Color(1, 1, 1, 0.35f));
    aim->dotPrefab = [e](engine::Transform* parent) {
        SceneObject* dot = e->CreateObject("AimDot", parent);
        Draw(dot, "Soccer_Dot", 32, {0.12f, 0.12f}, Color(1, 0.9f, 0.3f, 1));
        return dot;
    };
    aim->arrowPrefab = [e](engine::Transform* parent) {
        SceneObject* arrow = e->CreateObject("AimArrow", parent);
        Draw(arrow, "Soccer_Arrow", 33, {0.4f, 0.3f}, Color(1, 0.9f, 0.3f, 1));
        return arrow;
    };
    SceneObject* label = Child(root, "AimInfo", {0, 1.5f, 0});
    auto* text = label->AddComponent<engine::TextMeshWorld>();
    text->fontSize = 30.0f;
    text->sortingOrder = 34;
    aim->txtInfo = text;
    label->SetActive(false);

    level->player = player;
    return player;
}

Goal* AddGoal(SingleLobbyManager* level, Vector2 mouth, bool facingLeft, float height, float depth) {
    float side = facingLeft ? 1.0f : -1.0f;
    SceneObject* root = Child(level->gameObject(), "Goal", {mouth.x, mouth.y, 0});
    Color frame(0.95f, 0.95f, 0.95f, 1);
    // Crossbar over the mouth and the net's back, both "Goal".
    SceneObject* bar = Child(root, "Crossbar", {side * depth * 0.5f, height, 0});
    bar->setTag("Goal");
    Draw(bar, "Soccer_Block", 3, {depth + 0.12f, 0.12f}, frame);
    bar->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
    SceneObject* back = Child(root, "BackNet", {side * depth, height * 0.5f, 0});
    back->setTag("Goal");
    Draw(back, "Soccer_Block", 3, {0.12f, height}, frame);
    back->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
    SceneObject* net = Child(root, "Net", {side * depth * 0.5f, height * 0.5f, 0});
    Draw(net, "Soccer_Net", 1, {depth, height}, Color(1, 1, 1, 0.25f));

    // The zone along the goal line: a ball scores when it has crossed it.
    SceneObject* zone = Child(root, "GoalZone", {side * 0.2f, height * 0.5f - 0.05f, 0});
    auto* trigger = zone->AddComponent<engine::BoxCollider2D>();
    trigger->setSize({0.3f, height - 0.1f});
    trigger->setIsTrigger(true);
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

Enemy* AddEnemy(SingleLobbyManager* level, Vector2 feet, bool removable) {
    engine::Engine& engine = level->engine();
    SceneObject* root = Child(level->gameObject(), "Enemy", {feet.x, feet.y + 0.55f, 0});
    root->setTag("Enemy");
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->setMass(2.0f);
    root->AddComponent<engine::BoxCollider2D>()->setSize({0.5f, 1.1f});
    auto* enemy = root->AddComponent<Enemy>();
    auto* mob = root->AddComponent<MobAnimator>();
    SceneObject* alive = Child(root, "Alive", {0, 0, 0});
    Draw(alive, "Soccer_Enemy", 5, {0.5f, 1.1f}, Color(0.85f, 0.2f, 0.2f, 1));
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
        marker->removeEnemy = enemy;
        engine::Engine* e = &engine;
        marker->fxDisappear = [e](Vector3 at) { Puff(*e, at, Color(1, 0.3f, 0.3f, 1), 1.0f); };
        enemy->arrRemovable.emplace_back(marker);
        level->listEnemiesInLevel.emplace_back(enemy);
    }
    level->enemies.emplace_back(enemy);
    return enemy;
}

CampaignRemovableObject* AddRemovable(SingleLobbyManager* level, const std::string& name, Vector2 centre,
                                      Vector2 size) {
    SceneObject* block = AddBlock(level, name, centre, size, "Wood", Color(0.62f, 0.42f, 0.22f, 1));
    SceneObject* mark = Child(level->gameObject(), name + "_Highlight", {centre.x, centre.y, 0});
    auto* highlight = Draw(mark, "Soccer_Block", 4, size, Color(0, 0, 0, 0.5f));
    mark->SetActive(false);
    auto* removable = mark->AddComponent<CampaignRemovableObject>();
    removable->removeSprite = block->GetComponent<engine::SpriteRenderer>();
    removable->activeObject = highlight;
    engine::Engine* e = &level->engine();
    removable->fxDiasppear = [e](Vector3 at) { Puff(*e, at, Color(1, 0.6f, 0.2f, 1), 1.4f); };
    level->listRemovableObject.emplace_back(removable);
    return removable;
}

Projectile* MakeBall(engine::Engine& engine, Vector3 at) {
    // The ball belongs to the level scene and goes with it.
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    SceneObject* ball = engine.CreateObject("Ball", level ? level->transform() : nullptr);
    ball->setTag("Projectile");
    ball->transform()->setPosition({at.x, at.y, 0});
    ball->transform()->setLocalScale({1, 1, 1});
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->setUseAutoMass(false);
    body->setMass(1.0f);
    body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    body->setAngularDrag(0.6f);
    auto* circle = ball->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(0.22f);
    static const std::shared_ptr<engine::PhysicsMaterial2D> bouncy =
        engine::PhysicsMaterial2D::Create(0.5f, 0.45f);
    circle->setSharedMaterial(bouncy);
    auto* look = ball->AddComponent<Baller_BallVisual>();
    look->isUi = false;
    look->ballVisual = Draw(Child(ball, "Look", {0, 0, 0}), "ball_0", 20, {0.44f, 0.44f});
    auto* projectile = ball->AddComponent<Projectile>();
    projectile->rb = body;
    projectile->collider = circle;
    projectile->visualChanger = look;
    engine::Engine* e = &engine;
    projectile->fxImpactSmall = [e](Vector3 p) { Puff(*e, p, Color(1, 1, 1, 0.6f), 0.35f); };
    projectile->fxImpact = [e](Vector3 p) { Puff(*e, p, Color(1, 1, 0.6f, 0.8f), 0.7f); };
    return projectile;
}

}  // namespace SoccerLevelKit
