#pragma once

#include <string>

namespace Corvid::Analytics::Runtime {
class AnalyticService;
}

namespace Corvid::Analytics::Runtime::Helpers {

class SelectContentHelper {
public:
    // Custom event "corvid_select_content" with "content_id", "product_id", "content_type" (in that
    // order, unlike the arguments), lower-cased.
    static void LogSelectContent(AnalyticService& hub, const std::string& contentId,
                                 const std::string& contentType, const std::string& productId);
};

}  // namespace Corvid::Analytics::Runtime::Helpers
