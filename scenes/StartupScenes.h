#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Pelican {

// The start-up loading scene: consent, loading bar, services that live on.
void BuildLoadingScene(engine::Scene& scene);
// The persistent master scene: player data, level-event facade, UI canvas with the UI controller and the
// shared screens, camera, sound manager and the game manager (created last: it reads the others).
void BuildMasterScene(engine::Scene& scene);
// A screen-space canvas scaled to the 1080 x 1920 reference, with its raycaster.
engine::SceneObject* CreateScreenCanvas(engine::Scene& scene, const char* name, int sortingOrder);

}  // namespace Pelican
