#pragma once

#include <map>
#include <string>
#include <vector>

#include "hub/decor/TypeReward.h"

namespace Quillo::Minigame::LobbyDecoration {

// One furniture object of a chapter: its picture, price in stars and texts.
struct InfoObject {
    std::string iconObject;
    int numberToUnlock = 0;
    std::string objectDescription;
    std::string name;
};

// What finishing a chapter grants (chapters grant avatars and frames; other kinds are ignored).
struct InfoChapterReward {
    TypeReward typeReward = TypeReward::AVATAR;
    int id = 0;
    int amount = 1;
};

// One decoration chapter: its objects by id (0 to count - 1), the purchase groups (at most three ids
// each) and the rewards.
struct D_ChapterInfo {
    int chapterIndex = 0;
    std::string chapterName;
    std::string audioBgm;
    std::string iconChapter;
    std::vector<InfoChapterReward> arrRewards;
    std::map<int, InfoObject> dictInfoChapter;
    std::vector<std::vector<int>> unlockOrder;

    const std::vector<std::vector<int>>& GetUnlockOrder() const { return unlockOrder; }
    int GetNumberOfObjects() const { return static_cast<int>(dictInfoChapter.size()); }
    bool TryGetInfo(int index, InfoObject& out) const {
        auto it = dictInfoChapter.find(index);
        if (it == dictInfoChapter.end()) return false;
        out = it->second;
        return true;
    }
    const InfoObject* FindInfo(int index) const {
        auto it = dictInfoChapter.find(index);
        return it == dictInfoChapter.end() ? nullptr : &it->second;
    }
    int GetChapterIndex() const { return chapterIndex; }
    void SetChapterIndex(int index) { chapterIndex = index; }
    std::vector<int> GetObjectIndexes() const {
        std::vector<int> keys;
        for (const auto& entry : dictInfoChapter) keys.push_back(entry.first);
        return keys;
    }
};

}  // namespace Quillo::Minigame::LobbyDecoration
