/*
 * Thins a row of nails at random, then tests a hammer spot against those left and drives the first
 * one in reach, reporting each hit to the manager.
 */
#include "minigames/challenge/chopscrew/DadNails.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/chopscrew/ChopScrewManager.h"

namespace Challenge::ChopScrew {

void DadNails::Init(ChopScrewManager* manager) {
    chopScrewManager = manager;
    // Removed nails are hidden as well as erased, so CheckNails can't hit one the player doesn't
    // see; a row shorter than kMissing just ends up empty.
    for (int i = 0; i < kMissing && !pointNails.empty(); ++i) {
        int at = engine().random().Range(0, static_cast<int>(pointNails.size()));
        auto nail = pointNails[static_cast<size_t>(at)];
        if (nail) nail->SetActive(false);
        pointNails.erase(pointNails.begin() + at);
    }
}

bool DadNails::CheckNails(engine::Vector3 spot) {
    for (auto& nail : pointNails) {
        if (!nail) continue;
        engine::Vector3 p = nail->transform()->position();
        float dx = p.x - spot.x;
        float dy = p.y - spot.y;
        // Squared distances save the root: 0.75 squared is 0.5625, and a nail exactly at that
        // distance is a miss.
        if (dx * dx + dy * dy >= kReach * kReach) continue;
        engine::Transform* t = nail->transform();
        // The nail sinks along its own axis, so a tilted one still goes in straight.
        engine::Vector3 down = t->rotation() * engine::Vector3{0, kSinkBy, 0};
        engine::Tweens::DOMove(t, down, 0.05f).SetRelative().SetDelay(0.035f).SetEase(engine::Ease::Linear);
        if (chopScrewManager) chopScrewManager->NailStruck();
        return true;
    }
    return false;
}

}  // namespace Challenge::ChopScrew
