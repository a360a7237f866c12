/*
 * Keeps one copy of a material for each base name and colour, or base name and texture, so equal
 * requests share it. A request builds its key, searches the map for its kind, and makes and stores
 * a copy only on a miss. The manager is itself a component on an object that the first Instance
 * call creates.
 */
#include "minigames/pets_music/voice_runner/ExtraMaterialManager.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Minigame::KirPA {

ExtraMaterialManager& ExtraMaterialManager::Instance(engine::Engine& engine) {
    if (!instance_)
        instance_ = engine.CreateObject("PfMaterialManager")->AddComponent<ExtraMaterialManager>();
    return *instance_;
}

bool ExtraMaterialManager::HaveInstance() {
    return static_cast<bool>(instance_);
}

engine::MaterialRef ExtraMaterialManager::GetColorMat(const engine::MaterialRef& base, engine::Color color,
                                                      const std::string& propertyName) {
    std::string name = base ? base->name : std::string();
    ColorKey key{name, color.r, color.g, color.b, color.a};
    auto found = colorMat_.find(key);
    if (found != colorMat_.end()) return found->second;
    // Copying by value leaves the base's own colour untouched; a null base gives a
    // default-constructed material instead.
    auto copy = base ? std::make_shared<engine::Material>(*base) : std::make_shared<engine::Material>();
    copy->SetColor(propertyName, color);
    copy->name = name;
    colorMat_[key] = copy;
    return copy;
}

engine::MaterialRef ExtraMaterialManager::GetTextureMat(const engine::MaterialRef& base,
                                                        const std::string& texture,
                                                        const std::string& propertyName) {
    std::string name = base ? base->name : std::string();
    auto key = std::make_pair(name, texture);
    auto found = textureMat_.find(key);
    if (found != textureMat_.end()) return found->second;
    auto copy = base ? std::make_shared<engine::Material>(*base) : std::make_shared<engine::Material>();
    copy->SetTexture(propertyName, texture);
    copy->name = name;
    textureMat_[key] = copy;
    return copy;
}

void ExtraMaterialManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying another one leaves it in
    // place.
    if (instance_.get() == this) instance_ = nullptr;
}

}  // namespace Minigame::KirPA
