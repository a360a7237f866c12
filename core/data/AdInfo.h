#pragma once

#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace Pelican {

// The advertisement on screen, saved under "LastAdInfo" when a full-screen ad starts showing and taken when
// it is dismissed, or at the next start when the app was left while it was on screen.
// `type` is the analytics ad-type number (Unknown 0, Rewarded 2, Playable 3, Interstitial 4, OfferWall 5,
// Banner 6, AppOpen 7, MREC 8, Native 9).
struct AdInfo {
    std::string location;
    int type = 0;
    std::string source;

    template <class V>
    void Fields(V& v) {
        v("location", location);
        v("type", type);
        v("source", source);
    }

    static constexpr const char* kKey = "LastAdInfo";

    // Writes the record.
    static AdInfo Save(engine::PreferenceStore& prefs, const std::string& location, int type,
                       const std::string& source);
    // Reads the record and empties the key; an empty or malformed record reads as none.
    static std::optional<AdInfo> Take(engine::PreferenceStore& prefs);
};

}  // namespace Pelican
