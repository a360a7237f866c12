#pragma once

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;
class PlayerController;
class SoundController;
class ThemeController;
class UiIngame;

namespace ScreamChickenScene {

// The platformer's world, built into the scene and handed to the level manager: the camera that follows the
// chicken with its looping background, the themes, the sound bank, the chicken with its buffs, the water
// box under the maps and the live event's task triggers.
engine::Camera* BuildCamera(engine::Scene& scene, PlatformLevelManager* m, ThemeController* theme);
void BuildThemes(ThemeController* theme);
SoundController* BuildSounds(engine::Scene& scene);
PlayerController* BuildChicken(engine::Scene& scene, PlatformLevelManager* m, UiIngame* bar);
void BuildWater(engine::Scene& scene, PlatformLevelManager* m);
void BuildLiveOps(engine::Scene& scene, PlatformLevelManager* m);

}  // namespace ScreamChickenScene

}  // namespace Quillo::Minigame::HoriEndless
