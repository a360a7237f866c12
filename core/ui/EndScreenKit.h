#pragma once

namespace engine {
class RectTransform;
}

// Steps the shared end screens have in common.
class EndScreenKit {
public:
    // Moves a button rectangle to an anchored y, keeping x: tweened over `duration` on unscaled time, or at
    // once. An unset rectangle is skipped.
    static void MoveRectTransform(engine::RectTransform* rect, float targetPosY, bool isDotweenMove,
                                  float duration);
    // Counts the first play of the running minigame once.
    static void CountFirstPlay();
    // Continue flags of a replay: the soccer mode that was played, or the satisfying task (when
    // `withTaskIndex`, its index too).
    static void SetContinueFlags(bool withTaskIndex);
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
    static bool IsRatePopupShowing();
    // The UI controller's settings screen and no-ads pack popup; a missing one is logged as an error.
    static void OpenSettings();
    static void OpenNoAdsPopup();
    // The no-ads offer popup showing only the permanent pass.
    static void OpenNoAdsForeverOffer();
};
