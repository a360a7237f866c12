#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
class SpriteLibrary;
class SpriteRenderer;
class Transform;
}  // namespace engine
class SoundAll;

// What every scene builder makes the same way: its plain coloured sprites, the objects that draw them, the
// coloured primitive blocks of 3D scenes and the effect player. A builder's own shapes stay in its file.
namespace SceneKit {

// Pixels in one world unit: a sprite of 100 by 100 pixels covers one unit square.
inline constexpr float kPixelsPerUnit = 100.0f;

// Registers a plain sprite of `pixels` tinted `color` under `name`, unless the library holds that name
// already (the first registration wins, so scenes built again keep their sprites).
void Sprite(engine::SpriteLibrary& library, const std::string& name, engine::Vector2 pixels,
            engine::Color color);
void Sprite(engine::Engine& engine, const std::string& name, engine::Vector2 pixels, engine::Color color);
// The same, sized in world units.
void UnitSprite(engine::SpriteLibrary& library, const std::string& name, engine::Vector2 units,
                engine::Color color);
void UnitSprite(engine::Engine& engine, const std::string& name, engine::Vector2 units, engine::Color color);

// A sprite renderer added to `o`, drawing the sprite named `sprite` of o's engine at `order`.
engine::SpriteRenderer* Draw(engine::SceneObject* o, const std::string& sprite, int order);
// A child of `parent` named `name` at `local`, drawing the sprite named `sprite` of the running engine at
// `order`; answers its renderer (SpriteObject answers the object).
engine::SpriteRenderer* SpriteAt(engine::SceneObject* parent, const std::string& name,
                                 const std::string& sprite, engine::Vector3 local, int order);
engine::SceneObject* SpriteObject(engine::SceneObject* parent, const std::string& name,
                                  const std::string& sprite, engine::Vector3 local, int order);

// A coloured primitive (a box unless told) named `name` under `parent`, at `at` with the scale `size`.
engine::SceneObject* Block(engine::Engine& e, const std::string& name, engine::Transform* parent,
                           engine::Vector3 at, engine::Vector3 size, engine::Color color,
                           engine::PrimitiveType type = engine::PrimitiveType::Cube);

// The scene's effect player on an object of its own: a source that does not play on waking and the clips
// named `clips`, played by their index. The caller sets looping and the like on its source.
SoundAll* Sounds(engine::Scene& scene, const std::string& name, const std::vector<std::string>& clips);
// The same on a child of `parent`.
SoundAll* Sounds(engine::SceneObject* parent, const std::string& name, const std::vector<std::string>& clips);
// The same added to an object that exists.
SoundAll* SoundsOn(engine::SceneObject* obj, const std::vector<std::string>& clips);

}  // namespace SceneKit
