/*
 * Turns compact tables of pieces into scene objects. RegisterMaps wraps each table entry in a
 * builder function and files it under a template path; when a builder runs, MakeMap creates the
 * root with its LevelMap, and Build walks the pieces from first to last, adding objects and
 * colliders and recording most of them in the LevelMap's lists. Piece order matters for bridges,
 * which are tied to the ground listed before them. Sprites and effects are referred to by name, so
 * the names used while building must match the ones RegisterMaps sets up.
 */
#include <string>
#include <vector>

#include "core/kits/SceneKit.h"
#include "core/kits/SimplePool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/DieCheckBox.h"
#include "minigames/scream_chicken/platformer/FridgeCamelo.h"
#include "minigames/scream_chicken/platformer/LevelMap.h"
#include "minigames/scream_chicken/platformer/MapHazards.h"
#include "minigames/scream_chicken/platformer/MapItems.h"
#include "minigames/scream_chicken/platformer/MapPlatforms.h"
#include "minigames/scream_chicken/platformer/PiranhaMovement.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PopPopPlatform.h"
#include "minigames/scream_chicken/platformer/SC_Airship.h"
#include "minigames/scream_chicken/platformer/SC_AirshipPort.h"
#include "minigames/scream_chicken/platformer/ScreamChickenContent.h"
#include "minigames/scream_chicken/platformer/VerticalPlatform.h"

