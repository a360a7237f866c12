#pragma once

#include <string>

// The soccer ball's data: the bounce speed, the kicker's launch forces by campaign level band, the barrel
// blast forces and the tags of level objects. The match reads the same asset.
struct D_Projectile {
    float shootForce = 20.0f;
    float bounceForce = 20.0f;
    float pvp_force = 20.0f;
    float single_shootForcelv1_10 = 8.0f;
    float single_shootForcelv11_20 = 10.0f;
    float single_shootForcelvl_above20 = 13.0f;
    float smallforceApplied = 5.0f;
    float enemyForceApplied = 20.0f;
    float forceApplied = 5.0f;
    std::string TAG_BALL = "Projectile";
    std::string TAG_BOUNCE = "Bounce";
    std::string TAG_FLOAT = "Float";
    std::string TAG_GOAL = "Goal";
    std::string TAG_GROUND = "Platform";
    std::string TAG_WOOD = "Wood";
    std::string TAG_ENEMY = "Enemy";
    std::string TAG_PLAYER = "Player";

    // The campaign launch force of a level: up to 10, 11 to 19, 20 and above.
    float CampaignForce(int level) const {
        if (level <= 10) return single_shootForcelv1_10;
        if (level < 20) return single_shootForcelv11_20;
        return single_shootForcelvl_above20;
    }

    static const D_Projectile& Default() {
        static const D_Projectile data;
        return data;
    }
};

// The kicker's start values.
struct PlayerStats {
    float Health = 100.0f;
    int lineSegmentCount_Multi = 5;
    int lineSegmentCount_Single = 4;

    static const PlayerStats& Default() {
        static const PlayerStats stats;
        return stats;
    }
};
