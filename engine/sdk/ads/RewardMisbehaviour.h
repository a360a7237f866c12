#pragma once

namespace engine::sdk {

// How a simulated rewarded ad delivers its reward, so the ad layer can prove it grants exactly once.
enum class RewardMisbehaviour {
    None,          // one reward, before the ad is dismissed
    Twice,         // the reward callback arrives two times before the dismissal
    Never,         // the ad is dismissed without a reward
    AfterDismiss,  // one reward, after the dismissal callback
};

}  // namespace engine::sdk
