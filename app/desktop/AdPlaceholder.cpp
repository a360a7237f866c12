/*
 * Puts a countdown in front of the full-screen ads of the simulated SDKs, through a list of
 * sources that hide the SDK types behind callbacks. Attach fills the list, Update has to run
 * regularly to find the source on show and count its time, and Close and Click pass the player's
 * answer back to that source. Two indices into the list hold the state, one for the ad on show and
 * one for an ad whose close is still under way, with -1 for none.
 */
#include "app/desktop/AdPlaceholder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"
#include "engine/sdk/ads/SimulatedSecondAdNetworkSdk.h"

namespace desktop {

void AdPlaceholder::Attach(engine::PlatformServices& services) {
    // The callbacks keep the bare SDK pointer, so the services must outlive them. An SDK of
    // another type makes the cast null and adds no source.
    if (auto* mediation = dynamic_cast<engine::sdk::SimulatedMediationSdk*>(&services.mediation())) {
        mediation->knobs().autoCloseSeconds.reset();
        AddSource({"Mediation", [mediation] { return mediation->ShowingAd().has_value(); },
                   [mediation] {
                       auto ad = mediation->ShowingAd();
                       if (!ad) return std::string();
                       return ad->format + (ad->placement.empty() ? "" : " \xC2\xB7 " + ad->placement);
                   },
                   [mediation](bool completed) { mediation->CloseShowingAd(completed); },
                   [mediation] { mediation->ClickShowingAd(); }});
    }
    if (auto* network = dynamic_cast<engine::sdk::SimulatedAdNetworkSdk*>(&services.adNetwork())) {
        network->knobs().autoCloseSeconds.reset();
        AddSource({"Ad network", [network] { return network->IsShowingAd(); },
                   [] { return std::string("FULL SCREEN"); },
                   [network](bool completed) { network->CloseShowingAd(completed); },
                   [network] { network->ClickShowingAd(); }});
    }
    if (auto* second = dynamic_cast<engine::sdk::SimulatedSecondAdNetworkSdk*>(&services.secondAdNetwork())) {
        second->knobs().autoCloseSeconds.reset();
        AddSource({"Second ad network", [second] { return second->IsShowingAd(); },
                   [] { return std::string("FULL SCREEN"); },
                   [second](bool completed) { second->CloseShowingAd(completed); },
                   [second] { second->ClickShowingAd(); }});
    }
}

void AdPlaceholder::Update(double realDt) {
    if (current_ >= 0) {
        if (sources_[static_cast<size_t>(current_)].showing()) {
            elapsed_ += realDt;
            return;
        }
        current_ = -1;  // the SDK ended the ad itself
    }
    // A closed ad stays on its SDK until the close is delivered; it is not shown a second time.
    if (closing_ >= 0 && !sources_[static_cast<size_t>(closing_)].showing()) closing_ = -1;
    // The first source in list order wins when two show at once. The update that finds the ad adds
    // no time, so with 5 seconds to wait and steps of 0.5 the ad becomes closeable on the tenth
    // update after it.
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (static_cast<int>(i) != closing_ && sources_[i].showing()) {
            current_ = static_cast<int>(i);
            elapsed_ = 0.0;
            ++shown_;
            engine::Log::Info("Desktop: advertisement shown (" + title() + ")");
            return;
        }
    }
}

double AdPlaceholder::secondsLeft() const {
    return active() ? std::max(0.0, closeSeconds_ - elapsed_) : 0.0;
}

std::string AdPlaceholder::title() const {
    return active() ? sources_[static_cast<size_t>(current_)].network : std::string();
}

std::string AdPlaceholder::detail() const {
    return active() ? sources_[static_cast<size_t>(current_)].describe() : std::string();
}

bool AdPlaceholder::Close() {
    if (!closeable()) return false;
    Source& s = sources_[static_cast<size_t>(current_)];
    // Both indices change before the callback runs, so the ad already counts as gone during the
    // call, and Update passes over this source until it stops showing.
    closing_ = current_;
    current_ = -1;
    s.close(true);
    return true;
}

void AdPlaceholder::Click() {
    if (active()) sources_[static_cast<size_t>(current_)].click();
}

}  // namespace desktop
