/*
 * Maps report records to event specs: an event name plus typed fields in a fixed order. In most
 * methods a switch on the record's status or action picks the event, and a value that no case
 * handles reaches the throw at the end; currency and item reports get their name from EventName
 * instead. The specs are built from the arguments alone, so calls do not affect each other. The
 * one thing kept between calls is the set of level shapes in ProgressShape.
 */
#include "services/analytics/runtime/EventCatalogue.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "services/analytics/runtime/EventName.h"
#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {
namespace {

// The parameter type decides which alternative of the field's variant is filled: an int passed
// here is widened to int64_t and stays an integer field, while the same number passed to Dbl
// becomes a double field.
EventField Int(const char* name, int64_t value) {
    return {name, value};
}
EventField Dbl(const char* name, double value) {
    return {name, value};
}
// Keeps the text as given; used for constants and for texts that are already lower-cased.
EventField Txt(const char* name, const std::string& value) {
    return {name, value};
}
// Lower-cases the value but not the field name, so "Shop" and "shop" are reported as the same
// value.
EventField Lc(const char* name, const std::string& value) {
    return {name, TextUtils::ToLower(value)};
}

// The fields are moved in one by one: a braced list would copy every one of them.
template <typename... Fields>
EventSpec Spec(const char* name, Fields&&... fields) {
    EventSpec spec;
    spec.name = name;
    // One allocation is enough for the whole pack. The fold over the comma operator below runs
    // left to right, so the fields keep the order of the arguments.
    spec.fields.reserve(sizeof...(Fields));
    (spec.fields.push_back(std::forward<Fields>(fields)), ...);
    return spec;
}

}  // namespace

EventSpec EventCatalogue::Progress(const ProgressParam& p) {
    switch (p.Status) {
        case StatusType::Start:
            return Spec("corvid_level_start", Int("level", p.Level), Lc("mode_play", p.GameMode));
        case StatusType::Win:
            return Spec("corvid_level_win", Int("lives_used", p.LivesUsed), Int("hints_used", p.HintUsed),
                        Int("moves_used", p.MoveUsed), Dbl("time_play", p.Duration), Int("level", p.Level),
                        Lc("mode_play", p.GameMode));
        case StatusType::Lose:
        // Quitting counts as losing: a Quit with the note "Timeout" becomes corvid_level_lose with
        // the reason "timeout".
        case StatusType::Quit:
            return Spec("corvid_level_lose", Int("lives_used", p.LivesUsed), Int("hints_used", p.HintUsed),
                        Int("moves_used", p.MoveUsed), Lc("reason", p.StatusNote),
                        Dbl("time_play", p.Duration), Dbl("check_point", p.CheckPoints),
                        Int("level", p.Level), Lc("mode_play", p.GameMode));
    }
    throw std::out_of_range("Status: " + EnumName(p.Status) + " is not a level status");
}

const EventSpec& EventCatalogue::ProgressShape(StatusType status) {
    // One slot per status, indexed by the enum's numeric value. A slot is filled on first use and
    // never reset, so the returned reference stays valid for later calls. A status numbered 4 or
    // higher needs both this size and the bound below raised.
    static std::optional<EventSpec> shapes[4];
    const int index = static_cast<int>(status);
    ProgressParam param;
    param.Status = status;
    // The range is checked before the array is indexed. The second throw is reached only if
    // Progress accepts a status whose number lies outside the array.
    if (index < 0 || index >= 4) {
        Progress(param);  // throws the catalogue's own error, as for a report with that status
        throw std::out_of_range("Status: not a level status");
    }
    std::optional<EventSpec>& shape = shapes[index];
    // If Progress throws for a status within the range, the slot stays empty and the next call
    // throws again.
    if (!shape) shape = Progress(param);
    return *shape;
}

EventSpec EventCatalogue::Resource(const ResourceParam& p) {
    // No check of the flow is needed here: GetCurrencyEventName throws for anything but earning
    // and spending.
    return {EventName::GetCurrencyEventName(p.FlowType),
            {Lc("position", p.Position), Dbl("volume", p.Amount), Lc("currency", p.Currency),
             Dbl("total", p.Total)}};
}

