/*
 * Builds the flying course's pieces in code: their sprites, collision layers and object trees.
 * Pieces, Heart and RingEffects build nothing themselves; they return templates whose make
 * function creates a new tree under a given parent when called. Most ring pieces go through the
 * same steps: a root, one or two rings from MakeRing, extras such as saws or badges, and last
 * Finish, which ties the sprites together. The sprite names drawn here must match those in
 * RegisterSprites, and SetUpLayers gives the saws their own collision rule.
 */
#include "minigames/board_arcade/flappydunk/FlappyDunkPieces.h"

#include <memory>
#include <string>

#include "core/kits/SceneKit.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/common/SceneKit.h"
#include "minigames/board_arcade/flappydunk/CheckLose.h"
#include "minigames/board_arcade/flappydunk/DoubleRing.h"
#include "minigames/board_arcade/flappydunk/ItemInteractive.h"
#include "minigames/board_arcade/flappydunk/Lock.h"
#include "minigames/board_arcade/flappydunk/ParticalRing.h"
#include "minigames/board_arcade/flappydunk/RingBonus.h"
#include "minigames/board_arcade/flappydunk/RingController.h"
#include "minigames/board_arcade/flappydunk/RingDestroy.h"
#include "minigames/board_arcade/flappydunk/RingSensors.h"
#include "minigames/board_arcade/flappydunk/RotateObj.h"
#include "minigames/board_arcade/flappydunk/SpriteController.h"

namespace FlappyDunk::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Sorting: ring backs behind the ball (3), ring fronts in front of it.
constexpr int kBackOrder = 1;
constexpr int kFrontOrder = 6;
// The distance between the centres of the two rims, so the ring's art ends in the middle of each
// rim and not at its outer edge.
constexpr float kRingWidth = 2.0f * (FlappyDunkPieces::kOpeningHalfWidth + FlappyDunkPieces::kRimRadius);

SceneObject* Child(engine::Engine& e, SceneObject* parent, const std::string& name, Vector3 at) {
    SceneObject* o = e.CreateObject(name, parent->transform());
    o->transform()->setLocalPosition(at);
    return o;
}

void Label(engine::Engine& e, SceneObject* parent, const std::string& text, Vector3 at) {
    SceneObject* o = Child(e, parent, "Label", at);
    auto* mesh = o->AddComponent<engine::TextMeshWorld>();
    mesh->text = text;
    mesh->fontSize = 40.0f;
    mesh->color = Color::white();
    // One above the ring fronts, so the text is not hidden behind them.
    mesh->sortingOrder = kFrontOrder + 1;
}

struct RingLook {
    const char* back;
    const char* front;
};

const RingLook kPlain{"RingBack_Plain", "RingFront_Plain"};
const RingLook kGold{"RingBack_Gold", "RingFront_Gold"};
const RingLook kShield{"RingBack_Shield", "RingFront_Shield"};
const RingLook kFever{"RingBack_Fever", "RingFront_Fever"};
const RingLook kScore{"RingBack_Score", "RingFront_Score"};

// The ring's glow for the combo reward: three sparkles, warmer and denser tier by tier.
void RingGlow(engine::Engine& e, SceneObject* ring) {
    auto* glow = ring->AddComponent<ParticalRing>();
    const Color colors[3] = {{1.0f, 0.85f, 0.3f, 0.9f}, {1.0f, 0.55f, 0.15f, 0.9f}, {1.0f, 0.2f, 0.1f, 0.9f}};
    for (int tier = 0; tier < 3; ++tier) {
        SceneObject* fx = Child(e, ring, "ParticalFX" + std::to_string(tier), {0, 0, 0});
        auto* ps = fx->AddComponent<engine::ParticleSystem>();
        // The three tiers get speeds of 0.8, 1.4 and 2.0, sizes of 0.2, 0.28 and 0.36, and 10, 22
        // and 34 particles per second.
        ps->startSpeed = 0.8f + 0.6f * static_cast<float>(tier);
        ps->startSize = 0.2f + 0.08f * static_cast<float>(tier);
        ps->startColor = colors[tier];
        ps->emission.rateOverTime = 10.0f + 12.0f * static_cast<float>(tier);
        // Order 5 puts the sparkles over the ball and under the ring's front half.
        ps->sortingOrder = kFrontOrder - 1;
        fx->SetActive(false);
        // The list's index is the tier, so the order of creation matters. Each effect is added
        // switched off.
        glow->particalFX.emplace_back(fx);
    }
}

