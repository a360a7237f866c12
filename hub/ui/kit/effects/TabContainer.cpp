/*
 * UpdateView builds the page from its prefab the first time the tab is current; later calls switch
 * that page and the two tab markers on or off.
 */
#include "hub/ui/kit/effects/TabContainer.h"

#include <string>

#include "engine/core/Engine.h"

void TabContainer::UpdateView(bool isCurrent, int tabId, engine::SceneObject* content) {
    id = tabId;
    if (engine::SceneObject* existing = subScene.get()) {
        existing->SetActive(isCurrent);
    } else if (subScenePrefab && isCurrent) {
        engine::SceneObject* page =
            engine().Instantiate(subScenePrefab, content ? content->transform() : nullptr);
        if (page) {
            // The id tells pages of one prefab apart: Page in tab 2 becomes Page_2.
            page->setName(page->name() + "_" + std::to_string(id));
            page->SetActive(true);
            page->transform()->setLocalPosition({0, 0, 0});
            subScene = page;
        }
    }
    if (engine::SceneObject* s = selected.get()) s->SetActive(isCurrent);
    if (engine::SceneObject* n = notSelected.get()) n->SetActive(!isCurrent);
}
