#pragma once

#include "services/ads/TypeGift.h"

// One reward element of a pack: a gift type and, for gold and stars, an amount.
struct DataElementGift {
    TypeGift type = TypeGift::GOLD;
    int amount = 0;

    DataElementGift() = default;
    DataElementGift(TypeGift giftType, int giftAmount) : type(giftType), amount(giftAmount) {}
};
