/*
 * Provides the six levels as functions that build a level under a given parent when called. Each
 * one starts with NewLevel, then adds targets in one of two modes and a sight that glides along
 * waypoints. Destroy mode gives the Crosshair a number of targets and of bullets, while score mode
 * puts ScoreArena zones under one TargetScore that judges the hits. A level lives in two places,
 * with its world objects under the root and its labels under the HUD, and LevelRoot ties the two
 * together.
 */
#include <string>

#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/taptoshoot/Crosshair.h"
#include "minigames/board_arcade/taptoshoot/GunSkin.h"
#include "minigames/board_arcade/taptoshoot/LevelRoot.h"
#include "minigames/board_arcade/taptoshoot/MovementGO.h"
#include "minigames/board_arcade/taptoshoot/PistolShooting.h"
#include "minigames/board_arcade/taptoshoot/ScopeShooting.h"
#include "minigames/board_arcade/taptoshoot/ScoreArena.h"
#include "minigames/board_arcade/taptoshoot/TapToShootSceneBuilder.h"
#include "minigames/board_arcade/taptoshoot/TargetScore.h"

namespace TapToShoot::SamoLD {

namespace {

using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;

SceneObject* Sprite(engine::Engine& e, engine::Transform* parent, const std::string& name,
                    const std::string& sprite, Vector3 at, int order = 1) {
    SceneObject* o = e.CreateObject(name, parent);
    o->transform()->setLocalPosition(at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(e).Get(sprite);
    // Higher orders draw on top: the shelf uses 0, targets 1, the gun 3, bullet holes 4 and the
    // sight 5, so the sight stays visible over everything it passes.
    r->sortingOrder = order;
    return o;
}

// A shootable object: a sprite with a box collider of its size.
SceneObject* Target(engine::Engine& e, engine::Transform* parent, const std::string& name,
                    const std::string& sprite, Vector3 at) {
    SceneObject* o = Sprite(e, parent, name, sprite, at);
    auto spriteRef = engine::SpriteLibrary::Of(e).Get(sprite);
    // The collider takes the sprite's world size, so the hit area matches the picture; a sprite
    // that is not found gives a box of 1 by 1.
    o->AddComponent<engine::BoxCollider2D>()->setSize(spriteRef ? spriteRef->worldSize()
                                                                : engine::Vector2{1, 1});
    return o;
}

struct Level {
    SceneObject* root = nullptr;
    LevelRoot* parts = nullptr;
    SceneObject* hud = nullptr;
};

Level NewLevel(engine::Engine& e, engine::Transform* parent, SceneObject* hud, const std::string& name) {
    Level level;
    level.root = e.CreateObject(name, parent);
    level.parts = level.root->AddComponent<LevelRoot>();
    level.hud = UiFactory::AddPanel(hud, name);
    // The panel hangs under the HUD and not under the level root, so destroying the root alone
    // would leave the labels on screen. Listing it here lets LevelRoot remove it.
    level.parts->screenParts.emplace_back(level.hud);
    SceneObject* gun = Sprite(e, level.root->transform(), "Gun", "Gun_0", {0, -6, 0}, 3);
    // The order must match the menu's buttons, since gunSkinCurrent indexes both lists. Gun_0 is
    // only the starting sprite, and GunSkin::Start replaces it with the chosen one.
    gun->AddComponent<GunSkin>()->skin = {"Gun_0", "Gun_1", "Gun_2", "Gun_3"};
    return level;
}

// A sight gliding along waypoints; the bullets label shows while bullets are limited.
Crosshair* Sight(engine::Engine& e, Level& level, std::vector<Vector3> path, float speed, bool pistol,
                 int bullets) {
    // The path needs at least one point for this start position and two before MovementGO moves at
    // all. The point is used here as a local position but by MovementGO as a world one, so the two
    // agree while the level root sits at the origin.
    SceneObject* sight = Sprite(e, level.root->transform(), "Crosshair", "Crosshair_Round", path.front(), 5);
    auto* mover = sight->AddComponent<MovementGO>();
    // The path is moved away here, so its first point has to be read before this line.
    mover->listPos = std::move(path);
    mover->moveSpeed = speed;
    if (pistol)
        sight->AddComponent<PistolShooting>();
    else
        sight->AddComponent<ScopeShooting>();
    auto* cross = sight->AddComponent<Crosshair>();
    cross->parentGO = mover;
    // A count of 0 means unlimited shots: the flag stays false and no bullets label is built.
    cross->isBullet = bullets > 0;
    cross->currentBullet = bullets;
    // The callback keeps a reference to the engine, which must outlive the sight.
    cross->bulletHole = [&e](engine::Transform* p) {
        return Sprite(e, p, "BulletHole", "BulletHole_Dot", {}, 4);
    };
    cross->isTargetHitSound = true;
    cross->soundEffect = static_cast<int>(MiniGame::HorseRacing::SoundEffect::Contact);
    if (bullets > 0) {
        UiFactory::AddLabel(level.hud, "BulletsTitle", UiPlacement::At({0.0f, 0.0f}, {40, 300}, {260, 60}),
                            "BULLETS", 40);
        cross->currentBulletText = UiFactory::AddLabel(
            level.hud, "Bullets", UiPlacement::At({0.0f, 0.0f}, {40, 200}, {260, 100}), "0", 80);
    }
    return cross;
}

// Destroy mode: every target shot away within the bullets.
Crosshair* DestroyMode(engine::Engine& e, Level& level, const std::vector<Vector3>& targets,
                       const std::string& sprite, std::vector<Vector3> path, float speed, bool pistol,
                       int bullets) {
    for (size_t i = 0; i < targets.size(); ++i)
        Target(e, level.root->transform(), "Target_" + std::to_string(i), sprite, targets[i]);
    Crosshair* cross = Sight(e, level, std::move(path), speed, pistol, bullets);
    cross->isDestroyTarget = true;
    // These targets carry no score component, so the count given to the Crosshair is the level's
    // goal and must equal the number built above.
    cross->currentTargetObj = static_cast<int>(targets.size());
    cross->isInstanceBulletHole = false;
    return cross;
}

struct Zone {
    Vector3 at;
    const char* sprite;
    int score;
};

// Score mode: zones of one target, a score to reach and one label per scoring shot.
TargetScore* ScoreMode(engine::Engine& e, Level& level, Vector3 at, const std::vector<Zone>& zones,
                       int scoreTarget, int labels, bool checkLose) {
    SceneObject* target = e.CreateObject("TargetScore", level.root->transform());
    // Zone positions are relative to this object, so moving it carries the whole board along, as
    // the sliding level does.
    target->transform()->setLocalPosition(at);
    auto* score = target->AddComponent<TargetScore>();
    score->scoreTarget = scoreTarget;
    for (size_t i = 0; i < zones.size(); ++i) {
        SceneObject* zone =
            Target(e, target->transform(), "Zone_" + std::to_string(i), zones[i].sprite, zones[i].at);
        auto* arena = zone->AddComponent<ScoreArena>();
        arena->score = zones[i].score;
        // Each zone watches the edge for itself, so on a board moving left the leftmost zone is
        // the first to report the loss.
        arena->isCheckLose = checkLose;
        score->listTargetObj.emplace_back(zone);
    }
    UiFactory::AddLabel(level.hud, "TargetTitle", UiPlacement::At({1.0f, 0.0f}, {-40, 300}, {260, 60}),
                        "TARGET", 40);
    score->textScoreTarget = UiFactory::AddLabel(
        level.hud, "TargetScore", UiPlacement::At({1.0f, 0.0f}, {-40, 200}, {260, 100}), "0", 80);
    for (int i = 0; i < labels; ++i) {
        // Three boxes land at x -150, 0 and 150, centred on the screen. The start is fixed, so a
        // fourth would go to 300 and the row would no longer be centred.
        float x = -150.0f + 150.0f * static_cast<float>(i);
        engine::SceneObject* box = UiFactory::AddImage(level.hud, "ScoreBox_" + std::to_string(i),
                                                       UiPlacement::At({0.5f, 0.0f}, {x, 100}, {120, 100}),
                                                       engine::Color(0, 0, 0, 0.35f))
                                       ->gameObject();
        score->textListScore.emplace_back(UiFactory::AddLabel(box, "Score", UiPlacement::Stretch(), "-", 60));
    }
    return score;
}

}  // namespace

// A part that is already gone gives null and is skipped, so the HUD may be torn down before the
// level.
void LevelRoot::OnDestroy() {
    for (auto& part : screenParts)
        if (engine::SceneObject* p = part.get()) p->engine().Destroy(p);
    screenParts.clear();
}

std::vector<GameManager::LevelTemplate> TapToShootSceneBuilder::Templates(engine::Engine& engine,
                                                                          SceneObject* hud) {
    engine::Engine* e = &engine;
    engine::Ref<SceneObject> hudRef(hud);
    // The templates run after this function has returned, so they capture this helper by value,
    // and the helper itself holds a copied engine pointer and a Ref to the HUD.
    auto level = [e, hudRef](engine::Transform* parent, const char* name) {
        return NewLevel(*e, parent, hudRef.get(), name);
    };
    std::vector<GameManager::LevelTemplate> list;
    // Three bottles on a shelf, a pistol sight gliding along it.
    list.push_back([e, level](engine::Transform* p) {
        Level l = level(p, "Level_Bottles");
        Sprite(*e, l.root->transform(), "Shelf", "Shelf", {0, 0.9f, 0}, 0);
        // Five bullets for three bottles leave room for two misses. The sight's path runs at the
        // bottles' height of 1.5 and reaches one unit past the outer ones.
        DestroyMode(*e, l, {{-2.5f, 1.5f, 0}, {0, 1.5f, 0}, {2.5f, 1.5f, 0}}, "Bottle",
                    {{-3.5f, 1.5f, 0}, {3.5f, 1.5f, 0}}, 3.0f, true, 5);
        return l.root;
    });
    // A striped board: 5, 10, 5 from the top; 20 to reach in three shots.
    list.push_back([e, level](engine::Transform* p) {
        Level l = level(p, "Level_Stripes");
        // The zones add up to exactly 20 and each scores once, so all three stripes must be hit.
        ScoreMode(
            *e, l, {0, 2, 0},
            {{{0, 1.2f, 0}, "Stripe_5", 5}, {{0, 0, 0}, "Stripe_10", 10}, {{0, -1.2f, 0}, "Stripe_5", 5}}, 20,
            3, false);
        // The stripes' centres lie at heights 0.8, 2 and 3.2, and the sight sweeps from 0.2 to
        // 3.8, so it crosses all of them.
        Sight(*e, l, {{0, 0.2f, 0}, {0, 3.8f, 0}}, 2.5f, false, 0)->isDestroyTarget = false;
        return l.root;
    });
    // Four cans at two heights, the sight zigzagging through them.
    list.push_back([e, level](engine::Transform* p) {
        Level l = level(p, "Level_Cans");
        std::vector<Vector3> cans{{-3, 3, 0}, {-1, 0.5f, 0}, {1, 3, 0}, {3, 0.5f, 0}};
        // The cans' positions also serve as the waypoints, so the sight passes over the centre of
        // each one.
        DestroyMode(*e, l, cans, "Can", cans, 3.5f, true, 6);
        return l.root;
    });
    // Three balloons that count the target down.
    list.push_back([e, level](engine::Transform* p) {
        Level l = level(p, "Level_Balloons");
        // A zone score of 0 makes TargetScore count down: three hits take the target from 3 to 0,
        // which the total of 0 then meets. The third hit also fills the last label, but the win is
        // tested first.
        ScoreMode(*e, l, {0, 2, 0},
                  {{{-2.5f, 0, 0}, "Balloon_Round", 0},
                   {{0, 0.6f, 0}, "Balloon_Round", 0},
                   {{2.5f, 0, 0}, "Balloon_Round", 0}},
                  3, 3, false);
        Crosshair* c =
            Sight(*e, l, {{-3.5f, 2, 0}, {-1, 2.6f, 0}, {1, 2.6f, 0}, {3.5f, 2, 0}}, 3.0f, true, 0);
        c->isDestroyTarget = false;
        c->isResetPos = true;
        return l.root;
    });
    // A board sliding off to the left: 20 before it leaves the screen.
    list.push_back([e, level](engine::Transform* p) {
        Level l = level(p, "Level_Slider");
        TargetScore* t = ScoreMode(
            *e, l, {4, 2, 0},
            {{{-0.9f, 0, 0}, "Block_5", 5}, {{0, 0, 0}, "Block_10", 10}, {{0.9f, 0, 0}, "Block_5", 5}}, 20, 3,
            true);
        auto* slide = t->gameObject()->AddComponent<MovementGO>();
        // The path ends at -10 so that the board really passes the edge at -7. The left zone sits
        // 0.9 left of the centre and crosses when the centre is at -6.1, which is 10.1 units from
        // the start, or about 12.6 seconds at speed 0.8.
        slide->listPos = {{4, 2, 0}, {-10, 2, 0}};
        slide->moveSpeed = 0.8f;
        slide->recoilAmount = 0.0f;
        // The sight stays at x 0 and only moves up and down, so the player has to wait for the
        // board, whose centre arrives after 4 / 0.8 = 5 seconds.
        Sight(*e, l, {{0, 0.5f, 0}, {0, 3.5f, 0}}, 3.0f, false, 0)->isDestroyTarget = false;
        return l.root;
    });
    // Five balloons, a fast pistol sight, seven bullets.
    list.push_back([e, level](engine::Transform* p) {
        Level l = level(p, "Level_Party");
        std::vector<Vector3> balloons{{-3, 1, 0}, {-1.5f, 3, 0}, {0, 1, 0}, {1.5f, 3, 0}, {3, 1, 0}};
        // Seven bullets for five balloons again allow two misses, but at speed 4 this sight is the
        // fastest of the six levels.
        DestroyMode(*e, l, balloons, "Balloon_Round", balloons, 4.0f, true, 7);
        return l.root;
    });
    // The order of the list is the order in which the levels were added above, from the bottles to
    // the party.
    return list;
}

}  // namespace TapToShoot::SamoLD
