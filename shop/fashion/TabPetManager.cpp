/*
 * Builds and updates the row of pet tabs: AutoSetup replaces the tab objects, UpdateTabs collects
 * them, and ChangeTabContent passes the selection to each.
 */
#include "shop/fashion/TabPetManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Pelican {

void TabPet::Show(bool selected) {
    selected_ = selected;
    if (selectedMark) selectedMark->SetActive(selected);
}

void TabPetManager::ChangeTabContent(TypeSkinPet pet) {
    currentTab = pet;
    for (TabPet* tab : tabs)
        if (tab) tab->Show(tab->typeSkinPet == pet);
}

void TabPetManager::UpdateTabs() {
    tabs.clear();
    for (TabPet* tab : gameObject()->GetComponentsInChildren<TabPet>(true)) tabs.push_back(tab);
}

void TabPetManager::AutoSetup() {
    // The old tabs must be gone at once, because UpdateTabs searches the same children below and
    // would otherwise collect them too.
    for (TabPet* tab : gameObject()->GetComponentsInChildren<TabPet>(true))
        engine().DestroyImmediate(tab->gameObject());
    engine::SceneObject* parent = viewPort ? viewPort : gameObject();
    for (int i = 0; i < kPetKindCount; ++i) {
        // Relies on the pet kinds being numbered from 0 without gaps up to kPetKindCount.
        auto kind = static_cast<TypeSkinPet>(i);
        TabPet* tab = prefabTab ? prefabTab(parent) : parent->CreateChild("Tab")->AddComponent<TabPet>();
        if (!tab) continue;
        tab->gameObject()->setName("Tab_(" + std::string(ToString(kind)) + ")");
        tab->typeSkinPet = kind;
    }
    UpdateTabs();
}

}  // namespace Pelican
