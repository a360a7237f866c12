/*
 * Builds the pet contents and switches between them. ChangeContent makes them on its first call,
 * hides them all, then shows and redraws the one asked for. Start normally rebuilds everything,
 * but skips that when ChangeContent has just made the contents on an active object that had not
 * started yet; madeForStart_ carries this from one to the other. In both cases Start ends on the
 * cat content.
 */
#include "shop/fashion/wardrobe/ContentPetManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "shop/fashion/wardrobe/ContentPet.h"

namespace Pelican::Shop {

void ContentPetManager::Start() {
    started_ = true;
    if (!madeForStart_) {
        AutoSetup();
        return;
    }
    madeForStart_ = false;
    ChangeContent(TypeSkinPet::cat);
}

void ContentPetManager::AutoSetup() {
    madeForStart_ = false;
    MakeContents();
    ChangeContent(TypeSkinPet::cat);
}

void ContentPetManager::MakeContents() {
    made_ = true;
    // The old contents must be gone before the search at the end of this method, which would
    // otherwise list them beside the new ones.
    for (ContentPet* content : gameObject()->GetComponentsInChildren<ContentPet>(true))
        engine().DestroyImmediate(content->gameObject());
    contents.clear();
    currentContent = nullptr;
    // Chosen after the old contents are destroyed, so that the first child taken as parent is not
    // one of them. The choice is kept for later rebuilds.
    if (!contentParent && !gameObject()->children().empty())
        contentParent = gameObject()->children().front().get();
    engine::SceneObject* parent = contentParent ? contentParent : gameObject();
    if (dataShops && contentPrefab)
        for (int i = 0; i < kPetKindCount; ++i) {
            auto kind = static_cast<TypeSkinPet>(i);
            if (!dataShops->Contains(kind)) continue;
            ContentPet* content = contentPrefab(parent);
            if (!content) continue;
            content->gameObject()->setName("Content_(" + std::string(ToString(kind)) + ")");
            // The type goes first because SetData sorts by what is owned of that kind.
            content->SetType(kind);
            content->SetData(dataShops->GetDataShop(kind));
        }
    contents = gameObject()->GetComponentsInChildren<ContentPet>(true);
}

void ContentPetManager::ChangeContent(TypeSkinPet kind) {
    if (!made_) {
        MakeContents();
        // True only when Start is still to come on an active object. Contents made while the
        // object is inactive leave it false, so Start builds and sorts them afresh.
        madeForStart_ = !started_ && gameObject()->activeInHierarchy();
    }
    DisableAllContents();
    currentContent = GetContent(kind);
    if (currentContent) {
        currentContent->Show(true);
        currentContent->UpdateUI();
    }
    typeSkin = kind;
}

ContentPet* ContentPetManager::GetContent(TypeSkinPet kind) const {
    for (ContentPet* content : contents)
        if (content->typeSkin == kind) return content;
    engine::Log::Warning("Not found content type " + std::string(ToString(kind)));
    return nullptr;
}

void ContentPetManager::DisableAllContents() {
    for (ContentPet* content : contents) content->Show(false);
}

void ContentPetManager::UpdateAllContents() {
    for (ContentPet* content : contents) content->UpdateUI();
}

void ContentPetManager::UpdateCurrentContent() {
    if (currentContent) currentContent->UpdateUI();
}

// The kind is remembered first because AutoSetup switches to cat. MakeContents does not read the
// gender; what the rebuild brings is a fresh sort from the saved data.
void ContentPetManager::ChangeSex(Gender gender) {
    _gender = gender;
    TypeSkinPet shown = typeSkin;
    AutoSetup();
    ChangeContent(shown);
}

}  // namespace Pelican::Shop
