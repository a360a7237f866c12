#include "services/ads/UMPSdkManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"

void UMPSdkManager::Finish() {
    if (done_) return;  // the completion runs once, whatever the consent service answers
    done_ = true;
    if (InitDone) InitDone();
}

void UMPSdkManager::CheckGDPR() {
    done_ = false;
    auto& sdk = engine().System<engine::PlatformServices>().adNetwork();
    engine::Ref<UMPSdkManager> self = this;
    engine::sdk::AdNetworkSdk::ConsentRequestParameters params;
    params.tagForUnderAgeOfConsent = false;
    sdk.UpdateConsentInfo(params, [self, &sdk](const std::optional<engine::sdk::AdNetworkSdk::FormError>& error) {
        if (!self) return;
        if (error) {
            engine::Log::Error("UMP Error 1 " + error->message);
            self->Finish();
            return;
        }
        sdk.LoadAndShowConsentFormIfRequired([self](const std::optional<engine::sdk::AdNetworkSdk::FormError>& formError) {
            if (!self) return;
            if (formError) engine::Log::Error("UMP Error " + formError->message);
            self->Finish();
        });
    });
}