namespace Quillo::Minigame::HoriEndless::ScreamChickenContent {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Everything solid built here, from ground to camel, gets this layer together with the tag Ground,
// while triggers get neither. A new solid piece needs both to be treated like the others.
constexpr int kGroundLayer = 8;

// One piece of a map, by kind: G ground (x to x+w at top y), B trap bridge of w one-unit planks, M moving
// platform of width w travelling by (dx, dy), V lift of width w travelling by (0, dy), O pop-pop platform of
// width w, R piranha leaping from (x, y), C camel pacing dx on the ground at y, A airship boarding at (x, y)
// with its port dx further, D hidden platform, S spikes, E enemy patrolling dx, J jelly, P pumpkin, U bubble,
// L life buoy, H helicap, F goal.
struct Piece {
    char kind;
    // Pieces are filled by position, so a kind that needs dx but no width still passes 0 for w:
    // {'E', 12, 0, 0, 3} is an enemy at 12 that patrols 3 units. Values left off the end stay 0.
    float x, y, w = 0, dx = 0, dy = 0;
};

struct MapSpec {
    std::vector<Piece> pieces;
};

// The long map of both modes: a piranha in the first gap, a pop-pop platform, a camel, an airship over the
// sea and a lift up to the goal.
MapSpec LongMap() {
    // The numbers have to fit each other. The first ground ends at -3 + 8 = 5 and the next starts
    // at 7, with the piranha at 6 between them. The airship boards at 25.5 and its port stands at
    // 39.5, on the ground from 37 to 43. The lift spans 44 to 47 and rises by 1.5, the height of
    // the last ground.
    return {{{'G', -3, 0, 8},
             {'R', 6, -8.5f},
             {'G', 7, 0, 4},
             {'O', 11, 0, 5},
             {'G', 17, 0, 5},
             {'C', 18, 0, 0, 2},
             {'G', 24, 0, 3},
             {'A', 25.5f, 0, 0, 14},
             {'G', 37, 0, 6},
             {'V', 44, 0, 3, 0, 1.5f},
             {'G', 48, 1.5f, 6},
             {'F', 52, 1.5f}}};
}

// The maps of each mode. The first ones are short; later ones bring every behaviour.
const std::vector<MapSpec>& Specs(SC_TypeLevel mode) {
    // A map's place in this list becomes the number in its template path, so inserting one in the
    // middle renumbers those after it. Each map starts with ground at x = -3 and y = 0, which the
    // fixed spawn point in MakeMap relies on.
    static const std::vector<MapSpec> tap = {
        {{{'G', -3, 0, 11}, {'G', 10, 0, 12}, {'F', 20, 0}}},
        {{{'G', -3, 0, 9}, {'S', 7.5f, 0}, {'G', 9, 0, 4}, {'G', 15, 1, 8}, {'U', 17, 2}, {'F', 21.5f, 1}}},
        {{{'G', -3, 0, 9},
          {'B', 6, 0, 4},
          {'G', 10, 0, 6},
          {'E', 12, 0, 0, 3},
          {'G', 18, 0.5f, 8},
          {'F', 24.5f, 0.5f}}},
        {{{'G', -3, 0, 8},
          {'J', 6, 0.2f},
          {'G', 9, 2, 5},
          {'M', 16, 2, 3, 6},
          {'G', 27, 2, 7},
          {'F', 32, 2}}},
        {{{'G', -3, 0, 8},
          {'L', 3, 1},
          {'G', 8, -1, 3},
          {'D', 13, 0, 4},
          {'G', 19, 0, 6},
          {'P', 21, 1},
          {'F', 23.5f, 0}}},
        {{{'G', -3, 0, 7},
          {'H', 2, 1},
          {'G', 7, 1.5f, 4},
          {'S', 12.5f, 0},
          {'G', 12, 0, 3},
          {'G', 17, 2.5f, 8},
          {'E', 19, 2.5f, 0, 3},
          {'F', 23.5f, 2.5f}}},
        {{{'G', -3, 0, 8},
          {'B', 5, 0, 3},
          {'G', 8, 0, 3},
          {'B', 11, 0, 3},
          {'G', 14, 0.5f, 5},
          {'J', 17, 0.7f},
          {'G', 21, 2, 7},
          {'F', 26, 2}}},
        {{{'G', -3, 0, 8},
          {'U', 4, 1},
          {'E', 2, 0, 0, 3},
          {'M', 8, 0, 3, 5},
          {'G', 18, 0, 4},
          {'S', 20.5f, 0},
          {'G', 21, 0, 7},
          {'P', 25, 1},
          {'F', 26.5f, 0}}},
        LongMap(),
    };
    // The gaps differ from the tap maps: the first one here is 1.5 units, from 9 to 10.5, where
    // the first tap map leaves 2, from 8 to 10.
    static const std::vector<MapSpec> voice = {
        {{{'G', -3, 0, 12}, {'G', 10.5f, 0, 12}, {'F', 20, 0}}},
        {{{'G', -3, 0, 10}, {'G', 9, 1, 6}, {'U', 11, 2}, {'G', 17, 1, 8}, {'F', 23, 1}}},
        {{{'G', -3, 0, 9}, {'B', 6, 0, 4}, {'G', 10, 0, 8}, {'F', 16, 0}}},
        {{{'G', -3, 0, 9}, {'E', 2, 0, 0, 3}, {'J', 6, 0.2f}, {'G', 9, 2, 6}, {'G', 17, 2, 8}, {'F', 23, 2}}},
        {{{'G', -3, 0, 8}, {'L', 3, 1}, {'M', 7, 0, 3, 5}, {'G', 17, 0, 7}, {'F', 22, 0}}},
        {{{'G', -3, 0, 8},
          {'D', 7, 0, 4},
          {'G', 13, 0.5f, 7},
          {'S', 16, 0.5f},
          {'H', 14, 1.5f},
          {'G', 20, 1, 6},
          {'F', 24, 1}}},
        {{{'G', -3, 0, 9},
          {'P', 3, 1},
          {'G', 8, 0, 4},
          {'B', 12, 0, 3},
          {'G', 15, 0, 8},
          {'E', 17, 0, 0, 3},
          {'F', 21, 0}}},
        {{{'G', -3, 0, 8},
          {'J', 5, 0.2f},
          {'G', 8, 2, 5},
          {'S', 11, 2},
          {'G', 15, 1.5f, 4},
          {'M', 21, 1.5f, 3, 5},
          {'G', 30, 1.5f, 6},
          {'F', 34, 1.5f}}},
        LongMap(),
    };
    // A mode other than TAP gets the voice maps. The lists are static, so the reference stays
    // valid.
    return mode == SC_TypeLevel::TAP ? tap : voice;
}

engine::SpriteRenderer* Draw(SceneObject* obj, const std::string& sprite, int order,
                             engine::Vector2 size = {0, 0}) {
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    r->sortingOrder = order;
    // Without a size the sprite keeps the size it was registered with. With one it is drawn sliced
    // to that size, which is how a one-unit ground sprite covers a ground of any width.
    if (size.x > 0) {
        r->drawMode = engine::SpriteDrawMode::Sliced;
        r->setSize(size);
    }
    return r;
}

SceneObject* Child(SceneObject* parent, const std::string& name, Vector3 at) {
    SceneObject* o = parent->CreateChild(name);
    // The position is relative to the parent, so pieces placed under the map root use map
    // coordinates and their parts use offsets from the piece's centre.
    o->transform()->setLocalPosition(at);
    return o;
}

engine::BoxCollider2D* Box(SceneObject* obj, engine::Vector2 size, bool trigger) {
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return box;
}

// A Halloween pumpkin's body: the whole shell on its drawing, and four quarters behind it that burst out
// when it breaks.
void AddPumpkinPieces(SceneObject* item, SceneObject* shell, Pumpkin& pumpkin) {
    auto body = [](SceneObject* o) {
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->setBodyType(engine::RigidbodyType2D::Kinematic);
        return rb;
    };
    // The collider and body lists run in parallel: index 0 is the shell and 1 to 4 are the
    // quarters. Each addition to one needs its partner in the other.
    pumpkin.arrCollider2D.emplace_back(Box(shell, {0.8f, 0.8f}, true));
    pumpkin.arrRb.emplace_back(body(shell));
    // Quarter sprites are 0.4 wide and sit 0.2 off centre, so together they cover the 0.8 shell
    // exactly. Their boxes are 0.35 wide, which leaves 0.05 between neighbours so that they do not
    // start in contact.
    const Vector3 quarters[] = {{-0.2f, 0.2f, 0}, {0.2f, 0.2f, 0}, {-0.2f, -0.2f, 0}, {0.2f, -0.2f, 0}};
    for (int i = 0; i < 4; ++i) {
        SceneObject* piece = Child(item, "Piece" + std::to_string(i), quarters[i]);
        // Order 1 keeps the quarters behind the shell, which the caller draws at order 2.
        Draw(piece, "SC_PumpkinPiece", 1);
        pumpkin.arrCollider2D.emplace_back(Box(piece, {0.35f, 0.35f}, true));
        pumpkin.arrRb.emplace_back(body(piece));
    }
}

// The box and the TriggerEvent go on the same new object, so the returned event belongs to this
// zone and not to a collider of the parent.
TriggerEvent* Zone(SceneObject* parent, const std::string& name, Vector3 at, engine::Vector2 size) {
    SceneObject* z = Child(parent, name, at);
    Box(z, size, true);
    return z->AddComponent<TriggerEvent>();
}

// The limits are inclusive: 7 and up is big, 4 up to just under 7 is medium and less is small. A
// ground 5 wide is PLATMED and one 3 wide is PLATSMALL.
TypePlatform SizeOf(float w) {
    return w >= 7 ? TypePlatform::PLATBIG : w >= 4 ? TypePlatform::PLATMED : TypePlatform::PLATSMALL;
}

// Ground: its top at y, from x to x + w.
ScreamChickenPlatform* Ground(SceneObject* root, LevelMap* map, const std::string& name, float x, float y,
                              float w) {
    // Objects are placed by their centre, while pieces give the left edge and the top. For x = -3,
    // y = 0 and w = 8 the centre is (1, -0.5), and the box, one unit high, spans -3 to 5 with its
    // top at 0.
    SceneObject* g = Child(root, name, {x + w / 2, y - 0.5f, 0});
    g->setTag("Ground");
    g->setLayer(kGroundLayer);
    auto* box = Box(g, {w, 1}, false);
    auto* platform = g->AddComponent<ScreamChickenPlatform>();
    platform->collider2D = box;
    platform->typePlatform = SizeOf(w);
    platform->platformRenderer = Draw(g, "SC_Plat", 0, {w, 1});
    // The half widths cancel out, so the revive point is always 1 unit in from the left edge and
    // 0.7 above the top, whatever the width. A ground narrower than 1 would put it past the right
    // edge.
    SceneObject* revive = Child(g, "RevivePos", {-w / 2 + 1.0f, 1.2f, 0});
    platform->revivePos = revive->transform();
    // The collision manager is used without a check, so it must be set on the map before any
    // ground is built, as MakeMap does.
    map->collisionManager->arrPlatforms.push_back(platform);
    return platform;
}

void Build(SceneObject* root, LevelMap* map, const MapSpec& spec) {
    // The latest ground built so far, hidden platforms included. Moving platforms, lifts and the
    // other kinds do not replace it.
    ScreamChickenPlatform* last = nullptr;
    int n = 0;
    for (const Piece& p : spec.pieces) {
        // The running number keeps names apart when a kind repeats: the long map begins with G0,
        // R1, G2. It counts all pieces, so adding one renames those after it.
        std::string name = std::string(1, p.kind) + std::to_string(n++);
        switch (p.kind) {
            case 'G':
                last = Ground(root, map, name, p.x, p.y, p.w);
                break;
            case 'B': {
                // The ground in front of the bridge learns of it and collects its planks. With no
                // ground listed yet the planks are still built and go into the map's list, but no
                // platform refers to them.
                if (last) last->isBridgesAhead = true;
                // A fraction in the width is dropped. For x = 6 and w = 4 the planks are centred
                // at 6.5, 7.5, 8.5 and 9.5; each is 0.96 wide, which leaves slits of 0.04. Centres
                // lie 0.25 below y because planks are 0.5 thick, so their tops are level with the
                // ground.
                for (int i = 0; i < static_cast<int>(p.w); ++i) {
                    SceneObject* plank = Child(root, name + "_" + std::to_string(i),
                                               {p.x + 0.5f + static_cast<float>(i), p.y - 0.25f, 0});
                    plank->setTag("Ground");
                    plank->setLayer(kGroundLayer);
                    auto* rb = plank->AddComponent<engine::Rigidbody2D>();
                    rb->setBodyType(engine::RigidbodyType2D::Static);
                    Box(plank, {0.96f, 0.5f}, false);
                    auto* bridge = plank->AddComponent<TrapBridge>();
                    bridge->rb = rb;
                    bridge->collideEvent = plank->AddComponent<CollideEvent>();
                    // The picture sits on its own child, so it can be moved or hidden apart from
                    // the plank's collider.
                    SceneObject* visual = Child(plank, "Visual", {0, 0, 0});
                    Draw(visual, "SC_Plank", 1);
                    bridge->visual = visual;
                    map->arrTrapBridges.push_back(bridge);
                    if (last) last->bridges.push_back(bridge);
                }
                break;
            }
            case 'M': {
                // The holder marks the starting place, and the zone and target hang from it rather
                // than from the body. Moving the body therefore leaves both where they are.
                SceneObject* holder = Child(root, name, {p.x + p.w / 2, p.y - 0.25f, 0});
                auto* moving = holder->AddComponent<MovingPlatform>();
                SceneObject* body = Child(holder, "Body", {0, 0, 0});
                body->setTag("Ground");
                body->setLayer(kGroundLayer);
                body->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
                Box(body, {p.w, 0.5f}, false);
                Draw(body, "SC_Moving", 1, {p.w, 0.5f});
                moving->collideEvent = body->AddComponent<CollideEvent>();
                // The zone covers the platform's full width at its start, from its underside area
                // at 0.25 below y up to 1.75 above it, so it takes in a chicken standing there.
                moving->triggerEvent = Zone(holder, "Zone", {0, 1.0f, 0}, {p.w, 2.0f});
                // The target is an offset for the centre. In the tap map with a platform at 16, 3
                // wide and travelling 6, the centre goes from 17.5 to 23.5, so the platform ends
                // between 22 and 25, 2 units short of the ground at 27.
                moving->target = Child(holder, "Target", {p.dx, p.dy, 0})->transform();
                moving->ySurface = 0.2f;
                // The wake follows the body on the water; Initialize puts it on the surface.
                SceneObject* wake = Child(body, "FxWaveMoving", {0, 0, 0});
                auto* waves = wake->AddComponent<engine::ParticleSystem>();
                waves->playOnAwake = false;
                waves->looping = true;
                waves->duration = 1.0f;
                waves->startLifetime = 0.6f;
                waves->startSpeed = 1.2f;
                waves->startSize = 0.25f;
                waves->startColor = {0.85f, 0.95f, 1.0f, 0.8f};
                // At 24 particles a second that live 0.6 s, about 14 are alive at once.
                waves->emission.rateOverTime = 24.0f;
                waves->sortingOrder = 3;
                moving->fxWaveMoving = wake;
                moving->fxWaveParticles = waves;
                map->arrMovingPlatforms.push_back(moving);
                break;
            }
            case 'V': {
                SceneObject* holder = Child(root, name, {p.x + p.w / 2, p.y - 0.25f, 0});
                auto* lift = holder->AddComponent<VerticalPlatform>();
                SceneObject* body = Child(holder, "Body", {0, 0, 0});
                body->setTag("Ground");
                body->setLayer(kGroundLayer);
                body->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
                Box(body, {p.w, 0.5f}, false);
                Draw(body, "SC_Lift", 1, {p.w, 0.5f});
                lift->collideEvent = body->AddComponent<CollideEvent>();
                // Unlike the moving platform's zone, this one lies in front of the lift and covers
                // the 2 units up to its left edge. For the lift at 44 that is 42 to 44, so it is
                // entered before the chicken steps on.
                lift->triggerEvent = Zone(holder, "Zone", {-p.w / 2 - 1.0f, 1.0f, 0}, {2.0f, 2.0f});
                // Offset from the holder, so the rise carries the top from y to y + dy: from 0 to
                // 1.5 in the long map, level with the ground behind it.
                lift->target = Child(holder, "Target", {0, p.dy, 0})->transform();
                lift->ySurface = 0.2f;
                map->arrMovingPlatforms.push_back(lift);
                break;
            }
            case 'O': {
                // The platform is a stretchable middle between two caps. For x = 11 and w = 5 the
                // middle spans 11.5 to 15.5 and the caps, one unit wide, are centred on its ends,
                // so the whole spans 11 to 16.
                SceneObject* holder = Child(root, name, {p.x + p.w / 2, p.y - 0.25f, 0});
                auto* pop = holder->AddComponent<PopPopPlatform>();
                SceneObject* centre = Child(holder, "Center", {0, 0, 0});
                SceneObject* body = Child(centre, "Body", {0, 0, 0});
                // The sprite and box are one unit wide, so the x scale is the length of the
                // middle: 4 for w = 5. The width has to be above 1, or no middle is left.
                body->transform()->setLocalScale({p.w - 1.0f, 1, 1});
                body->setTag("Ground");
                body->setLayer(kGroundLayer);
                body->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
                Box(body, {1.0f, 0.5f}, false);
                Draw(body, "SC_PopPop", 1);
                pop->centerScale = centre->transform();
                // These end markers hang from the centre and not from the scaled body, where the
                // offset would be multiplied by the body's length. Scaling the centre moves them:
                // at half scale the left one goes from -2 to -1 for w = 5.
                pop->leftPos = Child(centre, "LeftPos", {-(p.w - 1.0f) / 2, 0, 0})->transform();
                pop->rightPos = Child(centre, "RightPos", {(p.w - 1.0f) / 2, 0, 0})->transform();
                // The caps are children of the holder, outside the centre, so squeezing the centre
                // does not squash them. They start exactly where the end markers are.
                for (bool left : {true, false}) {
                    SceneObject* cap = Child(holder, left ? "LeftHead" : "RightHead",
                                             {(left ? -1.0f : 1.0f) * (p.w - 1.0f) / 2, 0, 0});
                    cap->setTag("Ground");
                    cap->setLayer(kGroundLayer);
                    cap->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
                    Box(cap, {1.0f, 0.5f}, false);
                    Draw(cap, "SC_PopCap", 2);
                    (left ? pop->leftHead : pop->rightHead) = cap->transform();
                }
                auto* audio = holder->AddComponent<engine::AudioSource>();
                audio->playOnAwake = false;
                pop->audioSource = audio;
                pop->popSmallSound = "SC_PopSmall";
                pop->popBigSound = "SC_PopBig";
                break;
            }
            case 'R': {
                // The start point is taken as given, with no offset for size, unlike the pieces
                // that stand on the ground. In the long map it is far below the ground, at -8.5.
                SceneObject* fish = Child(root, name, {p.x, p.y, 0});
                fish->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
                Box(fish, {0.9f, 0.6f}, true);
                Draw(fish, "SC_Piranha", 3);
                // Harm and motion are separate components on one object. The trap is what goes
                // into the map's list, and the piranha movement keeps a reference to it.
                auto* trap = fish->AddComponent<ObjectTrap>();
                trap->triggerEvent = fish->AddComponent<TriggerEvent>();
                map->arrTraps.push_back(trap);
                auto* piranha = fish->AddComponent<PiranhaMovement>();
                piranha->objectTrap = trap;
                piranha->fxSplashSmall = "ScreamChicken/FxSplash";
                break;
            }
            case 'C': {
                SceneObject* holder = Child(root, name, {p.x, p.y, 0});
                auto* camel = holder->AddComponent<FridgeCamelo>();
                // The body is 1.2 high and centred 0.6 above the holder, so its feet are at y and
                // its back is at y + 1.2. Its box is solid, not a trigger, so the camel can be
                // stood on.
                SceneObject* entity = Child(holder, "Camelo", {0, 0.6f, 0});
                entity->setTag("Ground");
                entity->setLayer(kGroundLayer);
                entity->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
                camel->collider2D = Box(entity, {1.6f, 1.2f}, false);
                camel->collideEvent = entity->AddComponent<CollideEvent>();
                SceneObject* visual = Child(entity, "Visual", {0, 0, 0});
                Draw(visual, "SC_Camel", 3);
                camel->visual = visual->transform();
                camel->cameloEntity = entity->transform();
                SceneObject* front = Child(entity, "FrontTrigger", {-0.9f, 0.1f, 0});
                Draw(front, "SC_Fridge", 4);
                camel->frontTrigger = front;
                // Both patrol ends belong to the holder, so they stay put while the camel walks,
                // and both use its height of 0.6 to keep the path level. In the long map it walks
                // from 18 to 20 and its box stays between 17.2 and 20.8, within the ground from 17
                // to 22.
                camel->patrolStartPos = Child(holder, "PatrolStart", {0, 0.6f, 0})->transform();
                camel->patrolEndPos = Child(holder, "PatrolEnd", {p.dx, 0.6f, 0})->transform();
                map->arrMovingPlatforms.push_back(camel);
                break;
            }
            case 'A': {
                // The trigger is 5 high and centred 2.5 above y, so it reaches from the ground to
                // y + 5 and a chicken that arrives in mid-jump still boards. The drawn ship is
                // much smaller, 1.6 by 1.2.
                SceneObject* ship = Child(root, name, {p.x, p.y + 2.5f, 0});
                ship->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
                Box(ship, {1.6f, 5.0f}, true);
                Draw(ship, "SC_Airship", 3);
                auto* airship = ship->AddComponent<SC_Airship>();
                airship->triggerEvent = ship->AddComponent<TriggerEvent>();
                airship->lockUpPos = Child(ship, "LockUpPos", {0, 0.4f, 0})->transform();
                // The port is a child of the map root. Under the ship it would travel along and
                // the ship would never get closer to it.
                SceneObject* port = Child(root, name + "_Port", {p.x + p.dx, p.y + 0.2f, 0});
                Draw(port, "SC_Port", 1);
                // The dock keeps its default size, whose width of 2 matches the port sprite. A
                // change to one should be made to the other, since the landing edge is worked out
                // from the size.
                auto* dock = port->AddComponent<SC_AirshipPort>();
                dock->incomingShip = airship;
                map->arrAirships.push_back(airship);
                break;
            }
            case 'D': {
                // A full ground is built first, so a hidden platform has a revive point, is listed
                // among the platforms and has a solid box. In the tap map that uses one, it is the
                // footing from 13 to 17 between grounds that end at 11 and start at 19.
                ScreamChickenPlatform* ground = Ground(root, map, name, p.x, p.y, p.w);
                auto* hidden = ground->gameObject()->AddComponent<HiddenPlatform>();
                // The offset is from the ground's centre, half a unit below its top, so the zone
                // reaches from 0.25 below the surface to 1.25 above it.
                hidden->triggerEvent = Zone(ground->gameObject(), "Zone", {0, 1.0f, 0}, {p.w, 1.5f});
                hidden->arrSprites.push_back(ground->platformRenderer);
                map->arrMovingPlatforms.push_back(hidden);
                // A bridge listed after a hidden platform is tied to it like to normal ground.
                last = ground;
                break;
            }
            case 'S': {
                // The sprite is 0.6 high, so raising it by 0.3 rests it on y. The trigger is 0.5
                // high and stays a little inside the drawing at top and bottom.
                SceneObject* spikes = Child(root, name, {p.x, p.y + 0.3f, 0});
                Draw(spikes, "SC_Spikes", 2);
                auto* trap = spikes->AddComponent<ObjectTrap>();
                trap->triggerEvent = spikes->AddComponent<TriggerEvent>();
                Box(spikes, {0.8f, 0.5f}, true);
                map->arrTraps.push_back(trap);
                break;
            }
            case 'E': {
                SceneObject* enemy = Child(root, name, {p.x, p.y + 0.4f, 0});
                auto* e = enemy->AddComponent<SC_Enemy>();
                enemy->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
                e->collider2D = Box(enemy, {0.9f, 0.7f}, true);
                e->triggerEvent = enemy->AddComponent<TriggerEvent>();
                SceneObject* visual = Child(enemy, "Visual", {0, 0, 0});
                Draw(visual, "SC_Crab", 3);
                e->visual = visual->transform();
                e->entity = enemy->transform();
                // The patrol target is placed under the map root. As a child of the enemy it would
                // move with it and could not be reached.
                e->moveTarget = Child(root, name + "_Target", {p.x + p.dx, p.y + 0.4f, 0})->transform();
                // Half of the 0.7 box height, so the mark sits on the enemy's upper edge.
                e->deadCheck = Child(enemy, "DeadCheck", {0, 0.35f, 0})->transform();
                e->fxDie = "ScreamChicken/FxPop";
                e->soundDie = ScreamChickenSound::CRAB_DIE;
                auto* steps = enemy->AddComponent<engine::AudioSource>();
                steps->playOnAwake = false;
                e->audioSource = steps;
                e->footStepClip = "SC_CrabSteps";
                map->arrEnemies.push_back(e);
                break;
            }
            case 'J':
            case 'P':
            case 'U':
            case 'L':
            case 'H': {
                // Item boxes are 0.8 high, so this offset puts the bottom at y. A y of 1 therefore
                // floats the item one unit above ground at 0, while 0.2 keeps a jelly low.
                SceneObject* item = Child(root, name, {p.x, p.y + 0.4f, 0});
                Box(item, {0.8f, 0.8f}, true);
                // Each branch sets this, so the shared steps after them can attach the trigger and
                // list the item whatever its kind.
                ItemCollectable* collectable = nullptr;
                if (p.kind == 'J') {
                    auto* jelly = item->AddComponent<JellyBounce>();
                    jelly->baseTransform = item->transform();
                    jelly->configJumpForce = 1.4f;
                    Draw(item, "SC_Jelly", 2);
                    collectable = jelly;
                } else if (p.kind == 'P') {
                    auto* pumpkin = item->AddComponent<Pumpkin>();
                    SceneObject* visual = Child(item, "Visual", {0, 0, 0});
                    Draw(visual, "SC_Pumpkin", 2);
                    pumpkin->visual = visual;
                    pumpkin->fxAcquired = "ScreamChicken/FxPop";
                    // The shell passed here is the visual child, so a pumpkin has two trigger
                    // boxes in the same place: the item's own for collecting and the shell's in
                    // the list of pieces.
                    AddPumpkinPieces(item, visual, *pumpkin);
                    collectable = pumpkin;
                } else {
                    auto* buff = item->AddComponent<ItemBuff>();
                    // The last choice takes whatever is neither U nor L, which is H today. A new
                    // buff letter added to the cases above needs its own branch here and in the
                    // sprite choice below, or it becomes a helicap.
                    buff->typeBuff = p.kind == 'U'   ? TypeBuff::BUBBLE_SHIELD
                                     : p.kind == 'L' ? TypeBuff::LIFE_BOAY
                                                     : TypeBuff::HELICAP;
                    Draw(item,
                         p.kind == 'U'   ? "SC_ItemBubble"
                         : p.kind == 'L' ? "SC_ItemBuoy"
                                         : "SC_ItemHelicap",
                         2);
                    collectable = buff;
                }
                collectable->triggerEvent = item->AddComponent<TriggerEvent>();
                map->arrItemsBuffs.push_back(collectable);
                break;
            }
            case 'F': {
                // The flag is 3 high, so its centre is 1.5 above the ground. The trigger has the
                // same height, which means a jump through the flag counts as well as a walk into
                // it, up to 3 units.
                SceneObject* goal = Child(root, "Goal", {p.x, p.y + 1.5f, 0});
                Draw(goal, "SC_Flag", 2);
                auto* g = goal->AddComponent<EndgameGoal>();
                g->triggerEvent = goal->AddComponent<TriggerEvent>();
                Box(goal, {1.0f, 3.0f}, true);
                SceneObject* confetti = Child(goal, "Confetti", {0, 1.5f, 0});
                Draw(confetti, "SC_Confetti", 4);
                g->fxConfetti = confetti;
                // The map holds a single goal, so with two F pieces the later one would take the
                // place of the first.
                map->endgameGoal = g;
                break;
            }
            // An unknown letter builds nothing and raises no error, but it still uses up a number
            // in the names.
            default:
                break;
        }
    }
}

SceneObject* MakeMap(engine::Engine& e, engine::Transform* parent, const std::string& name,
                     const MapSpec& spec) {
    SceneObject* root = e.CreateObject(name, parent);
    auto* map = root->AddComponent<LevelMap>();
    // Set before Build runs, because Ground adds to this manager's platform list.
    map->collisionManager = root->AddComponent<CollisionManager>();
    // One unit above the top of the first ground, which spans x = 0 in each map.
    map->playerSpawnPos = Child(root, "PlayerSpawnPos", {0, 1.0f, 0})->transform();
    Build(root, map, spec);
    return root;
}

SceneObject* MakeSplash(engine::Engine& e, engine::Transform* parent) {
    SceneObject* fx = e.CreateObject("FxSplash", parent);
    // Order 9 puts the splash in front of all map sprites, whose orders run from 0 to 4.
    Draw(fx, "SC_FxSplash", 9);
    auto* despawn = fx->AddComponent<FxController>();
    despawn->delayTime = 0.5f;
    return fx;
}

SceneObject* MakePop(engine::Engine& e, engine::Transform* parent) {
    SceneObject* fx = e.CreateObject("FxPop", parent);
    Draw(fx, "SC_FxPop", 6);
    auto* despawn = fx->AddComponent<FxController>();
    despawn->delayTime = 0.6f;
    return fx;
}

}  // namespace

