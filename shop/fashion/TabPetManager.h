#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class SceneObject;
}

namespace Pelican {

// One pet-kind tab of the wardrobe's pet page.
class TabPet : public engine::Component {
public:
    TypeSkinPet typeSkinPet = TypeSkinPet::cat;
    engine::SceneObject* selectedMark = nullptr;
    bool IsSelected() const { return selected_; }
    virtual void Show(bool selected);

private:
    bool selected_ = false;
};

// The row of pet-kind tabs: tells each tab whether it is the chosen one.
class TabPetManager : public engine::Component {
public:
    TypeSkinPet currentTab = TypeSkinPet::cat;
    // Makes one tab under the parent (the tab template).
    std::function<TabPet*(engine::SceneObject* parent)> prefabTab;
    engine::SceneObject* viewPort = nullptr;
    std::vector<TabPet*> tabs;

    void ChangeTabContent(TypeSkinPet pet);
    // The tabs found among the children.
    void UpdateTabs();
    // Replaces the tabs with one per pet kind, named "Tab_(kind)".
    void AutoSetup();
};

}  // namespace Pelican
