/*
 * Fills a fixed set of tiles, each with its position in itemChoose as the slot, so a null entry
 * still uses up its slot.
 */
#include "hub/chooser/UIChooseLevelOnly.h"

#include "engine/scene/SceneObject.h"
#include "hub/chooser/ItemChooseLevel.h"

namespace Pelican {

void UIChooseLevelOnly::Init() {
    for (size_t i = 0; i < itemChoose.size(); ++i)
        if (itemChoose[i]) itemChoose[i]->Init(static_cast<int>(i));
}

void UIChooseLevelOnly::Show(bool isShow) {
    gameObject()->SetActive(isShow);
}

}  // namespace Pelican