// The paths follow the table, so adding a map to Specs lengthens this list without another change.
// Tap maps run from ScreamChicken/Tap/Map0 upwards and voice maps from ScreamChicken/Voice/Map0.
std::vector<std::string> MapPaths(SC_TypeLevel mode) {
    std::vector<std::string> paths;
    const char* folder = mode == SC_TypeLevel::TAP ? "ScreamChicken/Tap/Map" : "ScreamChicken/Voice/Map";
    for (size_t i = 0; i < Specs(mode).size(); ++i) paths.push_back(folder + std::to_string(i));
    return paths;
}

// One set serves both control modes. The order matters, since the index is the number in the path
// that the live event's levels name.
const std::vector<MapSpec>& EventSpecs() {
    static const std::vector<MapSpec> maps = {
        {{{'G', -3, 0, 11}, {'G', 9.5f, 0, 8}, {'F', 15.5f, 0}}},
        {{{'G', -3, 0, 9},
          {'J', 5, 0.2f},
          {'G', 8, 2, 6},
          {'E', 9.5f, 2, 0, 3},
          {'G', 16, 2, 6},
          {'F', 20, 2}}},
        {{{'G', -3, 0, 8}, {'B', 5, 0, 4}, {'G', 9, 0, 5}, {'S', 12, 0}, {'G', 16, 1, 7}, {'F', 21, 1}}},
        {{{'G', -3, 0, 8},
          {'M', 7, 0, 3, 5},
          {'G', 17, 0, 5},
          {'E', 18, 0, 0, 2},
          {'G', 24, 1, 6},
          {'F', 28, 1}}},
    };
    return maps;
}

