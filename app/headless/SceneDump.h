#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace app {

// What a play script prints of the screen: one line an object with its screen rectangle (pixels from the
// bottom-left: x,y of the lower-left corner and the size), sprite name, colour and text.
class SceneDump {
public:
    using Out = std::function<void(const std::string&)>;

    // Every active object of every root canvas, as an indented tree.
    static void Ui(engine::Engine& engine, const Out& out);
    // Every active world object outside the canvases, by its path: the rectangle of what it draws or
    // collides with, else the point it stands at.
    static void World(engine::Engine& engine, const Out& out);
    // The world objects under a screen point: the pointer's target, then the 2D and 3D hits.
    static void WorldAt(engine::Engine& engine, float x, float y, const Out& out);

    // One object's line: name, rectangle, sprite, colour, text and button state.
    static std::string Describe(engine::Engine& engine, const engine::SceneObject* object);
    // The same without the name: " [x,y wxh] sprite=... #RRGGBBAA ...".
    static std::string Details(engine::Engine& engine, const engine::SceneObject* object);
};

}  // namespace app
