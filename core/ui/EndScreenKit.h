#pragma once

#include <functional>

#include "core/LevelName.h"

namespace engine {
class PreferenceStore;
class RectTransform;
}  // namespace engine

// Steps the shared end screens have in common.
class EndScreenKit {
public:
    // Moves a button rectangle to an anchored y, keeping x: tweened over `duration` on unscaled time, or at
    // once. An unset rectangle is skipped.
    static void MoveRectTransform(engine::RectTransform* rect, float targetPosY, bool isDotweenMove,
                                  float duration);
    // Counts the first play of the running minigame once.
    static void CountFirstPlay();
    // Writes the running minigame's continue flags of a replay (for example the mode that was played, or
    // with `withTaskIndex` the task's index too), when its family registered a writer.
    static void SetContinueFlags(bool withTaskIndex);
    using ContinueFlagsWriter = std::function<void(engine::PreferenceStore& prefs, bool withTaskIndex)>;
    // Registered by a minigame family for the minigames whose replays continue where they were.
    static void SetContinueFlagsWriter(LEVEL_NAME level, ContinueFlagsWriter writer);
    // Stops the music and plays the win or lose jingle, when the core sound manager exists.
    static void PlayJingle(bool isWin);
    // Stops the second effect source and plays the button click.
    static void StopFx2AndClick();
    static void Click();
    static void StopFx2();
    // Closes the right-side star panel of the hub's currency manager, when there is one.
    static void CloseRightSide();
    // The hub's rate popup, when there is one.
    static void ShowRatePopup();
    static void CloseRatePopup();
    static bool IsRatePopupShowing();
    // The UI controller's settings screen and no-ads pack popup; a missing one is logged as an error.
    static void OpenSettings();
    static void OpenNoAdsPopup();
    // The no-ads offer popup showing only the permanent pass.
    static void OpenNoAdsForeverOffer();
};
