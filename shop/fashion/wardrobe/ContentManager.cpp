/*
 * Switches the wardrobe between clothes slots. ChangeContent hides the contents, finds the one for
 * the slot, hands it the catalogue list for _gender and typeSkin, then redraws and shows it. The
 * first switch builds the contents through AutoSetup, which itself ends in a switch to fullbody;
 * made_ is set before that, so the two calls do not loop. The update methods read _gender and
 * typeSkin instead of taking arguments, so both must be set before any data is handed out.
 */
#include "shop/fashion/wardrobe/ContentManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "shop/fashion/wardrobe/Content.h"

namespace Pelican::Shop {

void ContentManager::ChangeContent(TypeSkinFashion slot) {
    if (!made_ && contents.empty()) {
        // Made as for a new manager: from the female side of the catalogue, which has every slot.
        Gender shown = _gender;
        _gender = Gender::Female;
        AutoSetup();
        // Put back before the refill below, so that the chosen content gets the list of the gender
        // really shown and not the female one it was made with.
        _gender = shown;
    }
    DisableAllContents();
    currentContent = GetContent(slot);
    // Must come before the update, which picks the list by typeSkin. The slot is kept even when no
    // content was found, so ChangeGender asks for the same slot again.
    typeSkin = slot;
    UpdateCurrentContent(true);
    if (currentContent) currentContent->Show(true);
}

void ContentManager::UpdateCurrentContent(bool isResetData) {
    if (!currentContent) return;
    if (isResetData && dataShops) currentContent->SetData(&dataShops->GetDataShop(_gender, typeSkin));
    currentContent->UpdateUI();
}

void ContentManager::UpdateContent() {
    if (!dataShops) return;
    const std::vector<DataShops::DataItem>& list = dataShops->GetDataShop(_gender, typeSkin);
    for (Content* content : contents)
        if (content) content->SetData(&list);
}

Content* ContentManager::GetContent(TypeSkinFashion slot) const {
    for (Content* content : contents)
        if (content->typeSkin == slot) return content;
    engine::Log::Warning("Not found content type " + std::string(ToString(slot)));
    return nullptr;
}

void ContentManager::DisableAllContents() {
    for (Content* content : contents) content->Show(false);
}

void ContentManager::ChangeGender(Gender gender, bool isChangeContent) {
    _gender = gender;
    if (isChangeContent) ChangeContent(typeSkin);
}

void ContentManager::AutoSetup() {
    made_ = true;
    for (Content* content : contents) engine().Destroy(content->gameObject());
    contents.clear();
    // Without a catalogue or a prefab the manager stays empty, and since made_ is already true,
    // later switches do not try again.
    if (!dataShops || !contentPrefab) return;
    engine::SceneObject* parent = contentParent ? contentParent : gameObject();
    for (TypeSkinFashion slot : AllSkinSlots()) {
        if (!dataShops->Contains(_gender, slot)) continue;
        Content* content = contentPrefab(parent);
        if (!content) continue;
        content->gameObject()->setName("Content_(" + std::string(ToString(slot)) + ")");
        content->SetType(slot);
        // Hidden until chosen, so that its buttons wait for its first showing.
        content->Show(false);
        content->SetData(&dataShops->GetDataShop(_gender, slot));
        contents.push_back(content);
    }
    ChangeContent(TypeSkinFashion::fullbody);
}

}  // namespace Pelican::Shop
