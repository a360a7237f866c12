#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class SceneObject;
}

namespace Pelican::Shop {

class Content;

// The clothes contents of the wardrobe, one per slot of the catalogue; shows one at a time, filled from
// the catalogue of the gender shown. Made when a slot is first asked for (unless given by hand).
class ContentManager : public engine::Component {
public:
    Content* currentContent = nullptr;
    DataShopsRef dataShops;
    // Makes one slot's content (with its page) under the parent.
    std::function<Content*(engine::SceneObject* parent)> contentPrefab;
    engine::SceneObject* contentParent = nullptr;
    std::vector<Content*> contents;
    Gender _gender = Gender::Female;
    TypeSkinFashion typeSkin = TypeSkinFashion::skin;

    void ChangeContent(TypeSkinFashion slot);
    void UpdateCurrentContent(bool isResetData);
    Content* GetContent(TypeSkinFashion slot) const;
    void DisableAllContents();
    void ChangeGender(Gender gender, bool isChangeContent);
    // Refills every content with the catalogue list of the manager's current slot and gender.
    void UpdateContent();
    // Makes one content per slot the catalogue has for the gender.
    void AutoSetup();

private:
    bool made_ = false;
};

}  // namespace Pelican::Shop
