/*
 * Feeds the shared paged chooser with the knife game's skins: icons and thresholds come from
 * skinData, progress from the apple count, and the choice goes into GameManager.
 */
#include "minigames/board_arcade/knifehit/SkinSelector.h"

#include <string>

#include "engine/ui/Text.h"
#include "minigames/board_arcade/knifehit/GameManager.h"

namespace KnifeHit::SamoLD {

void SkinSelector::Start() {
    // Set before the base Start, because SkinCount returns this field. Missing data counts as no
    // skins.
    skinLength = skinData ? skinData->GetListLength() : 0;
    PagedSkinSelector::Start();
}

std::string SkinSelector::IconOf(int index) const {
    return skinData->GetBoardSkin(index).boardSkinIcon;
}

int SkinSelector::NeededFor(int index) const {
    return skinData->GetBoardSkin(index).appleToUnlock;
}

int SkinSelector::Progress() const {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->appleCount : 0;
}

void SkinSelector::Apply() {
    // The conditional yields the field itself, so the assignment writes either the knife or the
    // board index.
    if (GameManager* gm = GameManager::instance.get())
        (skinType == SkinType::Knife ? gm->indexSkinKnife : gm->indexSkinBoard) = currentSkinIndex;
}

std::string SkinSelector::ChosenContent() const {
    return "level_knife_hit_" + std::to_string(currentSkinIndex);
}

}  // namespace KnifeHit::SamoLD
