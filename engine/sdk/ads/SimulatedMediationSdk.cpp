/*
 * Plays the part of an ad mediation service by keeping a small state machine per ad unit and
 * answering with delayed callbacks. A full-screen unit goes from Idle through Loading, Ready and
 * Showing back to Idle, driven by LoadAd, FinishLoad, ShowAd, Displayed and Finish, and the single
 * showing_ slot lets one such ad run at a time across all formats. Banner and MREC views live in
 * banners_, where creating a view also starts its load and revenue needs it both loaded and
 * visible. Delayed load and show steps look their state up again when they run. Initialize must
 * have completed by the time a load ends, or that load fails.
 */
#include "engine/sdk/ads/SimulatedMediationSdk.h"

#include "engine/core/Log.h"
#include "engine/sdk/ads/SecretText.h"

namespace engine::sdk {
namespace {

// The split into full-screen formats and views decides where a unit is kept: units_ is keyed by
// format and ad unit, banners_ by ad unit alone. A new format has to join one of these two
// helpers, or LoadAd, ShowAd and the banner creators all turn it down.
bool IsFullScreen(MediationSdk::Format format) {
    return format == MediationSdk::Format::Interstitial || format == MediationSdk::Format::Rewarded ||
           format == MediationSdk::Format::AppOpen;
}

bool IsView(MediationSdk::Format format) {
    return format == MediationSdk::Format::Banner || format == MediationSdk::Format::MRec;
}

// Text for log lines. The ad unit goes through SecretText::Mask first, so log a unit with this
// helper and not with the raw id.
std::string Describe(MediationSdk::Format format, const std::string& adUnitId) {
    return std::string(MediationSdk::FormatLabel(format)) + " " + SecretText::Mask(adUnitId);
}

}  // namespace

// Keeps a reference to the caller's random source, which therefore has to outlive this object.
SimulatedMediationSdk::SimulatedMediationSdk(MainThreadDispatcher& dispatcher, Random& random)
    : queue_(dispatcher), random_(random) {}

// random_ is bound to the object that ownRandom_ holds, so ownRandom_ must stay declared before
// random_ in the class; members are initialized in declaration order.
SimulatedMediationSdk::SimulatedMediationSdk(MainThreadDispatcher& dispatcher, uint32_t seed)
    : queue_(dispatcher), ownRandom_(std::make_unique<Random>(seed)), random_(*ownRandom_) {}

void SimulatedMediationSdk::SetUserId(const std::string& userId) {
    userId_ = userId;
}

void SimulatedMediationSdk::Initialize(InitCallback onInitialized) {
    if (initialized_) {
        // A repeated call still answers through the queue, so the caller sees the same
        // asynchronous order as on the first start.
        queue_.Post(0.0, [this, cb = std::move(onInitialized)]() {
            if (cb) cb(GetConfiguration());
        });
        return;
    }
    Log::Info("[Mediation] starting SDK");
    queue_.Post(knobs_.initLatency, [this, cb = std::move(onInitialized)]() {
        // Set before the callback runs, so the configuration it receives already reports an
        // initialized SDK.
        initialized_ = true;
        if (cb) cb(GetConfiguration());
    });
}

MediationSdk::Configuration SimulatedMediationSdk::GetConfiguration() const {
    return Configuration{knobs_.countryCode, initialized_};
}

// Replaces the whole set for the format. Pending events fetch the callbacks when they run, so a
// load or show already under way reports to the new set.
void SimulatedMediationSdk::SetCallbacks(Format format, Callbacks callbacks) {
    callbacks_[static_cast<size_t>(format)] = std::move(callbacks);
}

MediationSdk::AdInfo SimulatedMediationSdk::MakeInfo(Format format, const std::string& adUnitId,
                                                     const std::string& placement) const {
    // Reads the knobs at call time, so a changed revenue or network name shows up in the next info
    // built. An info already stored for a show keeps its old values.
    const FormatKnobs& k = knobs_.formats[static_cast<size_t>(format)];
    AdInfo info;
    info.adUnitId = adUnitId;
    info.format = std::string(FormatLabel(format));
    info.networkName = k.networkName;
    info.placement = placement;
    info.revenue = k.revenue;
    info.revenuePrecision = k.revenuePrecision;
    info.countryCode = knobs_.countryCode;
    return info;
}

// The checks run from strongest to weakest: a missing initialization beats a forced error, which
// beats a forced no-fill, which beats the fill rate. It runs when a load ends, not when it is
// requested: with the default latencies, Initialize and LoadAd called together still fill, since
// the SDK is ready after 0.5 and the outcome is drawn after 1.0.
std::optional<MediationSdk::Error> SimulatedMediationSdk::DrawLoadOutcome(Format format) {
    const FormatKnobs& k = knobs(format);
    if (!initialized_) return Error{ErrorCode::NotInitialized, "SDK not initialized"};
    if (k.loadError) return Error{*k.loadError, "Simulated load error"};
    if (k.forceNoFill) return Error{ErrorCode::NoFill, "No fill"};
    // A random number is drawn only for rates strictly between 0 and 1, so certain outcomes don't
    // advance the shared sequence. At a rate of 0.25 a draw of 0.10 fills and a draw of 0.60 does
    // not.
    bool fills = k.fillRate >= 1.0f || (k.fillRate > 0.0f && random_.Value() < k.fillRate);
    if (!fills) return Error{ErrorCode::NoFill, "No fill"};
    return std::nullopt;
}

void SimulatedMediationSdk::LoadAd(Format format, const std::string& adUnitId) {
    if (!IsFullScreen(format)) {
        Log::Warning("[Mediation] LoadAd is for full-screen formats; banners load when created");
        return;
    }
    Unit& unit = units_[{format, adUnitId}];
    // Counted before the state check, so LoadRequests also includes requests that are ignored
    // below.
    unit.loadRequests++;
    if (unit.state != UnitState::Idle) {
        Log::Info("[Mediation] load of " + Describe(format, adUnitId) +
                  " ignored: already loading or loaded");
        return;
    }
    Log::Info("[Mediation] loading " + Describe(format, adUnitId));
    unit.state = UnitState::Loading;
    // The posted step carries this number, and FinishLoad acts only if the unit still has it and
    // is still loading.
    uint64_t generation = ++unit.generation;
    queue_.Post(knobs_.loadLatency,
                [this, format, adUnitId, generation]() { FinishLoad(format, adUnitId, generation); });
}

void SimulatedMediationSdk::FinishLoad(Format format, const std::string& adUnitId, uint64_t generation) {
    auto it = units_.find({format, adUnitId});
    if (it == units_.end() || it->second.generation != generation || it->second.state != UnitState::Loading) {
        return;
    }
    std::optional<Error> error = DrawLoadOutcome(format);
    // A copy, not a reference: a callback may call SetCallbacks and replace the stored functions
    // while one of them is running.
    const Callbacks cb = CallbacksOf(format);
    if (error) {
        // The state is settled before the callback in both outcomes, so a handler can retry the
        // load from onLoadFailed or show the ad from onLoaded.
        it->second.state = UnitState::Idle;
        if (cb.onLoadFailed) cb.onLoadFailed(adUnitId, *error);
        return;
    }
    it->second.state = UnitState::Ready;
    if (cb.onLoaded) cb.onLoaded(MakeInfo(format, adUnitId, ""));
}

// For a view, ready means loaded, whether or not it is visible. A full-screen unit stops being
// ready as soon as ShowAd accepts it, not when the ad is displayed.
bool SimulatedMediationSdk::IsAdReady(Format format, const std::string& adUnitId) const {
    if (IsView(format)) {
        auto b = banners_.find(adUnitId);
        return b != banners_.end() && b->second.loaded;
    }
    auto it = units_.find({format, adUnitId});
    return it != units_.end() && it->second.state == UnitState::Ready;
}

void SimulatedMediationSdk::ShowAd(Format format, const std::string& adUnitId, const std::string& placement) {
    const AdInfo info = MakeInfo(format, adUnitId, placement);
    // Reports a refused show after the same latency as a successful one. The message is kept as a
    // bare pointer until then, so pass string literals only.
    auto fail = [this, format, info](ErrorCode code, const char* message) {
        queue_.Post(knobs_.showLatency, [this, format, info, code, message]() {
            const Callbacks cb = CallbacksOf(format);
            if (cb.onDisplayFailed) cb.onDisplayFailed(info, Error{code, message});
        });
    };
    if (!IsFullScreen(format)) {
        Log::Warning("[Mediation] ShowAd is for full-screen formats");
        return;
    }
    // Checked before the unit itself, so a refused show leaves a Ready ad Ready for a later
    // attempt.
    if (showing_) {
        fail(ErrorCode::FullScreenAdAlreadyShowing, "Another full-screen ad is showing");
        return;
    }
    auto it = units_.find({format, adUnitId});
    if (it == units_.end() || it->second.state != UnitState::Ready) {
        Log::Warning("[Mediation] show of " + Describe(format, adUnitId) + " while not ready");
        fail(ErrorCode::AdNotReady, "Ad not ready");
        return;
    }
    if (const auto& displayError = knobs(format).displayError) {
        it->second.state = UnitState::Idle;  // the ad is used up
        fail(*displayError, "Simulated display error");
        return;
    }
    Log::Info("[Mediation] showing " + Describe(format, adUnitId) + " at " + placement);
    it->second.state = UnitState::Showing;
    // The token names this one show. If ad 1 is closed early and ad 2 opens, the auto-close timer
    // of ad 1 still fires, but its token no longer matches and ad 2 stays open.
    uint64_t token = nextToken_++;
    // The slot is taken at once, not after the show latency, so a second ShowAd during the delay
    // is refused.
    showing_ = Showing{format, info, token};
    queue_.Post(knobs_.showLatency, [this, token]() { Displayed(token); });
}

void SimulatedMediationSdk::Displayed(uint64_t token) {
    if (!showing_ || showing_->token != token) return;
    const Callbacks cb = CallbacksOf(showing_->format);
    // Copied so that both callbacks get valid data whatever the first one does to the current
    // show.
    AdInfo info = showing_->info;
    if (cb.onDisplayed) cb.onDisplayed(info);
    if (cb.onRevenuePaid) cb.onRevenuePaid(info);
    if (knobs_.autoCloseSeconds) {
        // Counted from display, so with the defaults the ad ends 2.1 after ShowAd: 0.1 to display
        // and 2.0 on screen. An automatic close counts as completed and can earn the reward.
        queue_.Post(*knobs_.autoCloseSeconds, [this, token]() { Finish(token, true); });
    }
}

void SimulatedMediationSdk::Finish(uint64_t token, bool completed) {
    if (!showing_ || showing_->token != token) return;
    // The record is moved out and both the slot and the unit are freed before any callback, so a
    // handler can load or show the next ad right away.
    Showing done = std::move(*showing_);
    showing_.reset();
    auto unit = units_.find({done.format, done.info.adUnitId});
    if (unit != units_.end()) unit->second.state = UnitState::Idle;

    const Callbacks cb = CallbacksOf(done.format);
    const bool rewards = done.format == Format::Rewarded && completed;
    const Reward reward = knobs_.reward;
    // Never matches none of the branches below, so it also serves interstitials, app-open ads and
    // rewarded ads closed early. For a completed rewarded ad, None gives one reward before
    // onHidden, Twice gives two before it, and AfterDismiss gives one a show latency after it.
    RewardMisbehaviour mode = rewards ? knobs_.rewardMisbehaviour : RewardMisbehaviour::Never;
    if (mode == RewardMisbehaviour::None || mode == RewardMisbehaviour::Twice) {
        if (cb.onReceivedReward) cb.onReceivedReward(done.info, reward);
    }
    if (mode == RewardMisbehaviour::Twice) {
        if (cb.onReceivedReward) cb.onReceivedReward(done.info, reward);
    }
    if (cb.onHidden) cb.onHidden(done.info);
    if (mode == RewardMisbehaviour::AfterDismiss) {
        AdInfo info = done.info;
        queue_.Post(knobs_.showLatency, [this, info, reward]() {
            const Callbacks later = CallbacksOf(Format::Rewarded);
            if (later.onReceivedReward) later.onReceivedReward(info, reward);
        });
    }
}

std::optional<MediationSdk::AdInfo> SimulatedMediationSdk::ShowingAd() const {
    if (!showing_) return std::nullopt;
    return showing_->info;
}

void SimulatedMediationSdk::CloseShowingAd(bool completed) {
    if (!showing_) return;
    uint64_t token = showing_->token;
    // The token is fixed now and checked in Finish, so a second close request for the same ad
    // finds the slot empty or taken by another show and does nothing.
    queue_.Post(0.0, [this, token, completed]() { Finish(token, completed); });
}

void SimulatedMediationSdk::ClickShowingAd() {
    if (!showing_) return;
    uint64_t token = showing_->token;
    queue_.Post(0.0, [this, token]() {
        // Checked again because the ad may have ended between the click and this step.
        if (!showing_ || showing_->token != token) return;
        const Callbacks cb = CallbacksOf(showing_->format);
        if (cb.onClicked) cb.onClicked(showing_->info);
    });
}

void SimulatedMediationSdk::ClickBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || !it->second.loaded || !it->second.visible) return;
    const Format format = it->second.format;
    queue_.Post(0.0, [this, format, adUnitId]() {
        const Callbacks cb = CallbacksOf(format);
        if (cb.onClicked) cb.onClicked(MakeInfo(format, adUnitId, ""));
    });
}

