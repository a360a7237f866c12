/*
 * Looks up avatar pictures by id, tells whether a star balance can buy an avatar, and brings the
 * rows in line with the sprites. The lookups use the id as a list position, while the unlock check
 * asks the store about the Id written in each row.
 */
#include "hub/avatar/D_Avatars.h"

#include "core/data/PlayerDataManager.h"

std::string D_Avatars::GetIcon(int id) const {
    if (arrAvatars.empty()) return {};
    return arrAvatars[static_cast<size_t>(ResolveId(id))];
}

std::string D_Avatars::GetBackground(int id) const {
    if (arrDataAvatars.empty()) return {};
    // Checked against the rows, not the sprites as in GetIcon, because the two lists can differ in
    // length.
    int row = IsValid(id, arrDataAvatars.size()) ? id : 0;
    return arrDataAvatars[static_cast<size_t>(row)].backgroundSprite;
}

bool D_Avatars::IsCanUnlockAvatar(int numberOfStars) const {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    for (const DataAvatar& row : arrDataAvatars) {
        if (row.typeUnlock != TypeAvatarUnlock::STAR) continue;
        if (store && store->IsAvatarUnlocked(row.Id)) continue;
        // The price is inclusive: with 5 stars a row at 5 counts and a row at 6 does not.
        if (row.numberOfStar <= numberOfStars) return true;
    }
    return false;
}

void D_Avatars::AutoAdd() {
    if (arrAvatars.empty()) return;
    std::vector<DataAvatar> rows;
    for (size_t i = 0; i < arrAvatars.size(); ++i) {
        if (i < arrDataAvatars.size()) {
            rows.push_back(arrDataAvatars[i]);
            continue;
        }
        DataAvatar row;
        row.Id = static_cast<int>(i);
        row.typeUnlock = TypeAvatarUnlock::STAR;
        row.numberOfStar = 1;
        rows.push_back(row);
    }
    // Rows beyond the last sprite are dropped: 5 rows and 3 sprites leave 3 rows.
    arrDataAvatars = std::move(rows);
}
