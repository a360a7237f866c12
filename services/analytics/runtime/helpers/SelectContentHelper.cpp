/*
 * Bundles a content selection into one custom event and passes it to the given hub, keeping no
 * state. The parameter list is moved into the event, so body is spent afterwards.
 */
#include "services/analytics/runtime/helpers/SelectContentHelper.h"

#include "services/analytics/runtime/AnalyticService.h"

namespace Corvid::Analytics::Runtime::Helpers {

void SelectContentHelper::LogSelectContent(AnalyticService& hub, const std::string& contentId,
                                           const std::string& contentType, const std::string& productId) {
    ExtraParams body;
    body.emplace_back("content_id", contentId);
    body.emplace_back("product_id", productId);
    body.emplace_back("content_type", contentType);
    hub.LogCustomEvent(CustomParam("corvid_select_content", std::move(body)), true);
}

}  // namespace Corvid::Analytics::Runtime::Helpers