// For a view the count lives in its entry, so it starts from 0 again after DestroyBanner. Counts
// of full-screen units are kept for the life of this object.
int SimulatedMediationSdk::LoadRequests(Format format, const std::string& adUnitId) const {
    if (IsView(format)) {
        auto b = banners_.find(adUnitId);
        return b == banners_.end() ? 0 : b->second.loadRequests;
    }
    auto it = units_.find({format, adUnitId});
    return it == units_.end() ? 0 : it->second.loadRequests;
}

// --- Banner and MREC views ---

void SimulatedMediationSdk::CreateBanner(Format format, const std::string& adUnitId,
                                         BannerPosition position) {
    if (!IsView(format)) {
        Log::Warning("[Mediation] CreateBanner is for banner and MREC formats");
        return;
    }
    // Creating an existing ad unit reuses its entry: visibility, colour and a loaded ad stay, and
    // only format and position change.
    BannerView& view = banners_[adUnitId];
    view.format = format;
    view.position = position;
    StartBannerLoad(adUnitId);
}

void SimulatedMediationSdk::CreateBannerAt(Format format, const std::string& adUnitId, float x, float y) {
    if (!IsView(format)) {
        Log::Warning("[Mediation] CreateBannerAt is for banner and MREC formats");
        return;
    }
    BannerView& view = banners_[adUnitId];
    view.format = format;
    // An empty position is what tells GetBannerLayout to use x and y.
    view.position.reset();
    view.x = x;
    view.y = y;
    StartBannerLoad(adUnitId);
}