// A ring: its back half on the ring object, the front half, the two opening sensors and the two rims.
RingController* MakeRing(engine::Engine& e, SceneObject* ring, ObjectPool* pool, const RingLook& look) {
    // The same ring serves single, double, locked and bonus pieces. The caller must still set
    // parentObj, and the flag for the ring's kind where it has one, because neither is set here.
    auto* controller = ring->AddComponent<RingController>();
    controller->objectPool = pool;
    engine::SpriteRenderer* back = SceneKit::Draw(ring, look.back, kBackOrder);
    SceneObject* front = Child(e, ring, "Front", {0, -0.12f, 0});
    engine::SpriteRenderer* frontSr = SceneKit::Draw(front, look.front, kFrontOrder);
    // The front renderer comes first and the back second, as the field's name says; keep that
    // order.
    controller->srFrontAndBack = {frontSr, back};
    controller->posSpawnFX = ring;

    // Two thin triggers, one above and one below the ring's centre. Each is 0.2 high and centred
    // 0.12 off the middle, so they cover 0.02 to 0.22 and -0.22 to -0.02: a gap of 0.04 keeps them
    // from overlapping, and a ball falling through meets the upper one first.
    auto sensor = [&](const char* name, float y) {
        SceneObject* s = Child(e, ring, name, {0, y, 0});
        auto* box = s->AddComponent<engine::BoxCollider2D>();
        box->setSize({2.0f * FlappyDunkPieces::kOpeningHalfWidth, 0.2f});
        box->setIsTrigger(true);
        return s;
    };
    controller->checkUpCollider = sensor("CheckUp", 0.12f)->AddComponent<CheckUp>();
    controller->checkDownCollider = sensor("CheckDown", -0.12f)->AddComponent<CheckDown>();
    // The rims are solid, not triggers, so the ball bounces off them.
    auto rim = [&](const char* name, float x) {
        SceneObject* s = Child(e, ring, name, {x, 0, 0});
        s->AddComponent<engine::CircleCollider2D>()->setRadius(FlappyDunkPieces::kRimRadius);
        return s;
    };
    // With its centre one radius outside the opening, each rim's inner edge lies exactly at the
    // opening's edge and takes nothing from its width.
    float rimX = FlappyDunkPieces::kOpeningHalfWidth + FlappyDunkPieces::kRimRadius;
    controller->checkBeforeCollider = rim("CheckBefore", -rimX)->AddComponent<CheckBefore>();
    controller->checkAfterCollider = rim("CheckAfter", rimX)->AddComponent<CheckAfter>();
    RingGlow(e, ring);
    return controller;
}

