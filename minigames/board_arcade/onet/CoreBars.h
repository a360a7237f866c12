#pragma once

namespace Onet {

// The master scene's bars and overlay as the tile-matching scenes use them; each call does nothing when
// the master scene is not there.
class CoreBars {
public:
    // Shows or hides the core's in-game bar of normal play.
    static void ShowInGameNormal(bool isShown);
    // Refreshes the in-game bar and hides it again.
    static void RefreshInGameNormal();
    static void TurnOnEmoji();
    static void HideEmoji();
    static void ButtonClick();
};

}  // namespace Onet
