#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Material.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

// The numbered themes of the 3D runner: ball, road and pillar textures, the Halloween look (theme 8, with
// its own sky) and the Christmas decorations (theme 9).
class SkinManager3D : public engine::Component {
public:
    engine::MaterialRef matBall, matRoad, matPillar;
    // Texture names by theme number, and the colour each texture is drawn in.
    std::vector<std::string> texBall, texRoad, texPillar;
    std::vector<engine::Color> tintBall, tintRoad, tintPillar;
    std::vector<engine::Ref<engine::SceneObject>> objMapHallowen;
    std::vector<engine::Ref<engine::SceneObject>> objChristmas;
    engine::Ref<engine::SceneObject> objBallNormal;
    // Sky materials: 0 ordinary, 1 Halloween. The scene's sky is drawn by the runner's camera.
    std::vector<engine::MaterialRef> skyboxs;
    engine::MaterialRef sky;
    engine::Ref<engine::Camera> skyCamera;

    int ThemeCount() const { return static_cast<int>(texBall.size()); }
    void ChangeMatAll(int n);

private:
    void SetSky(const engine::MaterialRef& material);
    static void SetTexture(const engine::MaterialRef& material, const std::vector<std::string>& textures,
                           const std::vector<engine::Color>& tints, int n);
};