// A piece's root: its main sprite, with every other sprite of the piece following it.
SpriteController* MainSprite(SceneObject* root, engine::SpriteRenderer* main) {
    // Collects the sprites present at this moment, so it has to run after the whole piece is
    // built; a sprite added later would not follow the main one. The SpriteController also marks
    // the piece's root: CheckLose walks up to it to find what to return to the pool.
    auto* sprite = root->AddComponent<SpriteController>();
    sprite->SR = main;
    for (auto* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (r != main) sprite->sprites.emplace_back(r);
    return sprite;
}

void Saw(engine::Engine& e, SceneObject* parent, Vector3 at) {
    SceneObject* saw = Child(e, parent, "Saw", at);
    // On this layer the saw touches only the ball's hazard sensor, so the solid ball does not
    // bounce off it.
    saw->setLayer(FlappyDunkPieces::kHazardLayer);
    SceneKit::Draw(saw, "Saw_Round", kFrontOrder);
    // The saw's art is 120 pixels wide, which at 100 pixels per unit matches this radius of 0.6.
    saw->AddComponent<engine::CircleCollider2D>()->setRadius(0.6f);
    // The saw's loop, heard while it turns.
    auto* loop = saw->AddComponent<engine::AudioSource>();
    loop->clip = engine::AudioClipLibrary::Of(e).Get("FlappyDunk_Saw");
    loop->loop = true;
    // The loop does not start by itself; RotateObj is handed the source below.
    loop->playOnAwake = false;
    saw->AddComponent<RotateObj>()->sawSound = loop;
}

// Plain, gold, shield rings and the saw pieces: the ring is the piece.
SceneObject* RingPiece(engine::Engine& e, engine::Transform* parent, ObjectPool* pool, const RingLook& look,
                       bool shield) {
    SceneObject* root = e.CreateObject("Ring", parent);
    RingController* ring = MakeRing(e, root, pool, look);
    ring->isRingShield = shield;
    // Here the ring is its own piece. In double, locked and bonus pieces parentObj is the root
    // above the ring instead.
    ring->parentObj = root;
    return root;
}

// The last step of building a piece, once all its sprites exist.
SceneObject* Finish(SceneObject* root, engine::SpriteRenderer* main) {
    MainSprite(root, main);
    return root;
}

// Two plain rings 4 units apart on a pole. The pole's art is 400 pixels, or 4 units, long, so it
// reaches from one ring's centre to the other's. The pole is the main sprite because it sits on
// the root and belongs to neither ring.
SceneObject* DoublePiece(engine::Engine& e, engine::Transform* parent, ObjectPool* pool) {
    SceneObject* root = e.CreateObject("Double", parent);
    engine::SpriteRenderer* pole = SceneKit::Draw(root, "RingPole", 0);
    auto* piece = root->AddComponent<DoubleRing>();
    piece->objectPool = pool;
    for (float y : {2.0f, -2.0f}) {
        SceneObject* ringObj = Child(e, root, y > 0 ? "RingUp" : "RingDown", {0, y, 0});
        RingController* ring = MakeRing(e, ringObj, pool, kPlain);
        ring->isDoubleRing = true;
        // Both rings name the root as their piece, while DoubleRing decides from their active
        // state when the root goes back to the pool.
        ring->parentObj = root;
        (y > 0 ? piece->ringUp : piece->ringDown) = ringObj;
    }
    return Finish(root, pole);
}

SceneObject* LockPiece(engine::Engine& e, engine::Transform* parent, ObjectPool* pool) {
    SceneObject* root = e.CreateObject("Locked", parent);
    auto* lock = root->AddComponent<Lock>();
    lock->objectPool = pool;
    // The key the ball touches to open the lock, up and before the ring.
    const Vector2 key{-3.5f, 1.8f};
    // The trigger sits on the root next to Lock and is moved to the key by its offset, so it must
    // use the same point as the two key sprites. Its radius of 0.55 is a little larger than the
    // key's art, which is 0.45, so a near touch counts.
    auto* trigger = root->AddComponent<engine::CircleCollider2D>();
    trigger->setRadius(0.55f);
    trigger->setOffset(key);
    trigger->setIsTrigger(true);
    SceneObject* off = Child(e, root, "SwitchOff", {key.x, key.y, 0});
    engine::SpriteRenderer* main = SceneKit::Draw(off, "KeyOff_Round", kFrontOrder);
    SceneObject* on = Child(e, root, "SwitchOn", {key.x, key.y, 0});
    SceneKit::Draw(on, "KeyOn_Round", kFrontOrder);
    // The two key sprites share one spot, so only the closed state is visible at first.
    on->SetActive(false);
    lock->switchOff = off;
    lock->switchOn = on;

    SceneObject* ringObj = Child(e, root, "Ring", {0, 0, 0});
    RingController* ring = MakeRing(e, ringObj, pool, kGold);
    ring->isRingLock = true;
    ring->parentObj = root;
    lock->ring = ringObj;
    SceneObject* closed = Child(e, root, "RingLock", {0, 0, 0});
    lock->ringLockRenderer = SceneKit::Draw(closed, "RingLock_Bar", kFrontOrder + 1);
    // Must name the same sprite that is drawn on the line above, since it stands for the bar's
    // first look.
    lock->spriteLockOrigin = "RingLock_Bar";
    // A solid box across the whole ring, not a trigger: while it is there, the ball cannot pass
    // through the opening.
    closed->AddComponent<engine::BoxCollider2D>()->setSize({kRingWidth, 0.35f});
    lock->ringLock = closed;
    return Finish(root, main);
}

// Two special rings on one pole, the fever ring 1.8 above the centre and the score ring 1.8 below.
// Each carries its own flag and label, and RingBonus holds both so that it can treat them as a
// pair.
SceneObject* BonusPiece(engine::Engine& e, engine::Transform* parent, ObjectPool* pool) {
    SceneObject* root = e.CreateObject("Bonus", parent);
    engine::SpriteRenderer* pole = SceneKit::Draw(root, "RingPole", 0);
    auto* bonus = root->AddComponent<RingBonus>();
    bonus->objectPool = pool;
    SceneObject* fever = Child(e, root, "RingFever", {0, 1.8f, 0});
    RingController* f = MakeRing(e, fever, pool, kFever);
    f->isRingFever = true;
    f->parentObj = root;
    Label(e, fever, "+5", {0, 0.7f, 0});
    SceneObject* scoreRing = Child(e, root, "RingScore", {0, -1.8f, 0});
    RingController* s = MakeRing(e, scoreRing, pool, kScore);
    s->isRingScore = true;
    s->parentObj = root;
    Label(e, scoreRing, "x2", {0, 0.7f, 0});
    bonus->ringFever = fever;
    bonus->ringScore = scoreRing;
    return Finish(root, pole);
}

// Wraps a builder function as a pool template. Nothing is created until make is called, and each
// call builds a separate tree.
Prefab Template(engine::Engine& e, ObjectPool* pool, const std::string& name,
                std::function<SceneObject*(engine::Engine&, engine::Transform*, ObjectPool*)> make) {
    auto t = std::make_shared<PoolTemplate>();
    t->name = name;
    // A plain pointer is kept, so the engine must outlive the templates.
    engine::Engine* engine = &e;
    // The pool is held by Ref and looked up on each call, so the template does not keep a raw
    // pointer to a pool that may be destroyed.
    engine::Ref<ObjectPool> poolRef(pool);
    t->make = [engine, poolRef, make](engine::Transform* parent) {
        return make(*engine, parent, poolRef.get());
    };
    return t;
}

}  // namespace

