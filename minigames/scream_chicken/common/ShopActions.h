#pragma once

#include <string>

namespace Quillo::Minigame::HoriEndless::ShopActions {

// The core's one-line message popup.
void PopupText(const std::string& text);
// The core's pack popup with its no-ads-forever pack.
void ShowNoAdsBundle();

}  // namespace Quillo::Minigame::HoriEndless::ShopActions
