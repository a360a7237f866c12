#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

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

    // Unset properties answer 0, white, a zero vector and an empty name.
    float GetFloat(const std::string& property) const;
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    Color GetColor(const std::string& property) const;
    Vec4 GetVector(const std::string& property) const;
    std::string GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

private:
    std::string shaderName_ = "UI/Default";
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vec4> vectors_;
    std::map<std::string, std::string> textures_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
