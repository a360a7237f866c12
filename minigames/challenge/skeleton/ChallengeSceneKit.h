#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
class Engine;
class Scene;
class SceneObject;
}  // namespace engine
namespace Pelican {
class UIChooseItem;
}
class MissionTime;
class SoundAll;

namespace Challenge {

class ChallengeGame;
class UIChooseTheme;

// The parts every challenge scene builds the same way.
struct ChallengeSceneKit {
    // The scene's own camera, tagged MainCamera.
    static engine::Camera* Camera(engine::Scene& scene, float orthographicSize, engine::Color background);
    // The scene's canvas, drawn over the world and under the master scene's bars.
    static engine::SceneObject* Canvas(engine::Scene& scene);
    // The countdown under the in-game bar; hidden in NORMAL by the skeleton.
    static MissionTime* Countdown(engine::SceneObject* canvas, float seconds);
    // The shared end screens, handed to the game (and to the countdown for its own time-out screen).
    static void EndScreens(engine::SceneObject* canvas, ChallengeGame* game);
    // A picker row at the bottom: one button per sprite, flagged items behind the row's video key.
    // The row's panel (its grandparent) is what CHALLENGE hides.
    static Pelican::UIChooseItem* Picker(engine::SceneObject* canvas, const std::vector<std::string>& sprites,
                                         const std::vector<bool>& videoLocked, const std::string& videoKey);
    // A game's theme-pair chooser popup (hidden): two offer buttons with their video marks and a no-thanks
    // button. The game sets its callbacks, shows it and calls Init.
    template <class Chooser>
    static Chooser* ThemeChooser(engine::SceneObject* canvas, const std::vector<std::string>& sprites) {
        engine::SceneObject* root = ThemeChooserRoot(canvas);
        auto* chooser = root->AddComponent<Chooser>();
        FillThemeChooser(root, chooser, sprites, Chooser::kFreeKey, Chooser::kPlacement);
        return chooser;
    }

private:
    static engine::SceneObject* ThemeChooserRoot(engine::SceneObject* canvas);
    static void FillThemeChooser(engine::SceneObject* root, UIChooseTheme* chooser,
                                 const std::vector<std::string>& sprites, const std::string& freeKey,
                                 const std::string& placement);
};

}  // namespace Challenge
