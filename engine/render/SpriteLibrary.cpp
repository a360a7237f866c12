/*
 * Hands out shared sprites by name, building tinted placeholders where none is registered. Load
 * uses the current engine's library when there is one. Otherwise it builds a sprite that no map
 * keeps, so two such calls give two separate objects.
 */
#include "engine/render/SpriteLibrary.h"

#include <functional>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// A stable pastel tint per name so placeholders are told apart on screen.
Color PlaceholderTint(const std::string& name) {
    size_t h = std::hash<std::string>{}(name);
    auto channel = [&](int shift) {
        // One hash byte becomes a channel from 0.55 to 1.0: byte 0 gives 0.55, byte 255 gives 1.0.
        return 0.55f + 0.45f * static_cast<float>((h >> shift) & 0xFF) / 255.0f;
    };
    return {channel(0), channel(8), channel(16), 1.0f};
}
}  // namespace

SpriteLibrary& SpriteLibrary::Of(Engine& engine) {
    return engine.System<SpriteLibrary>();
}

SpriteRef SpriteLibrary::Load(const std::string& name) {
    if (Engine* e = Engine::Current()) return Of(*e).Get(name);
    if (name.empty()) return nullptr;
    auto s = std::make_shared<Sprite>(name);
    s->color = PlaceholderTint(name);
    return s;
}

SpriteRef SpriteLibrary::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    auto s = std::make_shared<Sprite>(name, placeholderSize);
    s->color = PlaceholderTint(name);
    sprites_[name] = s;
    return s;
}

SpriteRef SpriteLibrary::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

SpriteRef SpriteLibrary::Register(Sprite sprite) {
    auto s = std::make_shared<Sprite>(std::move(sprite));
    // Code still holding a replaced SpriteRef keeps the old sprite.
    sprites_[s->name] = s;
    return s;
}

}  // namespace engine
