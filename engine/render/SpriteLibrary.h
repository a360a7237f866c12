#pragma once

#include <map>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/Sprite.h"

namespace engine {

class Engine;

// Sprites by name for one engine. Asking for an unknown name builds a placeholder once and keeps it, so
// the same name always answers the same sprite.
class SpriteLibrary : public EngineSystem {
public:
    static SpriteLibrary& Of(Engine& engine);
    // The current engine's sprite by name (a loose placeholder when no engine runs).
    static SpriteRef Load(const std::string& name);

    // The sprite with this name, built as a placeholder on first request. An empty name answers null.
    SpriteRef Get(const std::string& name);
    // The sprite with this name if registered or built before, else null.
    SpriteRef Find(const std::string& name) const;
    // Adds or replaces a sprite under its name.
    SpriteRef Register(Sprite sprite);
    bool Contains(const std::string& name) const { return sprites_.count(name) != 0; }
    size_t size() const { return sprites_.size(); }
    void Clear() { sprites_.clear(); }

    // Size given to placeholders built on demand.
    Vector2 placeholderSize{100, 100};

private:
    std::map<std::string, SpriteRef> sprites_;
};

}  // namespace engine
