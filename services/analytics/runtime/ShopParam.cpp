/*
 * Renders a shop report as one line of text from two joined patterns, the second opening with the
 * separator. ShowTime is printed in seconds, and ItemPriceInUSD is left out.
 */
#include "services/analytics/runtime/ShopParam.h"

#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {

std::string ShopParam::ToString() const {
    return TextUtils::Format("ShopId:{0} - ItemId:{1} - ItemPrice:{2} - CurrencyCode:{3} - EntryPoint:{4}",
                             {ShopId, ItemId, TextUtils::Number(ItemPrice), CurrencyCode, EntryPoint}) +
           TextUtils::Format(" - ShowTime:{0} - ActionType:{1} - CloseReason:{2}",
                             {TextUtils::Number(ShowTime.TotalSeconds()), EnumName(ActionType), CloseReason});
}

}  // namespace Corvid::Analytics::Runtime
