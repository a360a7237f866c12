/*
 * Defines the enumerations used in analytics reports and declares the overloads that turn their
 * values into text. The numbers matter, because EnumName uses them as positions in its name lists:
 * adding or renumbering a value means changing the matching list too.
 */
#pragma once

#include <string>

namespace Corvid::Analytics::Runtime {

// Spend is the value that LogItemEvent counts as an item use.
enum class FlowType { Unknown = 0, Earn = 1, Spend = 2 };
// Zero is a real status here, so a zero-initialised value reads as Start.
enum class StatusType { Start = 0, Win = 1, Lose = 2, Quit = 3 };
enum class IAPActionType { Unknown = 0, FirstPurchase = 1, Fail = 2, Attempt = 3 };
enum class TutorialActionType { Unknown = 0, Start = 1, Complete = 2 };
enum class ShopActionType { Unknown = 0, Open = 1, View = 2, Close = 3, Purchase = 4 };
// RewardReceived together with AdsType::Rewarded is what LogAdsEvent counts as a watched rewarded
// ad.
enum class AdsActionType {
    Unknown = 0,
    ButtonClicked = 1,
    Completed = 2,
    ShowStart = 3,
    RewardReceived = 4,
    AdImpression = 5
};
enum class AdsStatus {
    Unknown = 0,
    NoNetwork = 1,
    NoAds = 2,
    Loading = 3,
    LoadFailed = 4,
    LoadSucceeded = 5
};
// There is no value 1.
enum class AdsType {
    Unknown = 0,
    Rewarded = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    AppOpen = 7,
    MREC = 8,
    Native = 9
};
enum class ExtraParamType { Unknown = 0, String = 1, Number = 2, Double = 3 };

// The value's name ("Rewarded"); a value outside the enumeration is written as its number.
std::string EnumName(FlowType value);
std::string EnumName(StatusType value);
std::string EnumName(IAPActionType value);
std::string EnumName(TutorialActionType value);
std::string EnumName(ShopActionType value);
std::string EnumName(AdsActionType value);
std::string EnumName(AdsStatus value);
std::string EnumName(AdsType value);
std::string EnumName(ExtraParamType value);

}  // namespace Corvid::Analytics::Runtime
