/*
 * Plays a review flow with delayed answers: a request without error hands out a token, and a
 * launch succeeds only by spending such a token.
 */
#include "engine/sdk/platform/SimulatedReviewService.h"

#include <utility>

namespace engine::sdk {

void SimulatedReviewService::RequestReviewFlow(RequestCallback done) {
    ++requests_;
    ReviewErrorCode error = requestError_;
    calls_.After(latency_, [this, error, done = std::move(done)]() {
        ReviewInfo info;
        if (error == ReviewErrorCode::NoError) {
            info.token = nextToken_++;
            unusedTokens_.insert(info.token);
        }
        if (done) done(error, info);
    });
}

void SimulatedReviewService::LaunchReviewFlow(ReviewInfo info, LaunchCallback done) {
    ReviewErrorCode error = launchError_;
    calls_.After(latency_, [this, error, info, done = std::move(done)]() {
        ReviewErrorCode result = error;
        if (result == ReviewErrorCode::NoError) {
            // Erasing spends the token, so a second launch with the same info gets InvalidRequest;
            // a launch failed by launchError_ leaves it unspent.
            if (unusedTokens_.erase(info.token) == 0) {
                result = ReviewErrorCode::InvalidRequest;
            } else {
                ++launches_;
            }
        }
        if (done) done(result);
    });
}

}  // namespace engine::sdk
