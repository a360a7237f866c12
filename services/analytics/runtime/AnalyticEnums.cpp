/*
 * Turns analytics enumerators into their names. Each EnumName overload gives Pick a list in which
 * the value is the position, so a list must follow the numeric order of its enumeration.
 */
#include "services/analytics/runtime/AnalyticEnums.h"

#include <initializer_list>

namespace Corvid::Analytics::Runtime {
namespace {

// A position outside the list, or one with an empty entry, falls back to the number: a FlowType of
// 7 gives "7".
template <class E>
std::string Pick(E value, std::initializer_list<const char*> names, int first = 0) {
    int index = static_cast<int>(value) - first;
    if (index >= 0 && index < static_cast<int>(names.size())) {
        const char* name = names.begin()[index];
        if (name[0] != '\0') return name;
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace

std::string EnumName(FlowType v) {
    return Pick(v, {"Unknown", "Earn", "Spend"});
}

std::string EnumName(StatusType v) {
    return Pick(v, {"Start", "Win", "Lose", "Quit"});
}

std::string EnumName(IAPActionType v) {
    return Pick(v, {"Unknown", "FirstPurchase", "Fail", "Attempt"});
}

std::string EnumName(TutorialActionType v) {
    return Pick(v, {"Unknown", "Start", "Complete"});
}

std::string EnumName(ShopActionType v) {
    return Pick(v, {"Unknown", "Open", "View", "Close", "Purchase"});
}

std::string EnumName(AdsActionType v) {
    return Pick(v, {"Unknown", "ButtonClicked", "Completed", "ShowStart", "RewardReceived", "AdImpression"});
}

std::string EnumName(AdsStatus v) {
    return Pick(v, {"Unknown", "NoNetwork", "NoAds", "Loading", "LoadFailed", "LoadSucceeded"});
}

std::string EnumName(AdsType v) {
    // The empty entry holds the place of the undefined value 1; without it Rewarded (2) would be
    // written as "Playable".
    return Pick(v, {"Unknown", "", "Rewarded", "Playable", "Interstitial", "OfferWall", "Banner", "AppOpen",
                    "MREC", "Native"});
}

std::string EnumName(ExtraParamType v) {
    return Pick(v, {"Unknown", "String", "Number", "Double"});
}

}  // namespace Corvid::Analytics::Runtime
