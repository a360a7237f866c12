/*
 * Builds a ring or rectangle of flags and plays it down to a single survivor. Init works from
 * flags, centerFlag and flagPref, which must be set beforehand, and links each spawned flag back
 * to the manager. When the ball enters a flag's trigger, the flag hides itself and reports to
 * SubTraNational, which drops it from flagsClone. Once one is left, the ball stops, both move to
 * their winning places and the win routine starts.
 */
#include "minigames/jigsaw_prediction/prediction/FlagManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/prediction/PlayerRicochet.h"

namespace Minigame::Prediction {

void NationalFlag::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    FlagManager* manager = flagManager.get();
    // Once the ball has stopped, a flag touched in the same step stays: the last flag is the answer.
    if (manager && manager->player && manager->player->currentState != PlayerRicochet::PlayerState::Play)
        return;
    if (fxBreak) {
        engine::Transform* parent = manager ? manager->transform() : transform()->parent();
        if (engine::ParticleSystem* fx = parent ? fxBreak(parent) : nullptr) {
            fx->transform()->setPosition(transform()->position());
            fx->transform()->setRotation(transform()->rotation());
            fx->Play();
        }
    }
    gameObject()->SetActive(false);
    if (manager) manager->SubTraNational(this);
    if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance())
        sound->PlayFXCompleteBlessing();
}

// Flag 0 stands at angle 0 and the rest follow counterclockwise: for n 4 and r 3, flag 1 has 90
// degrees and lands at about (0, 3).
engine::Vector3 FlagManager::CirclePosition(int k, int n, float r) {
    float theta = (360.0f / static_cast<float>(n) * static_cast<float>(k)) * 3.14159265f / 180.0f;
    return {std::cos(theta) * r, std::sin(theta) * r, 0};
}

// Walks the outline counterclockwise from the lower left corner in equal steps. With w 6, h 4 and
// n 10 the perimeter is 20 and the step 2: flag 4 has d 8, on the right side, at (3, 0), and flag
// 7 has d 14, on the top, at (-1, 2).
engine::Vector3 FlagManager::RectanglePosition(int k, int n, float w, float h) {
    float d = 2.0f * (w + h) / static_cast<float>(n) * static_cast<float>(k);
    if (d <= w) return {d - w / 2, -h / 2, 0};
    if (d <= w + h) return {w / 2, d - w - h / 2, 0};
    if (d <= 2 * w + h) return {w / 2 - (d - w - h), h / 2, 0};
    return {-w / 2, h / 2 - (d - 2 * w - h), 0};
}

void FlagManager::Init() {
    // Spawn loops up to this count, so it must be set first.
    quantityNational = static_cast<int>(flags.size());
    if (flags.empty() || !centerFlag) return;
    // A lone flag would leave none when broken, and SubTraNational acts on exactly one, so such a
    // level cannot end.
    if (quantityNational < 2) engine::Log::Error("Prediction: a ricochet level needs at least two flags.");
    const char* key = nullptr;
    if (typeInstiate == TypeInstiate::Square) {
        Spawn(true);
        key = kFirstSquareKey;
    } else if (typeInstiate == TypeInstiate::Circle) {
        Spawn(false);
        key = kFirstCircleKey;
    } else {
        return;
    }
    engine::PreferenceStore& prefs = engine().prefs();
    // The stored value marks this layout as played, so the tutorial opens on the first visit only,
    // once for circles and once for squares.
    if (prefs.GetInt(key, 0) == 0) {
        prefs.SetInt(key, 1);
        if (tutorialObj) tutorialObj->SetActive(true);
    }
}

void FlagManager::Spawn(bool square) {
    const int n = quantityNational;
    if (!isSpawn || n <= 0 || !flagPref) return;
    for (int k = 0; k < n; ++k) {
        NationalFlag* flag = flagPref(centerFlag.get());
        if (!flag) continue;
        flag->transform()->setLocalPosition(square ? RectanglePosition(k, n, rectWidth, rectHeight)
                                                   : CirclePosition(k, n, radius));
        flag->transform()->setLocalEulerAngles({0, 0, 0});
        flag->flagManager = this;
        flag->nameNational = flags[static_cast<size_t>(k)].nameNational;
        if (flag->imageFlag)
            flag->imageFlag->sprite = engine::SpriteLibrary::Load(flags[static_cast<size_t>(k)].sprFlag);
        if (flag->nameLabel) flag->nameLabel->text = flag->nameNational;
        flagsClone.emplace_back(flag);
    }
}

void FlagManager::SubTraNational(NationalFlag* flag) {
    --quantityNational;
    // Lapsed references go along with the broken flag, so that the size counts standing flags.
    flagsClone.erase(
        std::remove_if(flagsClone.begin(), flagsClone.end(),
                       [flag](const engine::Ref<NationalFlag>& f) { return !f || f.get() == flag; }),
        flagsClone.end());
    // With four flags the third break leaves one and ends the level. The Stop state set below then
    // makes OnTriggerEnter2D ignore the survivor, so this end is not reached twice.
    if (flagsClone.size() != 1) return;
    MoveEntityWin();
    if (player) {
        player->ChangeState(PlayerRicochet::PlayerState::Stop);
        StartCoroutine(player->OnWinGame());
    }
}

void FlagManager::MoveEntityWin() {
    const float t = 1.0f;
    if (player && cupWinTransform) {
        engine::Transform* ball = player->transform();
        engine::Tweens::DOMove(ball, cupWinTransform->position(), t).SetEase(engine::Ease::Linear);
        engine::Tweens::DORotate(ball, cupWinTransform->eulerAngles(), t).SetEase(engine::Ease::Linear);
        engine::Tweens::DOScale(ball, ball->localScale().x * 1.5f, t).SetEase(engine::Ease::Linear);
    }
    // The broken flag has been erased by now, so the front entry is the survivor.
    if (!flagsClone.empty() && flagsClone.front() && flagWinTransform) {
        engine::Transform* last = flagsClone.front()->transform();
        engine::Tweens::DOMove(last, flagWinTransform->position(), t).SetEase(engine::Ease::Linear);
        engine::Tweens::DORotate(last, flagWinTransform->eulerAngles(), t).SetEase(engine::Ease::Linear);
        engine::Tweens::DOScale(last, last->localScale().x * 2.5f, t).SetEase(engine::Ease::Linear);
    }
}

}  // namespace Minigame::Prediction
