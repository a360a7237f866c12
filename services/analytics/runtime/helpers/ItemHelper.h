#pragma once

#include <string>

#include "services/analytics/runtime/AnalyticEnums.h"

namespace Corvid::Analytics::Runtime {
class AnalyticService;
}

namespace Corvid::Analytics::Runtime::Helpers {

// Item spends with their running totals ("Total_Item_{flow}_{item}", float).
class ItemHelper {
public:
    // Adds the volume to the stored spend total of the item and reports the spend with the new total.
    static void LogSpendItem(AnalyticService& hub, const std::string& itemId, double volume,
                             const std::string& position);
    static double GetTotalItem(const std::string& itemId, FlowType flow);
    static void SetTotalItem(const std::string& itemId, FlowType flow, double total);
};

}  // namespace Corvid::Analytics::Runtime::Helpers
