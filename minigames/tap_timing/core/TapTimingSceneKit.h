#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/kits/horse_racing/SoundEffect.h"
#include "core/kits/valdek/PoolType.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/AnimalRider.h"

namespace engine {
class Camera;
class Engine;
class Scene;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class LevelControl;

namespace MiniGame::HorseRacing {

class Character;
class CharacterBot;
class Player;
class PopUp;
class TapTimingManager;

// Builders of what every tap-timing scene holds: the effect player, the animal catalogue, the racers with
// their ground markers, models and judgement words, and the lobby, tutorial, end and loading screens.
namespace TapTimingSceneKit {

// The racers' lanes by x, the player's first; every lane sits at its own whole x.
inline constexpr float kLaneX[] = {0.0f, 3.0f, -3.0f, 6.0f};

// The game's manager on an object of its own with the level counter under `levelKey`, bound to it.
template <typename M>
M* BuildManager(engine::Scene& scene, const std::string& name, const std::string& levelKey) {
    engine::SceneObject* o = scene.CreateObject(name);
    auto* level = o->AddComponent<LevelControl>();
    level->LEVEL_KEY = levelKey;
    M* m = o->AddComponent<M>();
    m->levelControl = level;
    return m;
}
// The game's looping music on the manager's object, played when play starts.
void AddMusic(TapTimingManager* manager, const std::string& clip);
// An object name with its number: the stem and i ("Bot1"). Built by appending, not by string +.
std::string Numbered(const char* stem, int i);
// The hit and coin bursts of the judgement.
void RegisterParticles(engine::Engine& engine);
// The scene's animal catalogue holder; with `handObject` every catalogue model holds what it builds.
void BuildConfig(engine::Scene& scene, HandObjectFactory handObject = {});
// What every tap-timing scene starts with, after its templates are registered: the activation batch opened,
// the level manager, the sound manager holding `effects` and the animal catalogue holder (see BuildConfig).
void BeginScene(engine::Scene& scene, const std::vector<std::pair<SoundEffect, const char*>>& effects,
                HandObjectFactory handObject = {});
// Registers once, as the template `path`, a target thrown at the racers: an object `name` tagged as a ring
// trigger, of pool type `type`, falling under gravity in a trigger sphere of radius 0.3, its look a sphere
// of `size` tinted `color`.
void RegisterThrownTarget(engine::Engine& engine, const char* path, const char* name,
                          MiniGame::ValdekJO::PoolType type, float size, engine::Color color);
// The ring `index` of a lane at z: an object tagged as a ring trigger with its trigger box, over a flat disc
// tinted `disc`.
engine::SceneObject* AddRing(engine::Engine& e, engine::Transform* lane, int index, float z,
                             engine::Color disc);
// A perspective camera tagged as the scene's main camera.
engine::Camera* BuildCamera(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                            engine::Vector3 euler, engine::Color background);

// Values from `first` to `last` (included) `step` apart: the z of a lane's rings.
std::vector<float> Spaced(float first, float step, float last);
// The race's roadside under `root`: `rows` pairs of trees 18 apart from `firstZ` (snow caps when `snow`), and
// the lane fences of `length` centred on `fenceZ`.
void BuildRoadside(engine::Engine& e, engine::Transform* root, int rows, float firstZ, float fenceZ,
                   float length, engine::Color side, engine::Color tree, bool snow);
// The race's finish line across the lanes at z: a trigger tagged "Finish", the chequered strip, two posts
// and a banner. The race adds what counts the racers crossing.
engine::SceneObject* BuildFinishLine(engine::Scene& scene, float z, engine::Color banner);
// The lobby's question whether to play in the snow theme, with its yes and no buttons.
engine::SceneObject* BuildThemeQuestion(engine::SceneObject* lobby, const std::string& question,
                                        bool isRacing);
// A racer at (x, 0, z): body, trigger, ground markers, the eight built-in birds and a speed glow. T is
// Player or CharacterBot.
template <typename T>
T* BuildRacer(engine::Scene& scene, const std::string& name, engine::Vector3 at);
// The judgement word of a racer, on the canvas, following it through the camera.
void BuildJudgementWord(engine::SceneObject* canvas, Character* racer, engine::Camera* camera);
// The bot's name floating over its head, turned to the camera.
void BuildNameLabel(CharacterBot* bot, engine::Camera* camera);

// The shared screens, bound to the manager: the lobby (title, level, tap to play), the start cue, the
// tutorial panel (tapping it closes it), the focus overlay, the fading and loading panels and the end
// screens. Returns the lobby.
engine::SceneObject* BuildScreens(engine::SceneObject* canvas, TapTimingManager* manager,
                                  const std::string& title, const std::string& hint,
                                  const std::string& focusHint);
// The continue popup, hidden on the screens' canvas below the loading panel: its continue button runs the
// game's strategy, a component the scene adds to the popup's object.
PopUp* BuildContinuePopUp(engine::SceneObject* canvas);
// From level 1 the player picks a catalogue animal before play: the shared look chooser with every
// catalogue portrait (its video key `videoKey`, its level name `levelName` when given), bound to the player.
void BuildAnimalChooser(engine::Scene& scene, engine::SceneObject* canvas, LevelControl* level,
                        engine::SceneObject* lobby, Player* player, const std::string& videoKey,
                        const std::string& levelName);
// A score board entry per racer in the manager's list (its portrait, name and score), bound to them.
void BuildScoreBoard(engine::SceneObject* gameplayUI, TapTimingManager* manager,
                     const std::vector<std::string>& names);
// The scene's canvas named `name`, with the judgement word of every racer in the manager's list.
engine::SceneObject* BuildRaceCanvas(engine::Scene& scene, const std::string& name, TapTimingManager* manager,
                                     engine::Camera* camera);
// The gameplay panel with the score board (`names` by racer), closed until play starts; kept by the manager.
engine::SceneObject* BuildGameplayUI(engine::SceneObject* canvas, TapTimingManager* manager,
                                     const std::vector<std::string>& names);
// The FINISH! word centred at `at` over the race, hidden until the end; kept by the manager.
void BuildFinishText(engine::SceneObject* canvas, TapTimingManager* manager, engine::Vector2 at,
                     engine::Vector2 size, int fontSize, engine::Color color);

}  // namespace TapTimingSceneKit

}  // namespace MiniGame::HorseRacing
