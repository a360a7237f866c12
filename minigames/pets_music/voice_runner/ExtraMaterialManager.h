#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Material.h"

namespace engine {
class Engine;
}

namespace Minigame::KirPA {

// Coloured and textured copies of base materials, made once per base and value and shared afterwards.
// One per scene, made on first use; it goes with the scene it was made in.
class ExtraMaterialManager : public engine::Component {
public:
    static ExtraMaterialManager& Instance(engine::Engine& engine);
    static bool HaveInstance();

    engine::MaterialRef GetColorMat(const engine::MaterialRef& base, engine::Color color,
                                    const std::string& propertyName);
    engine::MaterialRef GetTextureMat(const engine::MaterialRef& base, const std::string& texture,
                                      const std::string& propertyName);
    size_t CachedCount() const { return colorMat_.size() + textureMat_.size(); }

    void OnDestroy() override;

private:
    static inline engine::Ref<ExtraMaterialManager> instance_;
    using ColorKey = std::tuple<std::string, float, float, float, float>;
    std::map<ColorKey, engine::MaterialRef> colorMat_;
    std::map<std::pair<std::string, std::string>, engine::MaterialRef> textureMat_;
};

}  // namespace Minigame::KirPA
