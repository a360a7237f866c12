/*
 * Lists the unit kinds that serve as keys of the unit pools, stored in one byte each.
 */
#pragma once

#include <cstdint>

namespace MiniGame::ValdekJO {

enum class PoolType : uint8_t {
    Coin = 0,
    CoinRed,
    Apple,
    Pear,
    Watermelon,
    Orange,
    Coconut,
    Lemon,
    AppleOnHand,
    PearOnHand,
    WatermelonOnHand,
    OrangeOnHand,
    CoconutOnHand,
    LemonOnHand,
    BlueBall,
    RedBall,
    YellowBall,
    GreenBall,
    PopTile,
    ConnectPathMatch,
    ConnectStarMatch,
    PopTileClassic,
    ConnectPathMatchClassic,
    // The explicit 23 equals what counting on from Coin = 0 would give.
    ConnectStarClassic = 23,
};

}  // namespace MiniGame::ValdekJO
