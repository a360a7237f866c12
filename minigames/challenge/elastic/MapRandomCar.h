#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Challenge::Elastic {

// The random map of the levels after the hand-made ones: its pieces are drawn when the level is reached,
// saved, and rebuilt the same way until the level is won.
class MapRandomCar : public engine::Component {
public:
    static constexpr int kDefaultCount = 6;
    // The most pieces a map holds; a saved count beyond it is read as this many.
    static constexpr int kMaxPieces = kDefaultCount;
    static constexpr int kHardPieces = 3;  // the car's last templates

    // Each template builds its piece under a parent.
    std::vector<std::function<engine::SceneObject*(engine::SceneObject* parent)>> objMap;
    std::vector<engine::Ref<engine::SceneObject>> listObjMap;
    engine::Ref<engine::SceneObject> pointEnd;
    bool isMapAnimal = false;

    float Spacing() const { return isMapAnimal ? 16.0f : 32.0f; }
    // Draws and saves the layout of a level (0-based).
    void SetLvlNew(int lvl);
    void Init();
    void DeleteAll();
    void SaveObjDo(int index, int value);
    int GetValueObjDo(int index) const;
    int SavedCount() const;

private:
    int DrawPiece(int index, bool& holdsHard) const;
};

}  // namespace Challenge::Elastic
