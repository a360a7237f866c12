/*
 * Turns analytics reports into lists of name and text pairs and prints each list as one titled
 * block through the held log. The reporting methods share one path: return early when Wanted()
 * says the block would be dropped, refill _keyValuePairs from the record, append the extras if the
 * report has them, then call Print. The pair list is a member reused between reports, so a method
 * has to assign or clear it before appending. Initialize and GetInstallId hand back tasks that are
 * already complete, so a continuation added to them runs at once.
 */
#include "services/analytics/runtime/DefaultService.h"

#include <utility>
#include <variant>

#include "engine/sdk/PlatformServices.h"
#include "services/analytics/runtime/RuntimePlatform.h"
#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime {
namespace {

std::string N(double v) {
    return TextUtils::Number(v);
}
// With only double and int overloads, an int64_t argument would be ambiguous and fail to compile;
// it needs a cast or an overload of its own.
std::string N(int v) {
    return TextUtils::Number(v);
}

}  // namespace

DefaultService::DefaultService() : DefaultService(std::make_shared<Logs::DefaultLog>()) {}

// A null log is replaced by a new DefaultLog, so _defaultLog is never null after construction and
// Wanted() and Print() can dereference it unchecked.
DefaultService::DefaultService(std::shared_ptr<Logs::DefaultLog> log)
    : _defaultLog(log ? std::move(log) : std::make_shared<Logs::DefaultLog>()) {}

AsyncTask<> DefaultService::Initialize() {
    return AsyncTask<>::FromResult();
}

AsyncTask<ExtraParam> DefaultService::GetInstallId() {
    std::string id = RuntimePlatform::Services().device().DeviceUniqueIdentifier();
    return AsyncTask<ExtraParam>::FromResult(ExtraParam("engine_device_unique_Id", id));
}

void DefaultService::AppendExtra(const ExtraParam& extra, Logs::DefaultLog::Pairs& pairs) {
    // A default-constructed extra has the type Unknown and is left out of the block altogether.
    if (extra.ParamType == ExtraParamType::Unknown) return;
    std::string text;
    // An extra with a known type but no value still gets its pair, with an empty text, so its name
    // shows up in the block. Integers arrive here as doubles: a Number of 5 is formatted as the
    // double 5.0.
    if (auto value = extra.GetValue()) {
        if (auto* s = std::get_if<std::string>(&*value))
            text = std::move(*s);
        else
            text = TextUtils::Number(std::get<double>(*value));
    }
    pairs.emplace_back(extra.ParamName, std::move(text));
}

void DefaultService::MapExtraParamsToTuples(const ExtraParams& extras, Logs::DefaultLog::Pairs& pairs) {
    for (const ExtraParam& extra : extras) AppendExtra(extra, pairs);
}

// Prints whatever _keyValuePairs holds at this moment, so the list must be complete before the
// call.
void DefaultService::Print(const std::string& header) {
    _defaultLog->Log(header, _keyValuePairs);
}

void DefaultService::SubscribeProgress(const ProgressParam& p, const ExtraParams& extras) {
    if (!Wanted()) return;
    // The assignment drops the pairs of the previous report.
    _keyValuePairs = {
        {"GameMode", p.GameMode},       {"StatusNote", p.StatusNote}, {"Level", N(p.Level)},
        {"Status", EnumName(p.Status)}, {"Duration", N(p.Duration)},  {"MoveUsed", N(p.MoveUsed)},
        {"LivesUsed", N(p.LivesUsed)},  {"HintUsed", N(p.HintUsed)},  {"CheckPoints", N(p.CheckPoints)}};
    // Option slots may be empty; the filled ones follow the record's own fields and come before
    // the extras.
    for (const auto& slot : p.Options) {
        if (slot) AppendExtra(*slot, _keyValuePairs);
    }
    MapExtraParamsToTuples(extras, _keyValuePairs);
    Print("Corvid Log Progress");
}

void DefaultService::SubscribeResource(const ResourceParam& p, const ExtraParams& extras) {
    if (!Wanted()) return;
    _keyValuePairs = {{"Currency", p.Currency},
                      {"Position", p.Position},
                      {"FlowType", EnumName(p.FlowType)},
                      {"Amount", N(p.Amount)},
                      {"Total", N(p.Total)}};
    MapExtraParamsToTuples(extras, _keyValuePairs);
    Print("Corvid Log Resource");
}

