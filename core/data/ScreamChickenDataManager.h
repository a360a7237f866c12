#pragma once

#include "core/data/TypeSkin.h"
#include "core/data/TypeSpecialItem.h"

namespace Quillo::Minigame::HoriEndless {

// Saved state of the scream-chicken family: unlocked and worn skins, special-item stock, free-trial flags of
// skins and of the bridge game's instruments, and the bridge game's endless best and mode. Every operation
// reads or writes the preference store at once, one key per value; flags are stored as 1.
class ScreamChickenDataManager {
public:
    static constexpr const char* DATA_SKIN_UNLOCK_ = "DATA_SKIN_UNLOCK_";

    static bool GetSkinUnlocked(TypeSkin skin);
    static void SetSkinUnlocked(TypeSkin skin, bool isEquipNow);
    static TypeSkin GetEquipSkin();
    static void SetEquipSkin(TypeSkin skin);

    static int GetSpecialItemAmount(TypeSpecialItem item);
    static void SetSpecialItemAmount(TypeSpecialItem item, int amount);
    static void IncreaseSpecialItemAmount(TypeSpecialItem item);

    static bool IsFreeShowed(TypeSkin skin);
    static void SetFreeShowed(TypeSkin skin);
    static bool IsFreeTried(TypeSkin skin);
    static void SetFreeTried(TypeSkin skin);
    static bool IsFreeShowed(StickBridge::TypeInstrument instrument);
    static void SetFreeShowed(StickBridge::TypeInstrument instrument);
    static bool IsFreeTried(StickBridge::TypeInstrument instrument);
    static void SetFreeTried(StickBridge::TypeInstrument instrument);

    static int GetHighScore();
    static void SetHighScore(int highScore);
    static bool GetEndless();
    static void SetEndless(bool isEndless);

    static bool IsOwlAnalyticSent();
    static void SetOwlAnalyticSent();
    static bool IsEventScreamChickenSent(TypeSkin skin);
    static void SetEventScreamChickenSent(TypeSkin skin);
};

}  // namespace Quillo::Minigame::HoriEndless
