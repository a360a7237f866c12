/*
 * Tells whether a star balance can buy a frame that is not yet owned, and brings the frame rows in
 * line with the frame sprites.
 */
#include "hub/avatar/D_Frames.h"

#include "core/data/PlayerDataManager.h"

bool D_Frames::IsCanUnlockAvatar(int numberOfStars) const {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    for (const DataFrame& row : arrDataFrames) {
        if (row.typeUnlock != TypeFrameUnlock::STAR) continue;
        // Without a store no frame counts as owned, so the price alone decides.
        if (store && store->IsFramesUnlocked(row.Id)) continue;
        if (row.numberOfStar <= numberOfStars) return true;
    }
    return false;
}

void D_Frames::AutoAdd() {
    if (arrFrames.empty()) return;
    std::vector<DataFrame> rows;
    // The length of arrFrames alone sets the number of rows; the icon, lock and mask lists are
    // neither read nor extended.
    for (size_t i = 0; i < arrFrames.size(); ++i) {
        if (i < arrDataFrames.size()) {
            rows.push_back(arrDataFrames[i]);
            continue;
        }
        DataFrame row;
        row.Id = static_cast<int>(i);
        row.typeUnlock = TypeFrameUnlock::STAR;
        row.numberOfStar = 1;
        rows.push_back(row);
    }
    arrDataFrames = std::move(rows);
}
