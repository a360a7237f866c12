/*
 * Keeps a running total per item and flow in the preference store and reports item spends together
 * with the new total.
 */
#include "services/analytics/runtime/helpers/ItemHelper.h"

#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Helpers {
namespace {

std::string Key(const std::string& itemId, FlowType flow) {
    // The flow is part of the key, so totals of the same item under different flows stay apart.
    return "Total_Item_" + EnumName(flow) + "_" + itemId;
}

}  // namespace

double ItemHelper::GetTotalItem(const std::string& itemId, FlowType flow) {
    return RuntimePlatform::Prefs().GetFloat(Key(itemId, flow), 0.0f);
}

void ItemHelper::SetTotalItem(const std::string& itemId, FlowType flow, double total) {
    RuntimePlatform::Prefs().SetFloat(Key(itemId, flow), static_cast<float>(total));
}

void ItemHelper::LogSpendItem(AnalyticService& hub, const std::string& itemId, double volume,
                              const std::string& position) {
    // With 5 stored, spending 3 stores 8 and reports amount 3 with total 8. The total is saved
    // before the hub is called, and the next spend starts from the float that was stored.
    double total = GetTotalItem(itemId, FlowType::Spend) + volume;
    SetTotalItem(itemId, FlowType::Spend, total);
    ItemParam p;
    p.FlowType = FlowType::Spend;
    p.Name = itemId;
    p.Position = position;
    p.Amount = volume;
    p.Total = total;
    hub.LogItemEvent(p);
}

}  // namespace Corvid::Analytics::Runtime::Helpers