void FlappyDunkPieces::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    using SceneKit::Sprite;
    // Sizes are in pixels at 100 per world unit, so the ring art is as wide as the colliders'
    // layout in MakeRing. A change to the opening or the rims changes both together.
    Vector2 back{kRingWidth * 100.0f, 34.0f};
    Vector2 front{kRingWidth * 100.0f, 22.0f};
    Sprite(library, "RingBack_Plain", back, Color(0.75f, 0.2f, 0.15f, 1));
    Sprite(library, "RingFront_Plain", front, Color(1.0f, 0.4f, 0.25f, 1));
    Sprite(library, "RingBack_Gold", back, Color(0.75f, 0.55f, 0.1f, 1));
    Sprite(library, "RingFront_Gold", front, Color(1.0f, 0.8f, 0.2f, 1));
    Sprite(library, "RingBack_Shield", back, Color(0.1f, 0.4f, 0.8f, 1));
    Sprite(library, "RingFront_Shield", front, Color(0.3f, 0.7f, 1.0f, 1));
    Sprite(library, "RingBack_Fever", back, Color(0.85f, 0.35f, 0.0f, 1));
    Sprite(library, "RingFront_Fever", front, Color(1.0f, 0.6f, 0.1f, 1));
    Sprite(library, "RingBack_Score", back, Color(0.45f, 0.15f, 0.7f, 1));
    Sprite(library, "RingFront_Score", front, Color(0.7f, 0.35f, 1.0f, 1));
    Sprite(library, "RingPole", {12, 400}, Color(0.85f, 0.85f, 0.9f, 0.7f));
    Sprite(library, "Star_Milestone", {70, 70}, Color(1.0f, 0.85f, 0.2f, 1));
    Sprite(library, "Shield_Badge_Round", {50, 50}, Color(0.3f, 0.7f, 1.0f, 1));
    Sprite(library, "Saw_Round", {120, 120}, Color(0.55f, 0.58f, 0.62f, 1));
    Sprite(library, "KeyOff_Round", {90, 90}, Color(0.95f, 0.75f, 0.15f, 1));
    Sprite(library, "KeyOn_Round", {90, 90}, Color(0.3f, 0.85f, 0.35f, 1));
    Sprite(library, "RingLock_Bar", {kRingWidth * 100.0f, 40.0f}, Color(0.4f, 0.4f, 0.45f, 1));
    Sprite(library, "Heart_Item", {90, 90}, Color(1.0f, 0.25f, 0.4f, 1));
    Sprite(library, "RingBurst_Back", back, Color(1, 1, 1, 1));
    Sprite(library, "Flash_Round", {160, 160}, Color(1.0f, 0.95f, 0.6f, 0.6f));
}

