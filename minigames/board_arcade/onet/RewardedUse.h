#pragma once

#include <functional>
#include <string>

namespace Onet {

// A booster's rewarded video: onReward runs when the reward is earned; onNoReward when no video can be
// shown (no internet, nothing ready) or the video closes without a reward, so a pending pause never
// outlives the video.
class RewardedUse {
public:
    static void Request(const std::string& placement, std::function<void()> onReward,
                        std::function<void()> onNoReward);
};

}  // namespace Onet