void RegisterMaps(engine::Engine& engine) {
    // Sizes matter for sprites that are drawn without a size, such as the plank at 0.96 by 0.5,
    // which equals its box. Ground, moving platforms and lifts are one unit wide here and are
    // sliced to their real width when drawn.
    SceneKit::UnitSprite(engine, "SC_Plat", {1, 1}, {0.45f, 0.75f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "SC_Plat_Halloween", {1, 1}, {0.5f, 0.35f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "SC_Plank", {0.96f, 0.5f}, {0.7f, 0.5f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "SC_Moving", {1, 0.5f}, {0.4f, 0.6f, 0.9f, 1});
    SceneKit::UnitSprite(engine, "SC_Spikes", {0.8f, 0.6f}, {0.8f, 0.15f, 0.15f, 1});
    SceneKit::UnitSprite(engine, "SC_Crab", {0.9f, 0.7f}, {0.95f, 0.45f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "SC_Jelly", {0.9f, 0.5f}, {0.95f, 0.5f, 0.85f, 1});
    SceneKit::UnitSprite(engine, "SC_Pumpkin", {0.8f, 0.8f}, {1.0f, 0.55f, 0.1f, 1});
    SceneKit::UnitSprite(engine, "SC_PumpkinPiece", {0.4f, 0.4f}, {0.9f, 0.45f, 0.05f, 1});
    SceneKit::UnitSprite(engine, "SC_ItemBubble", {0.7f, 0.7f}, {0.6f, 0.85f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "SC_ItemBuoy", {0.7f, 0.7f}, {1.0f, 0.3f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "SC_ItemHelicap", {0.7f, 0.7f}, {0.95f, 0.85f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "SC_Flag", {0.6f, 3.0f}, {0.95f, 0.95f, 0.95f, 1});
    SceneKit::UnitSprite(engine, "SC_Confetti", {1.4f, 0.6f}, {1.0f, 0.8f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "SC_FxPop", {0.8f, 0.8f}, {1.0f, 1.0f, 1.0f, 0.8f});
    SceneKit::UnitSprite(engine, "SC_Lift", {1, 0.5f}, {0.55f, 0.55f, 0.85f, 1});
    // Exactly one unit wide, because the pop-pop body is stretched by its transform's scale, which
    // multiplies this width.
    SceneKit::UnitSprite(engine, "SC_PopPop", {1, 0.5f}, {0.95f, 0.6f, 0.8f, 1});
    SceneKit::UnitSprite(engine, "SC_PopCap", {1, 0.5f}, {0.85f, 0.35f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "SC_Piranha", {0.9f, 0.6f}, {0.55f, 0.2f, 0.5f, 1});
    SceneKit::UnitSprite(engine, "SC_Camel", {1.6f, 1.2f}, {0.85f, 0.7f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "SC_Fridge", {0.5f, 0.9f}, {0.9f, 0.95f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "SC_Airship", {1.6f, 1.2f}, {0.75f, 0.75f, 0.8f, 1});
    SceneKit::UnitSprite(engine, "SC_Port", {2.0f, 0.3f}, {0.35f, 0.35f, 0.4f, 1});
    SceneKit::UnitSprite(engine, "SC_FxSplash", {0.8f, 0.4f}, {0.7f, 0.85f, 1.0f, 0.9f});
    // The Has checks make a repeated call skip templates that are already there. Maps name these
    // effects by path, so the effects and the maps can be registered in either order.
    if (!engine.templates().Has("ScreamChicken/FxPop"))
        engine.templates().Register("ScreamChicken/FxPop", MakePop);
    if (!engine.templates().Has("ScreamChicken/FxSplash"))
        engine.templates().Register("ScreamChicken/FxSplash", MakeSplash);
    for (SC_TypeLevel mode : {SC_TypeLevel::TAP, SC_TypeLevel::VOICE}) {
        std::vector<std::string> paths = MapPaths(mode);
        for (size_t i = 0; i < paths.size(); ++i) {
            if (engine.templates().Has(paths[i])) continue;
            // The builder runs after this loop has moved on, so it captures copies of the
            // specification and the name. References to these locals would dangle.
            MapSpec spec = Specs(mode)[i];
            std::string name =
                "Map" + std::string(mode == SC_TypeLevel::TAP ? "Tap" : "Voice") + std::to_string(i);
            engine.templates().Register(paths[i], [spec, name](engine::Engine& e, engine::Transform* parent) {
                return MakeMap(e, parent, name, spec);
            });
        }
    }
    for (size_t i = 0; i < EventSpecs().size(); ++i) {
        // The path is written out again in MakeLiveEvent, so a change to this prefix has to be
        // made in both places.
        std::string path = "ScreamChicken/Event/Map" + std::to_string(i);
        if (engine.templates().Has(path)) continue;
        MapSpec spec = EventSpecs()[i];
        std::string name = "MapEvent" + std::to_string(i);
        engine.templates().Register(path, [spec, name](engine::Engine& e, engine::Transform* parent) {
            return MakeMap(e, parent, name, spec);
        });
    }
}

}  // namespace Quillo::Minigame::HoriEndless::ScreamChickenContent
