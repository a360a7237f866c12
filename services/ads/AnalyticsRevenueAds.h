#pragma once

#include <string>

#include "services/ads/AdPaidEvent.h"
#include "services/ads/ImpressionData.h"

// Reports the revenue of every paid advertisement impression: two realtime backend events, the attribution
// revenue record (times the remote multiplier) and the lifetime-value tracking; interstitial-like
// impressions also count towards the 3, 5 and 10 impression thresholds.
class AnalyticsRevenueAds {
public:
    static constexpr int kThresholds[] = {3, 5, 10};

    // Every paid mediation impression.
    static void SendEvent(const Pelican::ImpressionData& data);
    // A paid native impression.
    static void SendEvent(const Pelican::AdPaidEvent& data);
    static void SendEventAdsInter(const Pelican::ImpressionData& data);
    static void SendEventAdsInter(const Pelican::AdPaidEvent& data);
    static void SendEventRealtime(const Pelican::ImpressionData& data);
    static void SendEventRealtime(const Pelican::AdPaidEvent& data);
    static void SendEventRevenueAF(const Pelican::ImpressionData& data);
    static void SendEventRevenueAF(const Pelican::AdPaidEvent& data);
    static void SendEventThreshold(const Pelican::ImpressionData& data, int threshold);
    static void SendEventThreshold(const Pelican::AdPaidEvent& data, int threshold);
    // An app-open ad's revenue, to the attribution service, unmultiplied.
    static void SendRevAOA(double rev);

    static void SetNumberShowAds(int threshold, int numberAds);
    static int GetNumberShowAds(int threshold);
    static void SetRevenueCache(int threshold, double rev);
    static double GetRevenueCache(int threshold);

    // The impression fields the reports use, from either record.
    struct Impression {
        std::string countryCode;
        std::string networkName;
        std::string adUnitIdentifier;
        std::string placement;
        double revenue = 0.0;
        std::string adFormat;
        bool native = false;
    };
    static Impression From(const Pelican::ImpressionData& data);
    static Impression From(const Pelican::AdPaidEvent& data);

private:
    static void Send(const Impression& impression);
    static void Realtime(const Impression& impression);
    static void RevenueAF(const Impression& impression);
    static void Threshold(const Impression& impression, int threshold);
};