void SimulatedMediationSdk::StartBannerLoad(const std::string& adUnitId) {
    BannerView& view = banners_[adUnitId];
    view.loadRequests++;
    // After a failed load both flags are false, so creating the view again is what retries it.
    if (view.loading || view.loaded) return;  // a created view keeps its ad; only the position changed
    view.loading = true;
    uint64_t generation = ++view.generation;
    Log::Info("[Mediation] loading " + Describe(view.format, adUnitId));
    queue_.Post(knobs_.loadLatency,
                [this, adUnitId, generation]() { FinishBannerLoad(adUnitId, generation); });
}

void SimulatedMediationSdk::FinishBannerLoad(const std::string& adUnitId, uint64_t generation) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || it->second.generation != generation || !it->second.loading) return;
    BannerView& view = it->second;
    view.loading = false;
    Format format = view.format;
    std::optional<Error> error = DrawLoadOutcome(format);
    const Callbacks cb = CallbacksOf(format);
    if (error) {
        view.loaded = false;
        if (cb.onLoadFailed) cb.onLoadFailed(adUnitId, *error);
        return;
    }
    view.loaded = true;
    view.paidForLoad = false;
    if (cb.onLoaded) cb.onLoaded(MakeInfo(format, adUnitId, ""));
    auto again = banners_.find(adUnitId);  // the callback may have destroyed the view
    // Revenue waits for whichever comes second, the load or ShowBanner. A view shown before its ad
    // arrives is paid from here, one shown afterwards from ShowBanner.
    if (again != banners_.end() && again->second.visible) PostBannerPaid(adUnitId);
}

