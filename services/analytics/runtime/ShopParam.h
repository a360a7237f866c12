/*
 * Plain data for one shop action, filled by the caller and rendered by ToString.
 */
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "services/analytics/runtime/AnalyticEnums.h"
#include "services/analytics/runtime/IParam.h"

namespace Corvid::Analytics::Runtime {

// A shop report: open, item view, close or purchase.
struct ShopParam : IParam {
    std::string ShopId;
    std::string ItemId;
    double ItemPrice = 0.0;
    // Held apart from ItemPrice, which is in CurrencyCode; ToString does not print it.
    double ItemPriceInUSD = 0.0;
    std::string EntryPoint;
    std::string CloseReason;
    std::string CurrencyCode;
    // A time span, converted to total seconds when printed.
    engine::TimeSpan ShowTime;
    ShopActionType ActionType = ShopActionType::Unknown;

    std::string ToString() const;
};

}  // namespace Corvid::Analytics::Runtime