void DefaultService::SubscribeAds(const AdsParam& p, const ExtraParams& extras) {
    if (!Wanted()) return;
    // Paid impressions are printed too, although EventCatalogue::Ads has no event for them.
    _keyValuePairs = {{"AdsSDK", p.AdsSDK},
                      {"Platform", p.Platform},
                      {"Placement", p.Placement},
                      {"ActionType", EnumName(p.ActionType)},
                      {"AdsType", EnumName(p.AdsType)},
                      {"ValueInUSD", N(p.ValueInUSD)},
                      {"Status", EnumName(p.Status)},
                      {"Duration", N(p.Duration)}};
    MapExtraParamsToTuples(extras, _keyValuePairs);
    Print("Corvid Log Ads");
}

// The lower-case flag is ignored: the event name is printed as it was given.
void DefaultService::SubscribeCustom(const CustomParam& p, bool /*isLower*/) {
    if (!Wanted()) return;
    // There is no assignment here to replace the old list, so without this clear an event with no
    // body would print the pairs of the report before it.
    _keyValuePairs.clear();
    if (p.Body) MapExtraParamsToTuples(*p.Body, _keyValuePairs);
    Print("Corvid Log Custom : <b>" + p.EventName + "</b>");
}

void DefaultService::SubscribeUserProperties(const std::pair<std::string, std::string>& property) {
    if (!Wanted()) return;
    _keyValuePairs = {property};
    Print("Corvid Set User Properties");
}

void DefaultService::SubscribeIAP(const IAPParam& p, const ExtraParams& extras) {
    if (!Wanted()) return;
    // FailedReason is listed whatever the action is, so it may be blank for a purchase that did
    // not fail.
    _keyValuePairs = {
        {"ProductId", p.ProductId}, {"ActionType", EnumName(p.ActionType)}, {"FailedReason", p.FailedReason}};
    MapExtraParamsToTuples(extras, _keyValuePairs);
    Print("Corvid Log IAP");
}

void DefaultService::SubscribeTutorial(const TutorialParam& p, const ExtraParams& extras) {
    if (!Wanted()) return;
    _keyValuePairs = {{"Id", p.Id},
                      {"ActionType", EnumName(p.ActionType)},
                      {"Duration", N(p.Duration.TotalSeconds()) + " seconds"}};
    MapExtraParamsToTuples(extras, _keyValuePairs);
    Print("Corvid Log Tutorial");
}

void DefaultService::SubscribeItem(const ItemParam& p, const ExtraParams& extras) {
    if (!Wanted()) return;
    _keyValuePairs = {{"Name", p.Name},
                      {"FlowType", EnumName(p.FlowType)},
                      {"Amount", N(p.Amount)},
                      {"Position", p.Position},
                      {"Total", N(p.Total)}};
    MapExtraParamsToTuples(extras, _keyValuePairs);
    Print("Corvid Log Item");
}

void DefaultService::SetUserId(const std::string& userId) {
    if (!Wanted()) return;
    _keyValuePairs = {{"User Id", userId}};
    Print("Corvid User Id");
}

void DefaultService::SubscribeShop(const ShopParam& p, const ExtraParams& extras) {
    if (!Wanted()) return;
    // All fields are listed for every action, unlike EventCatalogue::Shop, which picks the fields
    // by action.
    _keyValuePairs = {{"ShopId", p.ShopId},
                      {"ItemId", p.ItemId},
                      {"EntryPoint", p.EntryPoint},
                      {"CloseReason", p.CloseReason},
                      {"CurrencyCode", p.CurrencyCode},
                      {"ItemPrice", N(p.ItemPrice)},
                      {"ItemPriceInUSD", N(p.ItemPriceInUSD)},
                      {"ActionType", EnumName(p.ActionType)},
                      {"ShowTime", N(p.ShowTime.TotalSeconds()) + " seconds"}};
    MapExtraParamsToTuples(extras, _keyValuePairs);
    Print("Corvid Log Shop");
}

}  // namespace Corvid::Analytics::Runtime
