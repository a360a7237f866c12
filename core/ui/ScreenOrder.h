#pragma once

namespace Pelican::ScreenOrder {

// Sorting orders of the screens, bottom to top. The master scene's canvas holds the hub list and the
// in-game bars; the hub's top and tab bars sit above them and are put away while a minigame is open; a
// minigame scene's root canvases are lifted into their own band when the scene loads; the shared end
// screens cover the minigame; popups, notices and the loading screen cover everything.
constexpr int kHub = 0;
constexpr int kHubBars = 10;
constexpr int kMinigame = 20;
// A minigame keeps the order of its own canvases among themselves within this range around kMinigame.
constexpr int kMinigameLowest = -9;
constexpr int kMinigameHighest = 1;
constexpr int kSharedScreens = 22;
constexpr int kPopups = 25;
constexpr int kLoading = 90;

// The order a minigame scene's root canvas of the given order gets when the scene loads.
constexpr int LiftedMinigameOrder(int order) {
    int clamped = order < kMinigameLowest    ? kMinigameLowest
                  : order > kMinigameHighest ? kMinigameHighest
                                             : order;
    return kMinigame + clamped;
}

}  // namespace Pelican::ScreenOrder
