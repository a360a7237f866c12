#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

// Asks the ad network's consent service at start-up whether a consent form is needed, shows it when it is,
// and then continues the start-up through InitDone exactly once, whatever the service answers.
class UMPSdkManager : public engine::Component {
public:
    std::function<void()> InitDone;

    void CheckGDPR();
    // The consent service's answer to the information update; no error on success.
    void OnConsentInfoUpdated(const std::optional<std::string>& error);

private:
    void OnFormDismissed(const std::optional<std::string>& formError);
    void Finish();
    bool done_ = false;
};
