#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace Quillo::Moravind {

class MoravellLevelManager;
class PaintCanvasControl;
class PenInteractSender;
class S_EmotionController;

// Building blocks of the level scenes: the camera, the level manager, the play area that takes the
// pointer, and sprites with colliders. The view is 10.8 x 19.2 world units, 100 screen pixels a unit.
class LevelKit {
public:
    explicit LevelKit(engine::Scene& scene);

    engine::Scene& scene() const { return scene_; }
    MoravellLevelManager* manager() const { return manager_; }
    engine::Transform* senderHolder() const { return holder_; }

    // A coloured placeholder sprite of the given world size, registered once under its name.
    static void DefineSprite(engine::Engine& engine, const std::string& name, engine::Vector2 size,
                             engine::Color color);
    // A sprite object (optionally under a parent); order is its drawing order.
    engine::SceneObject* Sprite(const std::string& name, const std::string& sprite, engine::Vector2 at,
                                int order, engine::SceneObject* parent = nullptr);
    // A sprite object with a box collider of the sprite's size (or the given size).
    engine::SceneObject* Solid(const std::string& name, const std::string& sprite, engine::Vector2 at,
                               int order, engine::SceneObject* parent = nullptr,
                               engine::Vector2 boxSize = {});
    // A canvas to paint or wipe, of the sprite's size.
    PaintCanvasControl* Canvas(const std::string& name, const std::string& sprite, engine::Vector2 at,
                               int order, bool initAsPaint);
    // A pen with a paint pointer at its centre.
    PenInteractSender* Pen(const std::string& name, const std::string& sprite, engine::Vector2 at,
                           float brushSize, bool erase);
    // The angry and happy faces of the level's character.
    S_EmotionController* Emotions(engine::Vector2 at);
    // A background filling the view.
    void Backdrop(const std::string& sprite);

private:
    engine::Scene& scene_;
    MoravellLevelManager* manager_ = nullptr;
    engine::Transform* holder_ = nullptr;
};

}  // namespace Quillo::Moravind
