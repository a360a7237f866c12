/*
 * Moves a wall from its start position to its target in a straight, even glide and publishes how
 * far it has come as wallStatePos, from 0 to 1. A routine waits for the playing state before the
 * glide begins. Update watches the shared step: a change kills the glide, slides the wall back,
 * changes the block sprites and then starts the wait again. The walls share the one progress field
 * on the manager, so the last writer in a frame stands.
 */
#include "minigames/board_arcade/speedtap/WallController.h"

#include <algorithm>

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/speedtap/GameManager.h"

namespace SpeedTap::SamoLD {

void WallController::Start() {
    // Has to be read before any movement: both the progress measure and the way back depend on it.
    start_ = transform()->position();
    // Recorded before the skin is set, which picks its sprites by this value. It also keeps the
    // first Update from taking the opening step for a change.
    if (GameManager* gm = GameManager::instance.get()) lastDifficulty = gm->difficultyCurrent;
    StartMoving();
    SetSkinDifficultyBlock();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    isSoundOn = store ? store->GetSoundSetting() : true;
}

void WallController::OnDestroy() {
    // The glide's callback holds a bare Transform pointer, so the tween must not outlive the wall.
    move_.Kill();
}

void WallController::StartMoving() {
    // Stops an earlier wait so that only one routine can start a glide.
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(Moving());
}

engine::Routine WallController::Moving() {
    engine::WaitUntil playing([] {
        GameManager* gm = GameManager::instance.get();
        return gm && gm->gameStateCurrent == GameState::Playing;
    });
    co_await playing;
    GameManager* gm = GameManager::instance.get();
    if (!gm) co_return;
    float whole = (targetPos - start_).magnitude();
    engine::Transform* t = transform();
    engine::Vector3 from = start_;
    // The duration is read here, after the wait, so a step change that set a new run time takes
    // effect from the next glide.
    move_ = engine::Tweens::DOMove(t, targetPos, gm->moveDurationTime).SetEase(engine::Ease::Linear);
    move_.OnUpdate([t, from, whole] {
        // Distance covered over the whole distance: from x = 4 to x = 1, a wall at 2.5 has 1.5 / 3
        // = 0.5. A wall whose target is its start counts as fully closed, which also avoids
        // dividing by zero.
        if (GameManager* g = GameManager::instance.get())
            g->wallStatePos = whole > 0 ? std::min((t->position() - from).magnitude() / whole, 1.0f) : 1.0f;
    });
    move_.OnComplete([] {
        if (GameManager* g = GameManager::instance.get()) g->wallStatePos = 1.0f;
    });
}

void WallController::Update() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->gameStateCurrent != GameState::Playing) {
        if (movingAudioSource) movingAudioSource->Stop();
        return;
    }
    if (!isPlayingMovingSound && isSoundOn && movingAudioSource) {
        movingAudioSource->Play();
        isPlayingMovingSound = true;
    }
    // Freezes the wall where it stands once the game is complete.
    if (gm->gameComplete) move_.Kill();
    if (gm->difficultyCurrent != lastDifficulty) {
        lastDifficulty = gm->difficultyCurrent;
        ResetMovement();
        SetSkinDifficultyBlock();
    }
}

void WallController::ResetMovement() {
    move_.Kill();
    // A routine still waiting could otherwise start a new glide during the slide back.
    if (routine_) StopCoroutine(routine_);
    engine::Ref<WallController> self(this);
    move_ = engine::Tweens::DOMove(transform(), start_, 0.2f).SetEase(engine::Ease::OutQuad);
    move_.OnComplete([self] {
        // Progress returns to 0 only when the 0.2 second slide ends, and just then is the next
        // glide queued.
        if (GameManager* g = GameManager::instance.get()) g->wallStatePos = 0.0f;
        if (WallController* w = self.get()) w->StartMoving();
    });
}

void WallController::SetSkinDifficultyBlock() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || gm->listDifficulty.empty()) return;
    // Clamps at both ends, so the initial -1 uses step 0 and a step past the list uses the last
    // entry.
    size_t step = static_cast<size_t>(std::max(lastDifficulty, 0));
    if (step >= gm->listDifficulty.size()) step = gm->listDifficulty.size() - 1;
    const GameDifficulty& d = gm->listDifficulty[step];
    if (d.blockSkins.empty()) return;
    // Fewer sets than saved levels: the set wraps round.
    const std::string& sprite =
        d.blockSkins[static_cast<size_t>(gm->difficultyBlocksCurrent) % d.blockSkins.size()];
    auto ref = engine::SpriteLibrary::Of(engine()).Get(sprite);
    for (auto& sr : blocksSR)
        if (sr) sr->sprite = ref;
}

}  // namespace SpeedTap::SamoLD
