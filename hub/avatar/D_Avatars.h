#pragma once

#include <string>
#include <vector>

enum class TypeAvatarUnlock : int { VIDEO = 0, GIFT = 1, BUNDLE = 2, STAR = 3, FREE = 4 };
using TypeFrameUnlock = TypeAvatarUnlock;

struct DataAvatar {
    int Id = 0;
    std::string backgroundSprite;
    TypeAvatarUnlock typeUnlock = TypeAvatarUnlock::STAR;
    int numberOfStar = 1;
    std::string unlockConditionText;
};

// The avatar catalogue: one row and one picture per avatar id. An id outside the catalogue (as the
// stored -1 before anything was equipped) reads the default avatar, id 0, which every player owns from the
// start: it is the face the top bar and the profile show before anything else was chosen.
struct D_Avatars {
    static constexpr int kStartingId = 0;

    std::vector<DataAvatar> arrDataAvatars;
    std::vector<std::string> arrAvatars;  // sprite names by id

    static bool IsValid(int id, size_t count) { return id >= 0 && static_cast<size_t>(id) < count; }
    int ResolveId(int id) const { return IsValid(id, arrAvatars.size()) ? id : kStartingId; }
    std::string GetIcon(int id) const;
    std::string GetBackground(int id) const;
    bool IsCanUnlockAvatar(int numberOfStars) const;
    // Catalogue editing: one row per sprite, the existing rows kept by position and each new row given its
    // position as id, a star unlock and a price of one star. Nothing happens without sprites.
    void AutoAdd();
};