// The entry must exist, because operator[] would create an empty view otherwise; both callers look
// it up first.
void SimulatedMediationSdk::PostBannerPaid(const std::string& adUnitId) {
    BannerView& view = banners_[adUnitId];
    if (view.paidForLoad) return;
    // Set before posting, so hiding and showing the view again, even before the posted step runs,
    // doesn't pay twice for one load.
    view.paidForLoad = true;
    uint64_t generation = view.generation;
    queue_.Post(0.0, [this, adUnitId, generation]() {
        auto it = banners_.find(adUnitId);
        if (it == banners_.end() || it->second.generation != generation) return;
        const Callbacks cb = CallbacksOf(it->second.format);
        if (cb.onRevenuePaid) cb.onRevenuePaid(MakeInfo(it->second.format, adUnitId, ""));
    });
}

void SimulatedMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, unsigned rgba) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Log::Warning("[Mediation] background colour for a banner that was not created: " +
                     SecretText::Mask(adUnitId));
        return;
    }
    it->second.color = rgba;
}

void SimulatedMediationSdk::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Log::Warning("[Mediation] show of a banner that was not created: " + SecretText::Mask(adUnitId));
        return;
    }
    // Visibility is remembered even while the ad is still loading, and FinishBannerLoad picks it
    // up.
    it->second.visible = true;
    if (it->second.loaded) PostBannerPaid(adUnitId);
}

