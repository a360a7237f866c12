#pragma once

#include <functional>

#include "engine/scene/Component.h"

// Asks the store's in-app review for the rating dialog; a failed request calls the caller's callback.
class ReviewInAppController : public engine::Component {
public:
    void ShowReview(std::function<void()> actionErorr = {});
};
