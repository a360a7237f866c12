/*
 * Runs the store review in two steps: it requests a review flow and launches it once the request
 * succeeds.
 */
#include "services/analytics/ReviewInAppController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"

void ReviewInAppController::ShowReview(std::function<void()> actionErorr) {
    engine::sdk::ReviewService& review = engine().System<engine::PlatformServices>().review();
    // The answer may come after ShowReview has returned, so the callback is moved into the lambda.
    // The component itself is not captured; the review service is, by reference, and must outlive
    // the request.
    review.RequestReviewFlow([&review, actionErorr = std::move(actionErorr)](
                                 engine::sdk::ReviewErrorCode code, engine::sdk::ReviewInfo info) {
        if (code != engine::sdk::ReviewErrorCode::NoError) {
            if (actionErorr) actionErorr();
            engine::Log::Warning(std::string("Erro Review Inapp ") + engine::sdk::ToString(code));
            return;
        }
        // The store decides whether the dialog appears.
        review.LaunchReviewFlow(info, [](engine::sdk::ReviewErrorCode) {});
    });
}
