/*
 * Holds the table of hand-made levels and turns one entry into a live object tree.
 * BuildSaveDogeMap registers the looks, then creates the ground, walls, traps, falling boxes,
 * dogs, nests and tutorial stroke under one root, and records on the MapSaveDoge component the
 * parts that play needs later. Solid pieces all go through Block, so they share one object layout
 * and one physics layer. Bees are not made with the map: each nest receives a callback that builds
 * one in the map's theme when asked.
 */
#include "minigames/brainrot_voice/save_doge/SaveDogeMaps.h"

#include <string>

#include "core/kits/SceneKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/save_doge/ActorSave.h"
#include "minigames/brainrot_voice/save_doge/BeeMove.h"
#include "minigames/brainrot_voice/save_doge/LavaFx.h"
#include "minigames/brainrot_voice/save_doge/LevelSaveDogeData.h"
#include "minigames/brainrot_voice/save_doge/NestManager.h"
#include "minigames/brainrot_voice/save_doge/Poison.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"
#include "minigames/brainrot_voice/save_doge/TutHandSaveDoge.h"
#include "minigames/brainrot_voice/save_doge/TutSave.h"

namespace TobiRK::SaveDoge {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// The table is built on the first call and shared afterwards, so references into it stay valid.
// Entries are filled by position in the field order of SaveDogeMap: theme, dogs, nests, ground,
// walls, traps, falling, guide. An empty pair of braces therefore has to stay in place, or every
// later list slides into the wrong field. Boxes written with two pairs only get angle 0.
const std::vector<SaveDogeMap>& SaveDogeMaps() {
    static const std::vector<SaveDogeMap> maps = {
        // 1: one dog on the floor, one nest; the guide draws a roof over it.
        {TypeMap::Normal,
         {{0, -3.0f}},
         {{{-3.2f, 4.0f}, false, 3}},
         {{{0, -4.0f}, {9, 1}}},
         {},
         {},
         {},
         {{-1.6f, -3.4f}, {-1.6f, -1.6f}, {0, -1.0f}, {1.6f, -1.6f}, {1.6f, -3.4f}}},
        // 2: lava below the ledge, two nests.
        {TypeMap::Lava,
         {{0.5f, -1.9f}},
         {{{-3.4f, 4.2f}, false, 3}, {{3.4f, 4.2f}, true, 3}},
         {{{0.5f, -2.9f}, {4, 1}}},
         {{{4.7f, -1.0f}, {0.6f, 4}}},
         {{{0, -6.0f}, {11, 1.2f}}},
         {},
         {{-1.2f, -2.3f}, {-1.2f, -0.5f}, {0.5f, 0.1f}, {2.2f, -0.5f}, {2.2f, -2.3f}}},
        // 3: two dogs side by side under a falling crate.
        {TypeMap::Normal,
         {{-1.0f, -3.0f}, {1.0f, -3.0f}},
         {{{3.3f, 4.0f}, true, 4}},
         {{{0, -4.0f}, {9, 1}}},
         {},
         {{{-4.2f, -3.3f}, {1.2f, 0.5f}}},
         {{{3.0f, 1.5f}, {1.0f, 1.0f}}},
         {{-2.6f, -3.4f}, {-2.6f, -1.4f}, {0, -0.6f}, {2.6f, -1.4f}, {2.6f, -3.4f}}},
        // 4: poison pool, a wall on the left.
        {TypeMap::Poison,
         {{-0.5f, -1.9f}},
         {{{3.2f, 4.4f}, true, 4}},
         {{{-0.5f, -2.9f}, {4, 1}}},
         {{{-4.6f, 0}, {0.6f, 6}}},
         {{{0, -6.0f}, {11, 1.2f}}},
         {},
         {{-2.2f, -2.3f}, {-2.2f, -0.5f}, {-0.5f, 0.1f}, {1.2f, -0.5f}, {1.2f, -2.3f}}},
        // 5: two dogs on two ledges, a falling stone over each.
        {TypeMap::Candy,
         {{-2.5f, -1.9f}, {2.5f, -1.9f}},
         {{{0, 4.6f}, false, 3}, {{0, 4.6f}, true, 3}},
         {{{-2.5f, -2.9f}, {3, 1}}, {{2.5f, -2.9f}, {3, 1}}},
         {},
         {{{0, -6.0f}, {11, 1.2f}}},
         {{{-2.5f, 2.0f}, {0.8f, 0.8f}}, {{2.5f, 2.0f}, {0.8f, 0.8f}}},
         {{-4.2f, -2.3f}, {-4.2f, -0.6f}, {0, 0.4f}, {4.2f, -0.6f}, {4.2f, -2.3f}}},
        // 6: snow, three nests.
        {TypeMap::Snow,
         {{0, -3.0f}},
         {{{-3.4f, 4.0f}, false, 3}, {{3.4f, 4.0f}, true, 3}, {{-3.4f, 1.0f}, false, 2}},
         {{{0, -4.0f}, {9, 1}}},
         {{{4.7f, -2.0f}, {0.6f, 3}}},
         {},
         {{{-1.5f, 2.5f}, {0.9f, 0.9f}}},
         {{-1.6f, -3.4f}, {-1.6f, -1.6f}, {0, -1.0f}, {1.6f, -1.6f}, {1.6f, -3.4f}}},
    };
    return maps;
}

namespace {

// Both names must match the templates registered by the scene builder, where the bubble objects
// are made.
constexpr const char* kLavaBubble = "SaveDoge/LavaBubble";
constexpr const char* kPoisonBubble = "SaveDoge/PoisonBubble";

void Sprite(engine::Engine& e, const std::string& name, Color color) {
    SceneKit::Sprite(e, name, {100, 100}, color);
}

// The root keeps scale 1 and only the "Sprite" child is stretched to the box size, while the
// collider on the root takes that size directly. Children added to the root later, such as eyes
// and bubbles, thus keep their own proportions. The turn is set on the root, so look and collider
// rotate together.
SceneObject* Block(SceneObject* parent, const char* name, const char* tag, const MapBox& box,
                   const std::string& sprite, int order) {
    SceneObject* o = parent->CreateChild(name);
    o->setTag(tag);
    // The line drawer's obstacle mask selects this layer. Dogs and falling crates are made here
    // too, so they block the stroke just as floors and walls do.
    o->setLayer(kObstacleLayer);
    o->transform()->setLocalPosition({box.at.x, box.at.y, 0});
    o->transform()->setLocalEulerAngles({0, 0, box.angle});
    SceneObject* look = o->CreateChild("Sprite");
    look->transform()->setLocalScale({box.size.x, box.size.y, 1});
    auto* r = look->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    r->sortingOrder = order;
    o->AddComponent<engine::BoxCollider2D>()->setSize(box.size);
    return o;
}

// Bubbles rising over a lava or poison pool, across its width.
void AddBubbles(SceneObject* pool, TypeMap type, const MapBox& box) {
    SceneObject* o = pool->CreateChild("Bubbles");
    // The caller asks for bubbles only on lava and poison maps, so everything that is not poison
    // can be treated as lava.
    LavaFx* fx = type == TypeMap::Poison ? o->AddComponent<Poison>() : o->AddComponent<LavaFx>();
    fx->lavaFx = {type == TypeMap::Poison ? kPoisonBubble : kLavaBubble};
    // The limits follow from the pool's size. For the 11 by 1.2 pool they come out as 5.1, -0.3
    // and 1.2, the last being 0.6 above the pool's top edge. A pool narrower than 0.8 would turn
    // the first one negative.
    fx->x = box.size.x / 2.0f - 0.4f;
    fx->y1 = -box.size.y / 4.0f;
    fx->y2 = box.size.y / 2.0f + 0.6f;
    fx->timeMove = 1.2f;
}

BeeMove* MakeBee(SceneObject* nest, TypeMap type) {
    SceneObject* o = nest->CreateChild("Bee");
    o->setTag("Bee");
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    // Without gravity the bee does not sink by itself, and the drag bleeds off speed between
    // pushes.
    body->setGravityScale(0);
    body->setDrag(1.5f);
    // Automatic mass goes off before the mass is set, so that 0.5 counts whatever the collider's
    // size.
    body->setUseAutoMass(false);
    body->setMass(0.5f);
    o->AddComponent<engine::CircleCollider2D>()->setRadius(0.25f);
    // The theme's bee look; a theme without one gives a bee without a look, which still flies.
    SaveDogeManager* m = SaveDogeManager::Ins;
    // Falls back to the default data when there is no manager or it has no data, so a bee can be
    // built in either case.
    const LevelSaveDogeData& data = m && m->levelData ? *m->levelData : LevelSaveDogeData::Default();
    if (const std::string* skin = data.GetSkeletonsBee(type)) {
        SceneObject* look = o->CreateChild("Skin");
        look->transform()->setLocalScale({0.5f, 0.4f, 1});
        auto* r = look->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load(*skin);
        r->sortingOrder = 6;
    }
    auto* bee = o->AddComponent<BeeMove>();
    bee->rgBee = body;
    // Finds the child by the name given above; the two strings must stay the same. With no look
    // the field is left unset.
    if (engine::Transform* look = o->transform()->Find("Skin")) bee->skeletonAnimation = look->gameObject();
    return bee;
}

}  // namespace

MapSaveDoge* BuildSaveDogeMap(SceneObject* parent, int index) {
    const auto& maps = SaveDogeMaps();
    if (maps.empty() || !parent) {
        engine::Log::Error("SaveDoge: no map template to build.");
        return nullptr;
    }
    // Only the table lookup wraps: with six maps, index 6 builds the first one again, yet its root
    // is still named MapSaveDoge_7.
    const SaveDogeMap& data = maps[static_cast<size_t>(index) % maps.size()];
    engine::Engine& e = parent->engine();
    // The looks are registered before anything below is built, because blocks, eyes, nests and the
    // hand load them by name.
    Sprite(e, "SaveDoge_Floor", Color(0.45f, 0.32f, 0.2f, 1));
    Sprite(e, "SaveDoge_Wall", Color(0.35f, 0.35f, 0.4f, 1));
    Sprite(e, "SaveDoge_Lava", Color(1.0f, 0.35f, 0.05f, 1));
    Sprite(e, "SaveDoge_Poison", Color(0.45f, 0.85f, 0.2f, 1));
    Sprite(e, "SaveDoge_Crate", Color(0.75f, 0.55f, 0.3f, 1));
    Sprite(e, "SaveDoge_Dog", Color(0.95f, 0.75f, 0.45f, 1));
    Sprite(e, "SaveDoge_EyeDot", Color(0.1f, 0.1f, 0.1f, 1));
    Sprite(e, "SaveDoge_Nest", Color(0.8f, 0.6f, 0.15f, 1));
    Sprite(e, "SaveDoge_BeeCircle", Color(1.0f, 0.85f, 0.1f, 1));
    Sprite(e, "SaveDoge_BeeLavaCircle", Color(1.0f, 0.5f, 0.2f, 1));
    Sprite(e, "SaveDoge_BeePoisonCircle", Color(0.6f, 1.0f, 0.3f, 1));
    Sprite(e, "SaveDoge_BeeCandyCircle", Color(1.0f, 0.6f, 0.85f, 1));
    Sprite(e, "SaveDoge_BeeSnowCircle", Color(0.85f, 0.95f, 1.0f, 1));
    Sprite(e, "SaveDoge_Hand", Color(1.0f, 0.88f, 0.75f, 1));

    SceneObject* root = parent->CreateChild(std::string("MapSaveDoge_").append(std::to_string(index + 1)));
    auto* map = root->AddComponent<MapSaveDoge>();
    map->typeMap = data.typeMap;
    for (const MapBox& b : data.ground) Block(root, "Floor", "Untagged", b, "SaveDoge_Floor", 1);
    for (const MapBox& b : data.walls) Block(root, "Wall", "Wall", b, "SaveDoge_Wall", 1);
    // In the other themes a trap looks like a wall and has no bubbles; only its "Trap" tag sets it
    // apart, as with the low box of map 3.
    const char* trapLook = data.typeMap == TypeMap::Lava     ? "SaveDoge_Lava"
                           : data.typeMap == TypeMap::Poison ? "SaveDoge_Poison"
                                                             : "SaveDoge_Wall";
    for (const MapBox& b : data.traps) {
        SceneObject* trap = Block(root, "Trap", "Trap", b, trapLook, 2);
        if (data.typeMap == TypeMap::Lava || data.typeMap == TypeMap::Poison)
            AddBubbles(trap, data.typeMap, b);
    }
    for (const MapBox& b : data.falling) {
        SceneObject* o = Block(root, "Falling", "Untagged", b, "SaveDoge_Crate", 3);
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        // A kinematic body ignores gravity, so the crate hangs where it was placed. The map keeps
        // the body in its list so that it can be let go later.
        body->setBodyType(engine::RigidbodyType2D::Kinematic);
        map->listObstacleNonKinematic.emplace_back(body);
    }
    int n = 0;
    for (Vector2 at : data.dogs) {
        SceneObject* o =
            Block(root, n == 0 ? "Doge" : "Doge2", "Actor", {at, {1.0f, 1.0f}}, "SaveDoge_Dog", 4);
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        // Keeps the dog upright when something knocks against it.
        body->setFreezeRotation(true);
        // The eyes hang on the dog's root, not on its stretched look, so turning the look does not
        // move them.
        for (float x : {-0.2f, 0.2f}) {
            SceneObject* eye = o->CreateChild("Eye");
            eye->transform()->setLocalPosition({x, 0.15f, 0});
            eye->transform()->setLocalScale({0.12f, 0.12f, 1});
            auto* r = eye->AddComponent<engine::SpriteRenderer>();
            r->sprite = engine::SpriteLibrary::Load("SaveDoge_EyeDot");
            r->sortingOrder = 5;
        }
        // The look faces a random way; the body itself is never turned.
        engine::Transform* look = o->GetComponentInChildren<engine::SpriteRenderer>()->transform();
        if (e.random().Value() < 0.5f) look->setLocalEulerAngles({0, 180, 0});
        auto* actor = o->AddComponent<ActorSave>();
        actor->skeletonActor = look->gameObject();
        map->Doge.emplace_back(actor);
        ++n;
    }
    for (const MapNest& nestData : data.nests) {
        SceneObject* o = root->CreateChild("Nest");
        o->transform()->setLocalPosition({nestData.at.x, nestData.at.y, 0});
        auto* nest = o->AddComponent<NestManager>();
        nest->numBee = nestData.numBee;
        nest->isLeft = nestData.isLeft;
        // The nest's look is a scaled child, so bees made under the nest do not inherit its
        // stretch.
        SceneObject* front = o->CreateChild("NestOut");
        front->transform()->setLocalScale({0.9f, 1.1f, 1});
        auto* r = front->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load("SaveDoge_Nest");
        r->sortingOrder = 7;
        nest->spriteNestOut = r;
        TypeMap type = data.typeMap;
        // The lambda holds its own copy of the theme, so it needs none of this call's locals when
        // a bee is requested later.
        nest->createBee = [type](SceneObject* p) { return MakeBee(p, type); };
        map->nestManagers.emplace_back(nest);
    }
    SceneObject* tut = root->CreateChild("ObjectTut");
    auto* guide = tut->AddComponent<engine::LineRenderer>();
    guide->startWidth = guide->endWidth = 0.12f;
    guide->startColor = guide->endColor = Color(1, 1, 1, 0.7f);
    guide->sortingOrder = 9;
    auto* tutSave = tut->AddComponent<TutSave>();
    tutSave->lineTut = guide;
    int point = 0;
    // Points are added in stroke order, and the hand follows them in that same order.
    for (Vector2 p : data.guide) {
        SceneObject* o = tut->CreateChild(std::string("Point").append(std::to_string(point++)));
        o->transform()->setLocalPosition({p.x, p.y, 0});
        tutSave->tut.emplace_back(o);
    }
    SceneObject* hand = tut->CreateChild("Hand");
    hand->transform()->setLocalScale({0.6f, 0.8f, 1});
    auto* handLook = hand->AddComponent<engine::SpriteRenderer>();
    handLook->sprite = engine::SpriteLibrary::Load("SaveDoge_Hand");
    handLook->sortingOrder = 10;
    auto* tutHand = tut->AddComponent<TutHandSaveDoge>();
    tutHand->tutSave = tutSave;
    tutHand->transHands = hand;
    tutSave->tutHand = tutHand;
    // Hidden only once guide, points and hand are linked, so that showing it later finds
    // everything in place.
    tut->SetActive(false);
    map->objectTut = tut;
    return map;
}

}  // namespace TobiRK::SaveDoge
