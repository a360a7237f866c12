#pragma once

#include <string>
#include <utility>

#include "services/analytics/runtime/AdsParam.h"
#include "services/analytics/runtime/AsyncTask.h"
#include "services/analytics/runtime/CustomParam.h"
#include "services/analytics/runtime/ExtraParam.h"
#include "services/analytics/runtime/IAPParam.h"
#include "services/analytics/runtime/ItemParam.h"
#include "services/analytics/runtime/ProgressParam.h"
#include "services/analytics/runtime/ResourceParam.h"
#include "services/analytics/runtime/ShopParam.h"
#include "services/analytics/runtime/TutorialParam.h"

namespace Corvid::Analytics::Runtime {

// One sender of the analytics hub. A sender may throw from any operation; the hub logs the error and
// goes on with the other senders.
class IServiceLogger {
public:
    virtual ~IServiceLogger() = default;

    // Completes when the sender is ready (or has failed to get ready).
    virtual AsyncTask<> Initialize() = 0;
    // The sender's install or device identifier, as a String parameter.
    virtual AsyncTask<ExtraParam> GetInstallId() = 0;
    virtual void SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) = 0;
    virtual void SubscribeResource(const ResourceParam& param, const ExtraParams& extras) = 0;
    virtual void SubscribeAds(const AdsParam& param, const ExtraParams& extras) = 0;
    virtual void SubscribeCustom(const CustomParam& param, bool isLower) = 0;
    virtual void SubscribeUserProperties(const std::pair<std::string, std::string>& property) = 0;
    virtual void SubscribeIAP(const IAPParam& param, const ExtraParams& extras) = 0;
    virtual void SubscribeTutorial(const TutorialParam& param, const ExtraParams& extras) = 0;
    virtual void SubscribeItem(const ItemParam& param, const ExtraParams& extras) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SubscribeShop(const ShopParam& param, const ExtraParams& extras) = 0;
};

}  // namespace Corvid::Analytics::Runtime
