#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/kits/ScreenAds.h"

namespace testsupport {

// Takes the screens' ad requests while it lives: records every placement and holds the rewards so that a
// test decides when (and whether) a rewarded video pays out.
class AdRecorder {
public:
    std::vector<std::pair<ScreenAds::Kind, std::string>> requests;
    std::vector<std::function<void()>> rewards;
    int rewardResult = 1;

    AdRecorder() {
        ScreenAds::Sink sink;
        sink.interstitial = [this](ScreenAds::Kind k, const std::string& p) { requests.emplace_back(k, p); };
        sink.rewarded = [this](std::function<void()> onRewarded, const std::string& p) {
            requests.emplace_back(ScreenAds::Kind::Rewarded, p);
            if (rewardResult == 1 || rewardResult == 2) rewards.push_back(std::move(onRewarded));
            return rewardResult;
        };
        ScreenAds::SetSink(std::move(sink));
    }
    ~AdRecorder() { ScreenAds::ResetSink(); }

    std::string Last() const { return requests.empty() ? std::string() : requests.back().second; }
    // Pays out every pending reward.
    void Grant() {
        auto pending = std::move(rewards);
        rewards.clear();
        for (auto& r : pending)
            if (r) r();
    }
};

}  // namespace testsupport
