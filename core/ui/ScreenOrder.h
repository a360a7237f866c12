#pragma once

namespace Pelican::ScreenOrder {

// Sorting orders of the screens, bottom to top:
// - the master scene's canvas: the hub list and its views;
// - the hub's top and tab bars, put away while a minigame is open;
// - a minigame scene's root canvases, lifted into their band when the scene loads (a minigame keeps the
//   order of its own canvases among themselves within the band);
// - the in-game bars of the master scene (home, next, challenge bar), over the minigame's screens;
// - a minigame's popups and end screens (canvases of their own inside the minigame's canvas), whose
//   dimming covers the game and the bars;
// - the hub's popups and notices, then the loading screen, over everything.
constexpr int kHub = 0;
constexpr int kHubBars = 10;
constexpr int kMinigame = 15;
constexpr int kMinigameSpread = 3;
constexpr int kInGameBars = 19;
constexpr int kMinigamePopups = 21;
constexpr int kMinigamePopupSpread = 1;
constexpr int kPopups = 25;
constexpr int kLoading = 90;

constexpr int Clamp(int v, int spread) {
    return v < -spread ? -spread : v > spread ? spread : v;
}

// The order a minigame scene's root canvas of the given order gets when the scene loads.
constexpr int LiftedMinigameOrder(int order) {
    return kMinigame + Clamp(order, kMinigameSpread);
}
// The order a canvas of its own inside a minigame's canvas (a popup, an end screen) gets.
constexpr int LiftedMinigamePopupOrder(int order) {
    return kMinigamePopups + Clamp(order, kMinigamePopupSpread);
}

}  // namespace Pelican::ScreenOrder
