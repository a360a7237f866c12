/*
 * Stores material properties in one map per value type, keyed by name. Getters use find and fall
 * back to a default, so reading a missing property never creates an entry that HasProperty would
 * then report. Texture scale and offset share one vector, so each of their setters has to carry
 * the other half over.
 */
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

TextureRef Material::GetTextureRef(const std::string& property) const {
    // Null can come back for a property that GetTexture has a name for, since setting a texture by
    // name alone fills only textures_.
    auto it = textureRefs_.find(property);
    return it == textureRefs_.end() ? nullptr : it->second;
}

Vector2 Material::GetTextureScale(const std::string& property) const {
    auto it = vectors_.find(property + "_ST");
    return it == vectors_.end() ? Vector2{1, 1} : Vector2{it->second.x, it->second.y};
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
    auto it = vectors_.find(property + "_ST");
    return it == vectors_.end() ? Vector2{} : Vector2{it->second.z, it->second.w};
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) {
    // Read first so the offset survives the overwrite. On a fresh material, scale (2, 2) stores
    // (2, 2, 0, 0).
    Vector2 offset = GetTextureOffset(property);
    vectors_[property + "_ST"] = Vec4{scale.x, scale.y, offset.x, offset.y};
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
    // The default scale matters here: offset (0.5, 0) on a fresh material stores (1, 1, 0.5, 0),
    // not a zero scale.
    Vector2 scale = GetTextureScale(property);
    vectors_[property + "_ST"] = Vec4{scale.x, scale.y, offset.x, offset.y};
}

// Properties that only this material has are kept, and the material's name and shader name are
// left alone.
void Material::CopyPropertiesFrom(const Material& other) {
    for (auto& [k, v] : other.floats_) floats_[k] = v;
    for (auto& [k, v] : other.colors_) colors_[k] = v;
    for (auto& [k, v] : other.vectors_) vectors_[k] = v;
    for (auto& [k, v] : other.textures_) textures_[k] = v;
    for (auto& [k, v] : other.textureRefs_) textureRefs_[k] = v;
}

bool Material::HasProperty(const std::string& property) const {
    // textureRefs_ needs no check, because the setter that fills it also writes textures_.
    return floats_.count(property) || colors_.count(property) || vectors_.count(property) ||
           textures_.count(property);
}

}  // namespace engine
