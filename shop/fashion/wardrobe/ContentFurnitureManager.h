#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class SceneObject;
}

namespace Pelican::Shop {

class ContentFurniture;

// The furniture contents, one per kind of the catalogue, rebuilt when it starts (made when a kind is first
// asked for); every change of the kind shown asks for an interstitial.
class ContentFurnitureManager : public engine::Component {
public:
    ContentFurniture* currentContent = nullptr;
    DataShopsRef dataShops;
    std::function<ContentFurniture*(engine::SceneObject* parent)> contentPrefab;
    engine::SceneObject* contentParent = nullptr;
    std::vector<ContentFurniture*> contents;
    TypeFurniture _activedContent = TypeFurniture::bed;

    const DataShopsRef& DataShops() const { return dataShops; }

    void Start() override;
    void AutoSetup();
    void ChangeContent(TypeFurniture kind);
    ContentFurniture* GetContent(TypeFurniture kind) const;
    void DisableAllContents();
    void UpdateAllContents();
    void UpdateCurrentContent();

private:
    // Steps of AutoSetup before it shows the first kind.
    void MakeContents();

    bool made_ = false;
    bool started_ = false;
    // Made by the showing that wakes the manager: its start finds them current.
    bool madeForStart_ = false;
};

}  // namespace Pelican::Shop
