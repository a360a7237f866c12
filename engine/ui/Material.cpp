#include "engine/ui/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

Material::Vec4 Material::GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? Vec4{} : it->second;
}

std::string Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string() : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) || colors_.count(property) || vectors_.count(property) ||
           textures_.count(property);
}

}  // namespace engine
