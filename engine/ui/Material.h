#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/texture/Texture2D.h"

namespace engine {

// A named shader with named properties. Headless: nothing is drawn with it; scripts set and read the
// properties and the desktop front end may use the colour.
class Material {
public:
    // A four-component property value.
    struct Vec4 {
        float x = 0, y = 0, z = 0, w = 0;
    };

    Material() = default;
    explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

    std::string name;
    const std::string& shaderName() const { return shaderName_; }
    void setShaderName(std::string s) { shaderName_ = std::move(s); }
    Color color() const { return GetColor("_Color"); }
    void setColor(Color c) { SetColor("_Color", c); }

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    void SetInt(const std::string& property, int value) { floats_[property] = static_cast<float>(value); }
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    void SetVector(const std::string& property, Vec4 value) { vectors_[property] = value; }
    void SetTexture(const std::string& property, std::string textureName) {
        textures_[property] = textureName;
    }

    // A texture property that carries pixels (the name is the texture's own).
    void SetTexture(const std::string& property, TextureRef texture) {
        textures_[property] = texture ? texture->name() : std::string();
        textureRefs_[property] = std::move(texture);
    }
    TextureRef GetTextureRef(const std::string& property) const;
    // Tiling and offset of a texture property, kept in the "<property>_ST" vector (x, y scale; z, w
    // offset); unset, the scale is (1, 1) and the offset zero.
    Vector2 GetTextureScale(const std::string& property) const;
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vector2 scale);
    void SetTextureOffset(const std::string& property, Vector2 offset);

    // Every property of the other material set on this one (a property block laid over a material).
    void CopyPropertiesFrom(const Material& other);
    // An independent copy (a renderer's own material).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    // Unset properties answer 0, white, a zero vector and an empty name.
    float GetFloat(const std::string& property) const;
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    Color GetColor(const std::string& property) const;
    Vec4 GetVector(const std::string& property) const;
    std::string GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;
    bool HasAnyProperty() const {
        return !floats_.empty() || !colors_.empty() || !vectors_.empty() || !textures_.empty();
    }

private:
    std::string shaderName_ = "UI/Default";
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vec4> vectors_;
    std::map<std::string, std::string> textures_;
    std::map<std::string, TextureRef> textureRefs_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
