#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Ludo::SamoLD {

// The jump effects, by colour key.
class ObjectPool : public engine::Component {
public:
    using Maker = std::function<engine::SceneObject*(engine::Transform* parent)>;

    std::map<std::string, std::deque<engine::Ref<engine::SceneObject>>> poolDictionary;

    // Fills the key's queue with size idle copies; nothing when the key is there already.
    void InitializePool(const std::string& key, const Maker& objectTemplate, int size);
    // An active effect, or none when the key is missing or its queue is empty.
    engine::SceneObject* GetObjectFromPool(const std::string& key);
    void ReturnObjectToPool(const std::string& key, engine::SceneObject* obj);
    void ReturnAllToPool();

private:
    std::map<std::string, std::deque<engine::Ref<engine::SceneObject>>> all_;
};

}  // namespace Ludo::SamoLD
