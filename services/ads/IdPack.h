#pragma once

#include <string_view>

// The app's purchase packs; the value is also the index into the product list.
enum class IdPack : int {
    NONE = -1,
    NO_ADS_BASIC = 0,
    NO_ADS_7DAYS = 1,
    NO_ADS_30DAYS = 2,
    NO_ADS_FOREVER = 3,
    PACK_STAMP_1 = 4,
    PACK_STAMP_2 = 5,
    PACK_STAMP_3 = 6,
    PACK_STAMP_4 = 7,
    PACK_STAMP_5 = 8,
};

inline constexpr int kIdPackCount = 10;  // NONE included

std::string_view ToString(IdPack pack);
