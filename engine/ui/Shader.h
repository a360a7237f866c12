#pragma once

#include <string>

namespace engine {

// A shader known by name. Materials name their shader; components that need a particular look find it
// here first and fall back when it is missing. The engine's built-in shaders are registered from the
// start; the desktop front end draws the looks of the ones it knows.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // The shader of that name; null when none is registered.
    static const Shader* Find(const std::string& name);
    static void Register(const std::string& name);
    // Removes a shader (a build without it); built-ins come back with Register.
    static void Unregister(const std::string& name);

    static constexpr const char* kUIDefault = "UI/Default";
    static constexpr const char* kAudioSpectrum = "UI/AudioSpectrumUI";
    static constexpr const char* kScrollingRotating = "BosKE/UI/UIScrollingRotating";

private:
    std::string name_;
};

}  // namespace engine
