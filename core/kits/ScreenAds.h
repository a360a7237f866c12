#pragma once

#include <functional>
#include <string>

// The shared screens' road to the ad facade. Interstitial placements are format texts whose "{0}" is
// replaced by the LEVEL_NAME name of the running minigame; rewarded placements are passed on as they are
// (the facade appends the running minigame's name itself).
//
// Every request goes through one replaceable sink, so that a test can watch the placements and decide
// when a rewarded video pays out. The default sink is the facade.
class ScreenAds {
public:
    // The bottom ad area of the end screens, in pixels of the 1080 x 1920 reference from its bottom edge:
    // the banner, the collab natives and the medium rectangle show there, so no button of an end screen or
    // of a popup over it reaches below this line.
    static constexpr float kBottomAdAreaTop = 620.0f;

    enum class Kind { Interstitial, InterstitialInGame, Rewarded };
    struct Sink {
        std::function<void(Kind, const std::string& placement)> interstitial;
        // Answers the facade's result code (0 no internet, 1 shown, 2 interstitial instead, 3 nothing).
        std::function<int(std::function<void()> onRewarded, const std::string& placement)> rewarded;
    };

    // The placement with "{0}" replaced by the running minigame's LEVEL_NAME name.
    static std::string Placement(const std::string& format);
    static void Interstitial(const std::string& format);
    static void InterstitialInGame(const std::string& format);
    static int Reward(std::function<void()> onRewarded, const std::string& placement);
    static void ShowMREC(bool isActive);
    static void ShowBannerCollab();
    static void CloseCollab();
    static bool IsCappingCollab();
    // The audio icon ad, when the ad layer has one.
    static void ShowIconAd();

    static void SetSink(Sink sink);
    static void ResetSink();

private:
    static Sink& Current();
};
