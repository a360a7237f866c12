/*
 * Turns the authored chapter layouts into scene objects and registers them with the manager and
 * the tap handler. For each layout BuildChapter makes a root holding the scenery, one
 * ChapterObject per piece and a pet; Sprite makes the pictures and Tappable adds what a touch
 * needs. Chapters are pushed in table order and DecorManager uses that position as the chapter
 * index, so the table's order must agree with chapterIndex. The room is left inactive until
 * DecorManager::Toggle shows it.
 */
#include "hub/decor/DecorRoomBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hub/data/DecorChapters.h"
#include "hub/decor/AppearableObject.h"
#include "hub/decor/ChapterController.h"
#include "hub/decor/ChapterObject.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/InteractManager.h"
#include "hub/decor/InteractableWithAnim.h"

namespace Quillo::Minigame::LobbyDecoration::DecorRoomBuilder {
namespace {

using engine::SceneObject;

engine::SpriteRenderer* Sprite(SceneObject* parent, const std::string& name, const std::string& sprite,
                               engine::Vector2 position, engine::Vector2 size, engine::Color color,
                               int order) {
    SceneObject* o = parent->CreateChild(name);
    o->transform()->setLocalPosition({position.x, position.y, 0});
    o->transform()->setLocalScale({size.x, size.y, 1});
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    // Room sprites are plain shapes of the piece's colour; the build screen shows the same sprite.
    auto& library = engine::SpriteLibrary::Of(o->engine());
    // A shape of 100 pixels at 100 to the unit is one unit across, so the scale set above is the
    // size in units: {1.4, 1.2} makes a pet 1.4 wide.
    engine::Sprite shape(sprite, {100, 100}, 100.0f);
    shape.color = color;
    renderer->sprite = library.Register(shape);
    renderer->sortingOrder = order;
    return renderer;
}

// The controller is built on the first call and shared by every tappable piece. Setting isTouch
// enters Touch from any state; Touch doesn't loop and goes back to Idle when it has played
// through.
engine::AnimatorControllerRef TouchController() {
    static engine::AnimatorControllerRef controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("isTouch", engine::AnimatorControllerParameterType::Trigger);
        c->AddParameter("idleFactor", engine::AnimatorControllerParameterType::Float);
        c->AddParameter("touchFactor", engine::AnimatorControllerParameterType::Float);
        c->AddState("Idle", 1.0f, true);
        c->AddState("Touch", 0.6f, false);
        c->AddAnyStateTransition("Touch").When("isTouch");
        c->AddTransition("Touch", "Idle").ExitTime(1.0f);
        return c;
    }();
    return controller;
}

InteractableWithAnim* Tappable(engine::SpriteRenderer* renderer, int priority, const std::string& sound) {
    SceneObject* o = renderer->gameObject();
    auto* collider = o->AddComponent<engine::BoxCollider2D>();
    auto* animator = o->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(TouchController());
    auto* tap = o->AddComponent<InteractableWithAnim>();
    tap->priorityOrder = priority;
    tap->detectCollider = collider;
    tap->arrAnimators = {animator};
    tap->isSound = true;
    tap->interactSound = engine::AudioClipLibrary::Of(o->engine()).Get(sound);
    return tap;
}

void BuildChapter(SceneObject* room, const HubTables::DecorChapterLayout& layout, DecorManager& decor,
                  InteractManager& interact) {
    const D_ChapterInfo& info = layout.info;
    SceneObject* root = room->CreateChild("Chapter_" + std::to_string(info.chapterIndex));
    auto* chapter = root->AddComponent<ChapterController>();
    // The chapter points into the layout table rather than holding a copy, so the table's entries
    // must stay in place for as long as the room exists.
    chapter->dataChapter = &info;
    Sprite(root, "Wall", "decor_wall_" + std::to_string(info.chapterIndex), {0, 3.0f}, {15.0f, 13.0f},
           layout.wall, -20);
    // The wall reaches down to y -3.5 and the floor up to -3, so they overlap by half a unit, and
    // the floor's higher order draws it over the seam.
    Sprite(root, "Floor", "decor_floor_" + std::to_string(info.chapterIndex), {0, -6.5f}, {15.0f, 7.0f},
           layout.floor, -19);
    // A piece's place in the list is its object id, for its texts, its purchase record and its
    // drawing order. Moving a piece within the table would therefore hand its purchase to another
    // one.
    for (size_t id = 0; id < layout.pieces.size(); ++id) {
        const HubTables::DecorPiece& piece = layout.pieces[id];
        const InfoObject* object = info.FindInfo(static_cast<int>(id));
        SceneObject* objectRoot = root->CreateChild("Object_" + std::to_string(id));
        auto* chapterObject = objectRoot->AddComponent<ChapterObject>();
        chapterObject->SetId(static_cast<int>(id));
        // Position and the appearing scale belong to Piece and the authored size to its child
        // sprite, so the animation can scale Piece without disturbing the size.
        SceneObject* pieceRoot = objectRoot->CreateChild("Piece");
        pieceRoot->transform()->setLocalPosition({piece.position.x, piece.position.y, 0});
        auto* renderer = Sprite(pieceRoot, "Sprite", object ? object->iconObject : "decor_piece", {0, 0},
                                piece.size, piece.color, static_cast<int>(id));
        auto* appear = pieceRoot->AddComponent<AppearableObject>();
        appear->isSpriteRender = true;
        appear->spriteRenderer = renderer;
        appear->isAlpha = true;
        appear->isScale = true;
        appear->targetScaler = pieceRoot;
        appear->easeScale = engine::Ease::OutBack;
        appear->isTriggerAfterAnim = true;
        InteractableWithAnim* tap = Tappable(renderer, 1, "decor_touch");
        appear->interactableObject = tap;
        chapterObject->arrObjects = {appear};
        chapter->arrObjectToUnlock.push_back(chapterObject);
        interact.arrInteractableObjects.push_back(tap);
    }
    // The pet sits in front of the furniture and wins every overlapping tap.
    auto* pet = Sprite(root, "Pet", "decor_pet_" + std::to_string(info.chapterIndex), layout.petPosition,
                       {1.4f, 1.2f}, engine::Color(1.0f, 0.65f, 0.3f, 1), 50);
    // The pet has no ChapterObject, so it is never for sale and IsAllObjectsUnlocked takes no
    // account of it.
    interact.arrInteractableObjects.push_back(Tappable(pet, 5, "decor_pet"));
    decor.arrChapters.push_back(chapter);
}

}  // namespace

void Build(engine::Scene& scene, DecorManager& decor, InteractManager& interact) {
    SceneObject* room = scene.CreateObject("DecorRoom");
    for (const auto& layout : HubTables::DecorChapters()) BuildChapter(room, layout, decor, interact);
    auto* fireworks = room->CreateChild("Fireworks")->AddComponent<engine::ParticleSystem>();
    // Nothing plays until EnableFireworks, and because the effect loops it goes on until
    // DisableFireworks.
    fireworks->playOnAwake = false;
    fireworks->looping = true;
    fireworks->startColor = engine::Color(1.0f, 0.85f, 0.3f, 1);
    fireworks->transform()->setLocalPosition({0, 4.0f, 0});
    decor.fxFireworks = fireworks;
    decor.roomView = room;
    room->SetActive(false);
}

}  // namespace Quillo::Minigame::LobbyDecoration::DecorRoomBuilder