std::optional<EventSpec> EventCatalogue::Ads(const AdsParam& p) {
    // Worked out before the switch because all four events below carry it as their last field.
    const std::string type = TextUtils::ToLower(EnumName(p.AdsType));
    switch (p.ActionType) {
        case AdsActionType::ButtonClicked:
            return EventSpec{"corvid_ad_button_clicked",
                             {Txt("status", TextUtils::ToLower(EnumName(p.Status))),
                              Lc("location", p.Placement), Txt("type", type)}};
        case AdsActionType::Completed:
            // The value is taken from ValueInUSD, which is why the currency is a constant; the two
            // have to change together.
            return EventSpec{"corvid_ad_hidden",
                             {Lc("source", p.AdsSDK), Lc("platform", p.Platform), Dbl("value", p.ValueInUSD),
                              Dbl("duration", p.Duration), Txt("currency", "USD"),
                              Lc("location", p.Placement), Txt("type", type)}};
        case AdsActionType::ShowStart:
            return EventSpec{"corvid_ad_displayed",
                             {Lc("source", p.AdsSDK), Lc("platform", p.Platform), Lc("location", p.Placement),
                              Txt("type", type)}};
        case AdsActionType::RewardReceived:
            return EventSpec{"corvid_ad_reward_received",
                             {Lc("source", p.AdsSDK), Lc("platform", p.Platform), Lc("location", p.Placement),
                              Txt("type", type)}};
        // A known action without an event gives nullopt, while an unknown one throws below, so
        // callers must test the result before using it.
        case AdsActionType::AdImpression:
            return std::nullopt;
        default:
            break;
    }
    throw std::out_of_range("ActionType: " + EnumName(p.ActionType) + " is not an advertisement action");
}

EventSpec EventCatalogue::Item(const ItemParam& p) {
    return {
        EventName::GetItemEventName(p.FlowType),
        {Lc("item_id", p.Name), Dbl("volume", p.Amount), Lc("position", p.Position), Dbl("total", p.Total)}};
}

EventSpec EventCatalogue::IAP(const IAPParam& p) {
    switch (p.ActionType) {
        case IAPActionType::FirstPurchase:
            return {"corvid_first_purchase", {Lc("product_id", p.ProductId)}};
        case IAPActionType::Attempt:
            return {"corvid_iap_attempt", {Lc("product_id", p.ProductId)}};
        case IAPActionType::Fail:
            // Only a failure carries a reason; FailedReason is ignored for the other actions.
            return {"corvid_iap_failed", {Lc("product_id", p.ProductId), Lc("reason", p.FailedReason)}};
        default:
            break;
    }
    throw std::out_of_range("ActionType: " + EnumName(p.ActionType) + " is not a purchase action");
}

EventSpec EventCatalogue::Tutorial(const TutorialParam& p) {
    switch (p.ActionType) {
        case TutorialActionType::Start:
            return {"corvid_tutorial_start", {Lc("tut_id", p.Id)}};
        case TutorialActionType::Complete:
            // The duration is sent in seconds as a double, so 90 seconds goes out as 90.0. The
            // start event leaves it out.
            return {"corvid_tutorial_complete", {Dbl("time", p.Duration.TotalSeconds()), Lc("tut_id", p.Id)}};
        default:
            break;
    }
    throw std::out_of_range("ActionType: " + EnumName(p.ActionType) + " is not a tutorial action");
}

EventSpec EventCatalogue::Shop(const ShopParam& p, bool withUsdPrice) {
    EventSpec spec;
    switch (p.ActionType) {
        case ShopActionType::Open:
            spec.name = "corvid_shop_open";
            spec.fields = {Lc("shop_id", p.ShopId), Lc("entry_point", p.EntryPoint)};
            return spec;
        case ShopActionType::View:
        // Views and purchases carry the same fields and differ only in the event name.
        case ShopActionType::Purchase:
            spec.name =
                p.ActionType == ShopActionType::View ? "corvid_shop_view_item" : "corvid_shop_purchase";
            spec.fields = {Lc("shop_id", p.ShopId), Dbl("item_price", p.ItemPrice)};
            // The optional price goes between item_price and item_id, so item_id is appended
            // afterwards instead of standing in the list above. With the flag set the order is
            // shop_id, item_price, item_price_usd, item_id; without it, the same order with three
            // fields.
            if (withUsdPrice) spec.fields.push_back(Dbl("item_price_usd", p.ItemPriceInUSD));
            spec.fields.push_back(Lc("item_id", p.ItemId));
            return spec;
        case ShopActionType::Close:
            spec.name = "corvid_shop_close";
            spec.fields = {Lc("shop_id", p.ShopId), Lc("close_reason", p.CloseReason),
                           Dbl("time", p.ShowTime.TotalSeconds())};
            return spec;
        default:
            break;
    }
    throw std::out_of_range("ActionType: " + EnumName(p.ActionType) + " is not a shop action");
}

}  // namespace Corvid::Analytics::Runtime
