#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/analytics/runtime/AdsParam.h"
#include "services/analytics/runtime/IAPParam.h"
#include "services/analytics/runtime/ItemParam.h"
#include "services/analytics/runtime/ProgressParam.h"
#include "services/analytics/runtime/ResourceParam.h"
#include "services/analytics/runtime/ShopParam.h"
#include "services/analytics/runtime/TutorialParam.h"

namespace Corvid::Analytics::Runtime {

// One event parameter with its type: integer fields, double fields and texts (already lower-cased where
// the catalogue says so).
struct EventField {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

struct EventSpec {
    std::string name;
    std::vector<EventField> fields;
};

// The event each report record becomes, with its own parameters in their fixed order. Both the attribution
// and the analytics-service sender build on it; extra parameters and option slots are theirs to add.
// A record value outside the known cases throws std::out_of_range naming the field ("Status",
// "ActionType").
class EventCatalogue {
public:
    static EventSpec Progress(const ProgressParam& param);
    // The event and field names a level report of that status becomes (values left at their defaults),
    // built once per status: for a sender that needs only the names.
    static const EventSpec& ProgressShape(StatusType status);
    static EventSpec Resource(const ResourceParam& param);
    // nullopt for a paid-impression report, which has no event of its own here.
    static std::optional<EventSpec> Ads(const AdsParam& param);
    static EventSpec Item(const ItemParam& param);
    static EventSpec IAP(const IAPParam& param);
    static EventSpec Tutorial(const TutorialParam& param);
    // `withUsdPrice` adds "item_price_usd" to item views and purchases (analytics-service sender only).
    static EventSpec Shop(const ShopParam& param, bool withUsdPrice);
};

}  // namespace Corvid::Analytics::Runtime
