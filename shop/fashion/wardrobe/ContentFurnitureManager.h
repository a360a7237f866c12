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

// The furniture contents, one per kind of the catalogue, rebuilt when it starts; every change of the kind
// shown asks for an interstitial.
class ContentFurnitureManager : public engine::Component {
public:
    ContentFurniture* currentContent = nullptr;
    DataShopsRef dataShops;
    std::function<ContentFurniture*(engine::SceneObject* parent)> contentPrefab;
    engine::SceneObject* contentParent = nullptr;
    std::vector<ContentFurniture*> contents;
    TypeFurniture _activedContent = TypeFurniture::bed;

    const DataShopsRef& DataShops() const { return dataShops; }

    void Start() override { AutoSetup(); }
    void AutoSetup();
    void ChangeContent(TypeFurniture kind);
    ContentFurniture* GetContent(TypeFurniture kind) const;
    void DisableAllContents();
    void UpdateAllContents();
    void UpdateCurrentContent();
};

}  // namespace Pelican::Shop
