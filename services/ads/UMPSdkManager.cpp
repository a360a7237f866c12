/*
 * Chains the consent steps: an information update, then the form if it is required, then the
 * start-up callback. Each answer arrives in a callback that holds an engine reference to this
 * component and does nothing once that reference is empty. An error at either step still leads to
 * Finish, so a failed request does not hold up the start-up.
 */
#include "services/ads/UMPSdkManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"

namespace {
engine::sdk::AdNetworkSdk& Consent() {
    return engine::Engine::Current()->System<engine::PlatformServices>().adNetwork();
}
}  // namespace

void UMPSdkManager::Finish() {
    if (done_) return;  // the start-up continues once, whatever the consent service answers
    // Set before InitDone runs, so an answer that arrives during that call returns at the test
    // above.
    done_ = true;
    if (InitDone) InitDone();
}

void UMPSdkManager::CheckGDPR() {
    // Re-arms Finish, so a later check can call InitDone again.
    done_ = false;
    auto& sdk = Consent();
    engine::sdk::AdNetworkSdk::ConsentRequestParameters params;
    params.tagForUnderAgeOfConsent = false;
    engine::Log::Info(std::string("aaaaa ConsentInformation ") +
                      engine::sdk::AdNetworkSdk::ConsentStatusName(sdk.GetConsentStatus()));
    engine::Ref<UMPSdkManager> self = this;
    sdk.UpdateConsentInfo(params, [self](const std::optional<engine::sdk::AdNetworkSdk::FormError>& error) {
        if (!self) return;
        self->OnConsentInfoUpdated(error ? std::optional<std::string>(error->message) : std::nullopt);
    });
}

void UMPSdkManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        Finish();
        engine::Log::Error("UMP Error 1 " + *error);
        return;
    }
    engine::Ref<UMPSdkManager> self = this;
    Consent().LoadAndShowConsentFormIfRequired(
        [self](const std::optional<engine::sdk::AdNetworkSdk::FormError>& e) {
            if (self) self->OnFormDismissed(e ? std::optional<std::string>(e->message) : std::nullopt);
        });
}

void UMPSdkManager::OnFormDismissed(const std::optional<std::string>& formError) {
    if (formError) {
        engine::Log::Error("UMP Error " + *formError);
        Finish();
        return;
    }
    Finish();
    // The start-up has already gone on by now; this answer is only logged.
    if (Consent().CanRequestAds()) engine::Log::Info("UMP Request Ads");
}
