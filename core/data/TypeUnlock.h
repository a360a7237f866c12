#pragma once

namespace Minigame::Prediction {

// How a locked level opens: for a rewarded video, or for a price in stars.
enum class TypeUnlock : int { Video = 0, Ticket = 1 };

}  // namespace Minigame::Prediction
