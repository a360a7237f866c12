/*
 * Turns hits on a target's zones into a win or a loss, both set as flags on GameManager. AddScore
 * passes the zone's score to the parent TargetScore, which updates its total or target, fills the
 * next free label and then judges the result. Zones with isCheckLose also watch their own position
 * in Update.
 */
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "minigames/board_arcade/taptoshoot/ScoreArena.h"
#include "minigames/board_arcade/taptoshoot/TargetScore.h"

namespace TapToShoot::SamoLD {

void ScoreArena::Start() {
    collider_ = GetComponent<engine::BoxCollider2D>();
    target_ = GetComponentInParent<TargetScore>();
}

void ScoreArena::Update() {
    if (!isCheckLose) return;
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->isWin) {
        isCheckLose = false;
        return;
    }
    // The same test as x < -7, the value of kEscapeX.
    if (transform()->position().x + 8.0f < 1.0f) {
        isCheckLose = false;
        gm->isLose = true;
    }
}

void ScoreArena::AddScore() {
    if (TargetScore* target = target_.get()) target->UpdateScore(score);
    if (engine::BoxCollider2D* c = collider_.get()) c->setEnabled(false);
}

void TargetScore::Start() {
    if (textScoreTarget) textScoreTarget->setText(std::to_string(scoreTarget));
    for (size_t i = 0; i < listTargetObj.size(); ++i)
        if (engine::SceneObject* o = listTargetObj[i].get()) {
            engine::Vector3 p = o->transform()->position();
            // Zones get world z 0, 0.05, 0.1 in list order, so overlapping ones differ in depth.
            o->transform()->setPosition({p.x, p.y, static_cast<float>(i) * 0.05f});
        }
}

void TargetScore::UpdateScore(int s) {
    if (s != 0) {
        totalScore += s;
    } else if (scoreTarget > 0) {
        // A counting-down target.
        --scoreTarget;
        if (textScoreTarget) textScoreTarget->setText(std::to_string(scoreTarget));
    }
    if (indexText < static_cast<int>(textListScore.size())) {
        if (engine::Text* label = textListScore[static_cast<size_t>(indexText)].get())
            label->setText(std::to_string(s));
        ++indexText;
    }
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // The win is tested first: 5, 5 and 10 against 20 win on the third shot, although it also
    // fills the last of three labels.
    if (totalScore >= scoreTarget)
        gm->isWin = true;
    else if (!textListScore.empty() && indexText >= static_cast<int>(textListScore.size()))
        gm->isLose = true;
}

}  // namespace TapToShoot::SamoLD
