#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class SceneObject;
}

namespace Pelican::Shop {

class ContentPet;

// The pet contents of the wardrobe, one per kind of the catalogue, rebuilt (and sorted) when it starts.
class ContentPetManager : public engine::Component {
public:
    ContentPet* currentContent = nullptr;
    DataShopsRef dataShops;
    std::function<ContentPet*(engine::SceneObject* parent)> contentPrefab;
    engine::SceneObject* contentParent = nullptr;
    std::vector<ContentPet*> contents;
    Gender _gender = Gender::Female;
    TypeSkinPet typeSkin = TypeSkinPet::cat;

    void Start() override { AutoSetup(); }
    void AutoSetup();
    void ChangeContent(TypeSkinPet kind);
    ContentPet* GetContent(TypeSkinPet kind) const;
    void DisableAllContents();
    void UpdateAllContents();
    void UpdateCurrentContent();
    void ChangeSex(Gender gender);
};

}  // namespace Pelican::Shop
