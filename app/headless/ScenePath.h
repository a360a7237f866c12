#pragma once

#include <string>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace app {

// Objects as a play script names and reads them: by their path from a scene root
// ("Canvas/UIGameWin/BtnHome"), and by the text they show.
struct ScenePath {
    // An object by path from a scene root, active or not (null when missing).
    static engine::SceneObject* Find(engine::Engine& engine, const std::string& path);
    // The object's path from its scene root.
    static std::string Of(const engine::SceneObject* object);
    // The one text the object shows (UI text or world text); false when it has none.
    static bool LabelText(const engine::SceneObject* object, std::string& out);
};

}  // namespace app
