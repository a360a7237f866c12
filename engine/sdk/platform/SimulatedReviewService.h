/*
 * Plays a platform's review service, giving both steps their answers through calls_ after latency_
 * seconds. The error knobs are read when a call is made, so changing one does not alter an answer
 * already under way.
 */
#pragma once

#include <set>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/platform/DelayedCalls.h"
#include "engine/sdk/platform/ReviewService.h"

namespace engine::sdk {

class SimulatedReviewService : public ReviewService {
public:
    explicit SimulatedReviewService(MainThreadDispatcher& dispatcher) : calls_(dispatcher) {}

    void RequestReviewFlow(RequestCallback done) override;
    void LaunchReviewFlow(ReviewInfo info, LaunchCallback done) override;

    // Knobs.
    void SetLatency(double seconds) { latency_ = seconds; }
    void SetRequestError(ReviewErrorCode code) { requestError_ = code; }
    void SetLaunchError(ReviewErrorCode code) { launchError_ = code; }

    // Counts requests as they are made, failed ones included.
    int RequestCount() const { return requests_; }
    // Launches that completed without error: the times the store could have shown its dialog.
    int LaunchCount() const { return launches_; }

private:
    DelayedCalls calls_;
    double latency_ = 0.3;
    ReviewErrorCode requestError_ = ReviewErrorCode::NoError;
    ReviewErrorCode launchError_ = ReviewErrorCode::NoError;
    int nextToken_ = 1;
    // Tokens given by successful requests and not yet spent by a launch.
    std::set<int> unusedTokens_;
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace engine::sdk
