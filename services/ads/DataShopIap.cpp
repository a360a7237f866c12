/*
 * Holds the fixed reward table of the purchase packs and the text names of their ids.
 */
#include "services/ads/DataShopIap.h"

// The switch has no default label, so a compiler can warn about a new id without a case. Values
// outside the enum reach the final return and read as NONE.
std::string_view ToString(IdPack pack) {
    switch (pack) {
        case IdPack::NONE:
            return "NONE";
        case IdPack::NO_ADS_BASIC:
            return "NO_ADS_BASIC";
        case IdPack::NO_ADS_7DAYS:
            return "NO_ADS_7DAYS";
        case IdPack::NO_ADS_30DAYS:
            return "NO_ADS_30DAYS";
        case IdPack::NO_ADS_FOREVER:
            return "NO_ADS_FOREVER";
        case IdPack::PACK_STAMP_1:
            return "PACK_STAMP_1";
        case IdPack::PACK_STAMP_2:
            return "PACK_STAMP_2";
        case IdPack::PACK_STAMP_3:
            return "PACK_STAMP_3";
        case IdPack::PACK_STAMP_4:
            return "PACK_STAMP_4";
        case IdPack::PACK_STAMP_5:
            return "PACK_STAMP_5";
    }
    return "NONE";
}

// Built on the first call and shared by reference afterwards. IdPack::NONE has no entry, so look
// packs up with find; at would throw for it.
const DataShopIap& DataShopIap::Default() {
    static const DataShopIap table = [] {
        DataShopIap d;
        d.dictInfoPackage[IdPack::NO_ADS_BASIC] = {"No Ads", {{TypeGift::REMOVE_ADS, 1}}};
        d.dictInfoPackage[IdPack::NO_ADS_7DAYS] = {"No Ads 7 Days", {{TypeGift::REMOVE_ADS_7DAYS, 1}}};
        d.dictInfoPackage[IdPack::NO_ADS_30DAYS] = {"No Ads 30 Days", {{TypeGift::REMOVE_ADS_30DAYS, 1}}};
        // This pack holds three rewards, so code that grants it must walk the whole listRewardPack
        // and not stop at the first element.
        d.dictInfoPackage[IdPack::NO_ADS_FOREVER] = {
            "No Ads Forever", {{TypeGift::REMOVE_ADS, 1}, {TypeGift::SKIN, 1}, {TypeGift::PET, 1}}};
        d.dictInfoPackage[IdPack::PACK_STAMP_1] = {"Stamps 100", {{TypeGift::STAMP, 100}}};
        d.dictInfoPackage[IdPack::PACK_STAMP_2] = {"Stamps 300", {{TypeGift::STAMP, 300}}};
        d.dictInfoPackage[IdPack::PACK_STAMP_3] = {"Stamps 700", {{TypeGift::STAMP, 700}}};
        d.dictInfoPackage[IdPack::PACK_STAMP_4] = {"Stamps 1500", {{TypeGift::STAMP, 1500}}};
        d.dictInfoPackage[IdPack::PACK_STAMP_5] = {"Stamps 4000", {{TypeGift::STAMP, 4000}}};
        return d;
    }();
    return table;
}
