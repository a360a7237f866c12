/*
 * Helpers that build scene parts in code. Sprites are first registered by name in the engine's
 * library, and Draw, SpriteAt and SpriteObject then look them up by that name, so registration has
 * to come before drawing. The forms that take an engine, a scene or a parent only find the library
 * or make the object, then hand over to one shared function. Pointers to objects passed in are
 * used without a null check.
 */
#include "core/kits/SceneKit.h"

#include "core/kits/SoundAll.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace SceneKit {

void Sprite(engine::SpriteLibrary& library, const std::string& name, engine::Vector2 pixels,
            engine::Color color) {
    // A second call with the same name leaves the first size and colour in place, even if it
    // passes others.
    if (library.Contains(name)) return;
    engine::Sprite sprite(name, pixels);
    sprite.color = color;
    library.Register(sprite);
}

void Sprite(engine::Engine& engine, const std::string& name, engine::Vector2 pixels, engine::Color color) {
    Sprite(engine::SpriteLibrary::Of(engine), name, pixels, color);
}

void UnitSprite(engine::SpriteLibrary& library, const std::string& name, engine::Vector2 units,
                engine::Color color) {
    // Converts to pixels on each axis: 1.5 by 2 units registers a sprite of 150 by 200 pixels.
    Sprite(library, name, {units.x * kPixelsPerUnit, units.y * kPixelsPerUnit}, color);
}

void UnitSprite(engine::Engine& engine, const std::string& name, engine::Vector2 units, engine::Color color) {
    UnitSprite(engine::SpriteLibrary::Of(engine), name, units, color);
}

engine::SpriteRenderer* Draw(engine::SceneObject* o, const std::string& sprite, int order) {
    // Adds a new renderer on each call, so a second Draw on the same object does not replace the
    // first sprite.
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::SpriteLibrary::Of(o->engine()).Get(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

engine::SpriteRenderer* SpriteAt(engine::SceneObject* parent, const std::string& name,
                                 const std::string& sprite, engine::Vector3 local, int order) {
    engine::SceneObject* obj = parent->CreateChild(name);
    // The position is relative to the parent, so the sprite moves along with it.
    obj->transform()->setLocalPosition(local);
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::SpriteLibrary::Load(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

engine::SceneObject* SpriteObject(engine::SceneObject* parent, const std::string& name,
                                  const std::string& sprite, engine::Vector3 local, int order) {
    return SpriteAt(parent, name, sprite, local, order)->gameObject();
}

engine::SceneObject* Block(engine::Engine& e, const std::string& name, engine::Transform* parent,
                           engine::Vector3 at, engine::Vector3 size, engine::Color color,
                           engine::PrimitiveType type) {
    engine::SceneObject* o = engine::MeshRenderer::CreatePrimitive(e, type, name, color, parent);
    // Position and scale are both local, so a scaled parent also changes the final place and size
    // of the block.
    o->transform()->setLocalPosition(at);
    o->transform()->setLocalScale(size);
    return o;
}

// Both Sounds forms end here, so the effect player is set up the same way however its object was
// made.
SoundAll* SoundsOn(engine::SceneObject* obj, const std::vector<std::string>& clips) {
    auto* sounds = obj->AddComponent<SoundAll>();
    auto* source = obj->AddComponent<engine::AudioSource>();
    // Switched off while the scene is being built, so that the source waits for an effect to be
    // asked for.
    source->playOnAwake = false;
    sounds->fxSound = source;
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(obj->engine());
    // Clips are added in the order given and duplicates are kept, so an index into clips is the
    // same index into audioClips.
    for (const std::string& clip : clips) sounds->audioClips.push_back(library.Get(clip));
    return sounds;
}

SoundAll* Sounds(engine::Scene& scene, const std::string& name, const std::vector<std::string>& clips) {
    return SoundsOn(scene.CreateObject(name), clips);
}

SoundAll* Sounds(engine::SceneObject* parent, const std::string& name,
                 const std::vector<std::string>& clips) {
    // Created through the parent's own engine, which keeps the player in the same engine as the
    // object it hangs under.
    return SoundsOn(parent->engine().CreateObject(name, parent->transform()), clips);
}

}  // namespace SceneKit