// Makes the ball's sensor and the hazards collide with each other and with nothing else. For each
// of the 32 layers the last argument is true, meaning ignore, unless the layer is the partner.
// Both calls are needed: the first alone would leave hazards colliding with the ball's solid body
// and the other layers.
void FlappyDunkPieces::SetUpLayers(engine::Engine& engine) {
    engine::Physics2D& physics = engine.System<engine::Physics2D>();
    for (int layer = 0; layer < 32; ++layer) {
        physics.IgnoreLayerCollision(kBallSensorLayer, layer, layer != kHazardLayer);
        physics.IgnoreLayerCollision(kHazardLayer, layer, layer != kBallSensorLayer);
    }
}

std::vector<PrefabWithValue> FlappyDunkPieces::Pieces(engine::Engine& engine, ObjectPool* pool) {
    auto ring = [](const RingLook& look, bool shield) {
        // The look and the flag are captured by value because the templates call this builder long
        // after Pieces has returned.
        return [look, shield](engine::Engine& e, engine::Transform* parent, ObjectPool* p) {
            SceneObject* root = RingPiece(e, parent, p, look, shield);
            // MakeRing draws the back half on the ring object itself, which is the root here, so
            // this finds the piece's main sprite.
            auto* back = root->GetComponent<engine::SpriteRenderer>();
            // The badge has to be added before Finish, or it would not follow the main sprite.
            if (shield)
                SceneKit::Draw(Child(e, root, "ShieldBadge", {0, 0.55f, 0}), "Shield_Badge_Round",
                               kFrontOrder);
            return Finish(root, back);
        };
    };
    auto milestone = [](engine::Engine& e, engine::Transform* parent, ObjectPool* p) {
        SceneObject* root = RingPiece(e, parent, p, kGold, false);
        SceneKit::Draw(Child(e, root, "Star", {0, 0.8f, 0}), "Star_Milestone", kFrontOrder);
        return Finish(root, root->GetComponent<engine::SpriteRenderer>());
    };
    // Returns a builder for a plain ring with one saw at the given offset from the ring's centre,
    // so the saw pieces differ only in that offset.
    auto sawed = [](Vector3 at) {
        return [at](engine::Engine& e, engine::Transform* parent, ObjectPool* p) {
            SceneObject* root = RingPiece(e, parent, p, kPlain, false);
            Saw(e, root, at);
            return Finish(root, root->GetComponent<engine::SpriteRenderer>());
        };
    };
    auto guarded = [](engine::Engine& e, engine::Transform* parent, ObjectPool* p) {
        SceneObject* root = RingPiece(e, parent, p, kPlain, false);
        // The saws stand level with the ring on both sides. With a radius of 0.6 their inner edges
        // are 1.7 from its centre, so the way in and out has to go over or under them.
        Saw(e, root, {-2.3f, 0.0f, 0});
        Saw(e, root, {2.3f, 0.0f, 0});
        return Finish(root, root->GetComponent<engine::SpriteRenderer>());
    };
    std::vector<PrefabWithValue> pieces;
    pieces.push_back({Template(engine, pool, "Ring_Plain", ring(kPlain, false)), 4});
    pieces.push_back({Template(engine, pool, "Ring_Milestone", milestone), 1});
    pieces.push_back({Template(engine, pool, "Ring_SawBelow", sawed({2.0f, -2.4f, 0})), 2});
    pieces.push_back({Template(engine, pool, "Ring_SawAbove", sawed({0.0f, 2.6f, 0})), 2});
    pieces.push_back({Template(engine, pool, "Ring_Double", DoublePiece), 1});
    pieces.push_back({Template(engine, pool, "Ring_Locked", LockPiece), 1});
    pieces.push_back({Template(engine, pool, "Ring_Shield", ring(kShield, true)), 1});
    pieces.push_back({Template(engine, pool, "Ring_Guarded", guarded), 1});
    pieces.push_back({Template(engine, pool, "Ring_Bonus", BonusPiece), 1});
    return pieces;
}

