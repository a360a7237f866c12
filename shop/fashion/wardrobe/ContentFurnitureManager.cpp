/*
 * Builds one content per furniture kind found in the shop data and shows one at a time.
 * ChangeContent may be called before Start and then builds the contents itself; madeForStart_
 * tells Start whether it can keep them or must build anew.
 */
#include "shop/fashion/wardrobe/ContentFurnitureManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/wardrobe/ContentFurniture.h"

namespace Pelican::Shop {

void ContentFurnitureManager::Start() {
    started_ = true;
    if (!madeForStart_) {
        AutoSetup();
        return;
    }
    // The contents were just made by an early ChangeContent, so they are reused, but the selection
    // still returns to bed.
    madeForStart_ = false;
    ChangeContent(TypeFurniture::bed);
}

void ContentFurnitureManager::AutoSetup() {
    madeForStart_ = false;
    MakeContents();
    ChangeContent(TypeFurniture::bed);
}

void ContentFurnitureManager::MakeContents() {
    made_ = true;
    // Removed immediately, because the search at the end of this method would otherwise collect
    // the old contents again.
    for (ContentFurniture* content : gameObject()->GetComponentsInChildren<ContentFurniture>(true))
        engine().DestroyImmediate(content->gameObject());
    contents.clear();
    currentContent = nullptr;
    // The final search starts at this object, so contentParent has to lie below it for the new
    // contents to be found.
    engine::SceneObject* parent = contentParent ? contentParent : gameObject();
    if (dataShops && contentPrefab)
        for (TypeFurniture kind : AllFurnitureKinds()) {
            if (!dataShops->Contains(kind)) continue;
            ContentFurniture* content = contentPrefab(parent);
            if (!content) continue;
            content->gameObject()->setName("Content_(" + std::string(ToString(kind)) + ")");
            // The kind goes first because SetData passes it on to the page it makes.
            content->SetType(kind);
            content->SetData(&dataShops->GetDataShop(kind));
        }
    contents = gameObject()->GetComponentsInChildren<ContentFurniture>(true);
}

void ContentFurnitureManager::ChangeContent(TypeFurniture kind) {
    if (!made_) {
        MakeContents();
        // True only when built before Start on an active object. If the object is inactive, Start
        // rebuilds later.
        madeForStart_ = !started_ && gameObject()->activeInHierarchy();
    }
    DisableAllContents();
    currentContent = GetContent(kind);
    if (currentContent) {
        currentContent->Show(true);
        currentContent->UpdateUI();
    }
    // Recorded even when no content matches; in that case all contents stay hidden and
    // currentContent is null.
    _activedContent = kind;
    PelicanAdManager::ShowInterFashion("inter_change_furniture");
}

ContentFurniture* ContentFurnitureManager::GetContent(TypeFurniture kind) const {
    for (ContentFurniture* content : contents)
        if (content->typeSkin == kind) return content;
    engine::Log::Warning("Not found content type " + std::string(ToString(kind)));
    return nullptr;
}

void ContentFurnitureManager::DisableAllContents() {
    for (ContentFurniture* content : contents) content->Show(false);
}

void ContentFurnitureManager::UpdateAllContents() {
    for (ContentFurniture* content : contents) content->UpdateUI();
}

void ContentFurnitureManager::UpdateCurrentContent() {
    if (currentContent) currentContent->UpdateUI();
}

}  // namespace Pelican::Shop
