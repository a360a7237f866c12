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

// The pet contents of the wardrobe, one per kind of the catalogue, rebuilt (and sorted) when it starts; made
// when a kind is first asked for, so that a wardrobe whose pets are never opened has none.
class ContentPetManager : public engine::Component {
public:
    ContentPet* currentContent = nullptr;
    DataShopsRef dataShops;
    std::function<ContentPet*(engine::SceneObject* parent)> contentPrefab;
    engine::SceneObject* contentParent = nullptr;
    std::vector<ContentPet*> contents;
    Gender _gender = Gender::Female;
    TypeSkinPet typeSkin = TypeSkinPet::cat;

    void Start() override;
    void AutoSetup();
    void ChangeContent(TypeSkinPet kind);
    ContentPet* GetContent(TypeSkinPet kind) const;
    void DisableAllContents();
    void UpdateAllContents();
    void UpdateCurrentContent();
    void ChangeSex(Gender gender);

private:
    // Steps of AutoSetup before it shows the first kind.
    void MakeContents();

    bool made_ = false;
    bool started_ = false;
    // Made by the showing that wakes the manager: its start finds them current.
    bool madeForStart_ = false;
};

}  // namespace Pelican::Shop
