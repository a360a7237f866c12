#pragma once

#include <functional>

namespace engine::sdk {

enum class ReviewErrorCode {
    NoError = 0,
    ServiceUnavailable,  // no store app on the device
    NetworkError,
    InvalidRequest,  // launching with review info that was not requested or was used already
    InternalError,
};

const char* ToString(ReviewErrorCode code);

// What a successful review request hands back for the launch.
struct ReviewInfo {
    int token = 0;
};

// The store's in-app review: request the flow, then launch it. The store decides whether the dialog
// appears; a launch without error says nothing about that. Both answers arrive later on the main thread.
class ReviewService {
public:
    using RequestCallback = std::function<void(ReviewErrorCode, ReviewInfo)>;
    using LaunchCallback = std::function<void(ReviewErrorCode)>;

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(RequestCallback done) = 0;
    virtual void LaunchReviewFlow(ReviewInfo info, LaunchCallback done) = 0;
};

}  // namespace engine::sdk