void SimulatedMediationSdk::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it != banners_.end()) it->second.visible = false;
}

void SimulatedMediationSdk::DestroyBanner(const std::string& adUnitId) {
    // Everything kept for the view goes with it, including colour, visibility and request count.
    // HideBanner is the call that keeps the ad.
    banners_.erase(adUnitId);
}

// Positions are the top left corner in the units of the screen knobs. On the default 360 by 780
// screen a bottom banner is 360 by 50 at x 0, y 730, and a centred MREC is 300 by 250 at x 30, y
// 265. An unknown ad unit gets a default Layout.
MediationSdk::Layout SimulatedMediationSdk::GetBannerLayout(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return Layout{};
    const BannerView& view = it->second;
    const bool mrec = view.format == Format::MRec;
    Layout layout;
    layout.width = mrec ? 300.0f : knobs_.screenWidth;
    layout.height = mrec ? 250.0f : knobs_.bannerHeight;
    if (!view.position) {
        layout.x = view.x;
        layout.y = view.y;
        return layout;
    }
    layout.x = (knobs_.screenWidth - layout.width) * 0.5f;
    switch (*view.position) {
        case BannerPosition::TopCenter:
            layout.y = 0.0f;
            break;
        case BannerPosition::BottomCenter:
            layout.y = knobs_.screenHeight - layout.height;
            break;
        case BannerPosition::Centered:
            layout.y = (knobs_.screenHeight - layout.height) * 0.5f;
            break;
    }
    return layout;
}

std::vector<SimulatedMediationSdk::BannerOnScreen> SimulatedMediationSdk::BannersOnScreen() const {
    std::vector<BannerOnScreen> out;
    // banners_ is a sorted map, so the result is ordered by ad unit and not by creation.
    for (const auto& [unit, view] : banners_)
        if (view.visible && view.loaded) out.push_back({view.format, unit, GetBannerLayout(unit)});
    return out;
}

bool SimulatedMediationSdk::IsBannerVisible(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it != banners_.end() && it->second.visible;
}

unsigned SimulatedMediationSdk::BannerBackgroundColor(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    // An unknown unit gives 0, which is also the value of a view whose colour was never set.
    return it == banners_.end() ? 0u : it->second.color;
}

}  // namespace engine::sdk
