#include "hub/avatar/D_Frames.h"

#include "core/data/PlayerDataManager.h"

bool D_Frames::IsCanUnlockAvatar(int numberOfStars) const {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    for (const DataFrame& row : arrDataFrames) {
        if (row.typeUnlock != TypeFrameUnlock::STAR) continue;
        if (store && store->IsFramesUnlocked(row.Id)) continue;
        if (row.numberOfStar <= numberOfStars) return true;
    }
    return false;
}
