#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Engine;
class RectTransform;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace Onet {

class AudioManager;
class Board;
class OnetGame;
class ReshuffleTiles;
class TilePathFinder;
class TileSelectionHandler;
class TileSpawner;
class TilesMatchChecker;
class UIChooseThemeOnet;
class ExtraTime;

// What both tile-matching scenes build alike: the camera, the board with its spawner, path finder,
// selection, gravity host, hint and reshuffle, the sound player, the scene canvas with the booster bar,
// the combo label and the theme menu, and the pooled pop copies, path lines and stars.
class OnetSceneKit {
public:
    struct Parts {
        OnetGame* game = nullptr;
        engine::Camera* camera = nullptr;
        Board* board = nullptr;
        TileSpawner* spawner = nullptr;
        TilePathFinder* finder = nullptr;
        TileSelectionHandler* selection = nullptr;
        TilesMatchChecker* checker = nullptr;
        ReshuffleTiles* reshuffle = nullptr;
        ExtraTime* extraTime = nullptr;
        AudioManager* audio = nullptr;
        engine::SceneObject* canvas = nullptr;
        // The game screen: the booster bar, the combo label and the mode's top bar.
        engine::SceneObject* gameScreen = nullptr;
        engine::SceneObject* boosterBar = nullptr;
        engine::SceneObject* menu = nullptr;
        UIChooseThemeOnet* chooser = nullptr;
        engine::Text* combo = nullptr;
    };

    static constexpr const char* kCanvasName = "OnetCanvas";

    // Builds the shared parts around a game manager component that already sits on its object; the
    // caller adds its mode's clock, screens and controls and wires them.
    static Parts Build(engine::Scene& scene, OnetGame* game);
    // The pooled templates and the pop effect, registered once per engine.
    static void RegisterTemplates(engine::Engine& engine);
    // A labelled button of the scene's look.
    static engine::SceneObject* Button(engine::SceneObject* parent, const std::string& name,
                                       engine::Vector2 position, engine::Vector2 size,
                                       const std::string& label);

private:
    static void BuildBoosters(Parts& parts);
    static void BuildMenu(Parts& parts, bool classic);
};

}  // namespace Onet
