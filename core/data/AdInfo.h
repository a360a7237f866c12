#pragma once

#include <string>

namespace Pelican {

// The advertisement on screen, saved under "LastAdInfo" and reported once at the next start.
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
};

}  // namespace Pelican