// The burst callback is copied into the template and handed to each heart made from it, so
// whatever it captures must stay valid as long as the template or its hearts are in use.
Prefab FlappyDunkPieces::Heart(engine::Engine& engine, ObjectPool* pool,
                               std::function<void(engine::Vector3)> burst) {
    return Template(engine, pool, "HeartItem",
                    [burst](engine::Engine& e, engine::Transform* parent, ObjectPool* p) {
                        SceneObject* heart = e.CreateObject("HeartItem", parent);
                        SceneKit::Draw(heart, "Heart_Item", kFrontOrder);
                        auto* trigger = heart->AddComponent<engine::CircleCollider2D>();
                        // Matches the heart's art, 90 pixels or 0.9 units wide.
                        trigger->setRadius(0.45f);
                        trigger->setIsTrigger(true);
                        auto* item = heart->AddComponent<ItemInteractive>();
                        item->objectPool = p;
                        item->playBurst = burst;
                        return heart;
                    });
}

// Returns the plain effect first and the fire effect second; callers that pick by index depend on
// that order. The two share one builder and differ only in the colour of the flash.
std::vector<Prefab> FlappyDunkPieces::RingEffects(engine::Engine& engine, ObjectPool* pool) {
    auto effect = [](bool fire) {
        return [fire](engine::Engine& e, engine::Transform* parent, ObjectPool* p) {
            SceneObject* o = e.CreateObject("RingEffect", parent);
            auto* destroy = o->AddComponent<RingDestroy>();
            destroy->objectPool = p;
            destroy->srBack = SceneKit::Draw(o, "RingBurst_Back", kBackOrder);
            destroy->srFront =
                SceneKit::Draw(Child(e, o, "Front", {0, -0.12f, 0}), "RingBurst_Back", kFrontOrder);
            SceneObject* fx = Child(e, o, "FX", {0, 0, 0});
            engine::SpriteRenderer* flash = SceneKit::Draw(fx, "Flash_Round", kFrontOrder);
            if (fire) flash->color = Color(1.0f, 0.45f, 0.1f, 0.8f);
            // The flash starts hidden and is handed to RingDestroy, which holds all parts of the
            // effect.
            fx->SetActive(false);
            destroy->FX = fx;
            return o;
        };
    };
    return {Template(engine, pool, "DestroyPlain", effect(false)),
            Template(engine, pool, "DestroyFire", effect(true))};
}

}  // namespace FlappyDunk::SamoLD
