#pragma once

#include <string>
#include <vector>

#include "hub/avatar/D_Avatars.h"

struct DataFrame {
    int Id = 0;
    TypeFrameUnlock typeUnlock = TypeFrameUnlock::STAR;
    int numberOfStar = 1;
    std::string unlockConditionText;
};

// The frame catalogue, sprites by frame id. An id outside it reads the default frame, id 0.
struct D_Frames {
    std::vector<DataFrame> arrDataFrames;
    std::vector<std::string> arrFrames;
    std::vector<std::string> arrIconFrames;
    std::vector<std::string> arrFramesLock;
    std::vector<std::string> arrFramesMask;

    std::string GetFrame(int id) const { return Pick(arrFrames, id); }
    std::string GetIcon(int id) const { return Pick(arrIconFrames, id); }
    std::string GetIconFrameLock(int id) const { return Pick(arrFramesLock, id); }
    std::string GetMask(int id) const { return Pick(arrFramesMask, id); }
    bool IsCanUnlockAvatar(int numberOfStars) const;
    // Catalogue editing: one row per frame sprite, as D_Avatars::AutoAdd does.
    void AutoAdd();

private:
    static std::string Pick(const std::vector<std::string>& list, int id) {
        if (list.empty()) return {};
        return list[D_Avatars::IsValid(id, list.size()) ? static_cast<size_t>(id) : 0];
    }
};
