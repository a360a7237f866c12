/*
 * Puts the scissors of one dress on their sweep and turns the height where they cut into a score.
 * Start hands the path between the two points to the TapMoveLeft made by moverTemplate;
 * UpdateScore later reads that mover's height, counts the label up and only then lets the manager
 * win or lose. moverTemplate and the points must be set before Start runs.
 */
#include "minigames/makeup/cutdress/CutDressLevel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/data/SaveStep.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/cutdress/CutDressManager.h"
#include "minigames/makeup/cutdress/CutDressProgress.h"
#include "minigames/makeup/cutdress/TapMoveLeft.h"

namespace TobiRK::Minigame::CutDress {

// The half case is settled by the parity of the floor: 87.5 has base 87, which is odd, and gives
// 88, while 62.5 has base 62 and stays 62.
int CutDressLevel::RoundHalfEven(double value) {
    double floor = std::floor(value);
    double frac = value - floor;
    int base = static_cast<int>(floor);
    if (frac > 0.5) return base + 1;
    if (frac < 0.5) return base;
    return base % 2 == 0 ? base : base + 1;
}

// With maxDistance 2, a miss of 0.5 gives 75 and a miss of 2 or more gives 0; a maxDistance of
// zero or less also scores 0 instead of being divided by.
int CutDressLevel::Score(float distance, float maxDistance) {
    double ratio = maxDistance > 0.0f ? 1.0 - static_cast<double>(distance) / maxDistance : 0.0;
    return RoundHalfEven(100.0 * std::clamp(ratio, 0.0, 1.0));
}

void CutDressLevel::Start() {
    if (!startPoint || !endPoint) {
        engine::Log::Warning("The dress " + gameObject()->name() +
                             " has no start or end point for its scissors.");
        return;
    }
    engine::Vector3 s = startPoint->transform()->position();
    engine::Vector3 e = endPoint->transform()->position();
    AddMovingObject({s.x, s.y}, {e.x, e.y}, moveDuration, tapLeftDistance, tapMoveDuration);
}

engine::SceneObject* CutDressLevel::AddMovingObject(engine::Vector2 start, engine::Vector2 end, float moveDur,
                                                    float leftDist, float tapDur) {
    if (!moverTemplate) return nullptr;
    engine::SceneObject* scissors = moverTemplate(transform());
    if (!scissors) return nullptr;
    scissors->transform()->setPosition({start.x, start.y, 0.0f});
    if (CutDressManager* manager = CutDressManager::Ins()) manager->scissorObject = scissors;
    tapMover = scissors->GetComponent<TapMoveLeft>();
    // Init gets only the end of the sweep, so the scissors are placed at its start beforehand.
    if (tapMover) tapMover->Init(end, moveDur, leftDist, tapDur);
    return scissors;
}

void CutDressLevel::UpdateScore() {
    CutDressManager* manager = CutDressManager::Ins();
    float y = tapMover ? tapMover->transform()->position().y : 0.0f;
    float target = truePoint ? truePoint->transform()->position().y : 0.0f;
    int score = Score(std::fabs(y - target), maxDistance);
    // An older count-up is killed first so that two tweens do not write the same label.
    engine::Tween::Kill(engine::TweenId(std::string("ScoreTween")));
    engine::Ref<engine::Text> label = manager ? manager->txtScore : engine::Ref<engine::Text>();
    engine::Tween::Float(0.0f, static_cast<float>(score), 0.75f,
                         [label](float v) {
                             if (label) label->setText(std::to_string(static_cast<int>(std::lround(v))));
                         })
        .SetEase(engine::Ease::OutCubic)
        .SetId("ScoreTween")
        .OnComplete([score] {
            // The manager is looked up again because it may have gone during the 0.75 seconds of
            // counting.
            CutDressManager* m = CutDressManager::Ins();
            if (!m) return;
            // The level's best score and what the result marks (the tutorial done) are saved as one step.
            Pelican::SaveStep::Run("Cut dress result", [&] {
                if (m->cutDressProgress) m->cutDressProgress->SetHighscore(score);
                if (score >= 80)
                    m->WinGame();
                else
                    m->LoseGame();
            });
        });
}

}  // namespace TobiRK::Minigame::CutDress
