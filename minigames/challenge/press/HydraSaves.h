#pragma once

#include <string>

#include "engine/storage/PreferenceStore.h"

namespace Challenge::Hydra {

// The press toy's saved keys: the items unlocked by a video and the tutorial flag.
struct HydraSaves {
    static constexpr int kFreeItems = 4;  // ids 0 to 3 are always unlocked and never read their key
    static constexpr const char* kTutKey = "TutHydra";

    static std::string UnlockKey(int id) { return std::string("unlockItemHydra").append(std::to_string(id)); }
    static bool IsUnlockItem(engine::PreferenceStore& prefs, int id) {
        if (id >= 0 && id < kFreeItems) return true;
        return prefs.GetInt(UnlockKey(id), 0) == 1;
    }
    static void SetUnlockItem(engine::PreferenceStore& prefs, int id) { prefs.SetInt(UnlockKey(id), 1); }
};

}  // namespace Challenge::Hydra
