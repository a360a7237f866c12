#pragma once

// The player's user type, stored under "uertype"; the latest write wins.
enum class USER_TYPE : int { FREE = 0, BUYER = 1, WATCH_VIDEO = 2, WATCH_10_INTER = 3, SUPER_ADS = 4 };
