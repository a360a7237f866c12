#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/analytics/runtime/IServiceLogger.h"
#include "services/analytics/runtime/logs/DefaultLog.h"

namespace Corvid::Analytics::Runtime {

// The console sender: prints every report as a block through DefaultLog.
class DefaultService : public IServiceLogger {
public:
    DefaultService();
    // Lets the caller supply the log, which is then shared with it; null selects a default log.
    explicit DefaultService(std::shared_ptr<Logs::DefaultLog> log);

    bool IsEnableLog() const { return _isEnableLog; }

    AsyncTask<> Initialize() override;
    // The device's unique identifier as "engine_device_unique_Id".
    AsyncTask<ExtraParam> GetInstallId() override;
    void SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) override;
    void SubscribeResource(const ResourceParam& param, const ExtraParams& extras) override;
    void SubscribeAds(const AdsParam& param, const ExtraParams& extras) override;
    void SubscribeCustom(const CustomParam& param, bool isLower) override;
    void SubscribeUserProperties(const std::pair<std::string, std::string>& property) override;
    void SubscribeIAP(const IAPParam& param, const ExtraParams& extras) override;
    void SubscribeTutorial(const TutorialParam& param, const ExtraParams& extras) override;
    void SubscribeItem(const ItemParam& param, const ExtraParams& extras) override;
    void SetUserId(const std::string& userId) override;
    void SubscribeShop(const ShopParam& param, const ExtraParams& extras) override;

    // Appends one (name, value text) pair per extra parameter that has a value type.
    static void MapExtraParamsToTuples(const ExtraParams& extras, Logs::DefaultLog::Pairs& pairs);

private:
    static void AppendExtra(const ExtraParam& extra, Logs::DefaultLog::Pairs& pairs);
    // Whether a report would reach anyone: nothing is built for a block the console drops.
    bool Wanted() const { return _isEnableLog && _defaultLog->Wanted(); }
    void Print(const std::string& header);

    // Read at the start of each report and of SetUserId; when false they return before touching
    // the pair list.
    bool _isEnableLog = true;
    std::shared_ptr<Logs::DefaultLog> _defaultLog;
    // Scratch space for the report being printed. It keeps the last report's pairs until the next
    // one replaces them, so its content means nothing between calls.
    Logs::DefaultLog::Pairs _keyValuePairs;
};

}  // namespace Corvid::Analytics::Runtime
