/*
 * Turns texture changes into a looping sound. The texture's event only stamps the time of the last
 * real progress; Update compares that stamp with the clock and raises or lowers the volume of a
 * channel owned by SoundManager. Finishing is latched: once it is set, the loop fades out and this
 * component doesn't start it again.
 */
#include "minigames/satisfying/task_collection/PaperPaintSound.h"

#include <algorithm>

#include "core/game/Yielders.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/scene/SceneObject.h"

namespace Minigame::Moravinth {

void PaperPaintSound::Awake() {
    if (!paintableTexture) paintableTexture = gameObject()->GetComponent<engine::PaintableTexture>();
    if (!changeCounter) changeCounter = gameObject()->GetComponent<engine::ChangeCounter>();
}

void PaperPaintSound::OnEnable() {
    if (!paintableTexture) paintableTexture = gameObject()->GetComponent<engine::PaintableTexture>();
    if (!paintableTexture || listened_) return;
    listened_ = paintableTexture.get();
    engine::Ref<PaperPaintSound> self = this;
    token_ = listened_->OnModified.Add([self](bool preview) {
        if (self) self->OnModified(preview);
    });
}

void PaperPaintSound::OnDisable() {
    // The token belongs to the texture in listened_, so it is handed back only while
    // paintableTexture still refers to that same one.
    if (listened_ && paintableTexture.get() == listened_) listened_->OnModified.Remove(token_);
    listened_ = nullptr;
    ForceStop();
}

void PaperPaintSound::Start() {
    if (changeCounter) StartCoroutine(FreshReadLater());
}

engine::Routine PaperPaintSound::FreshReadLater() {
    co_await Pelican::Yielders::Get(0.25f);
    if (!changeCounter) co_return;
    changeCounter->MarkForFreshRead();
    // This count becomes the baseline that later changes are compared with.
    lastTotal_ = changeCounter->Count();
}

void PaperPaintSound::OnModified(bool preview) {
    if (preview && !includePreview) return;
    if (changeCounter) {
        int count = changeCounter->Count();
        // A stroke that leaves the count as it was doesn't keep the loop alive.
        if (count == lastTotal_) return;
        lastTotal_ = count;
        int total = changeCounter->Total();
        // With a total of 200, the canvas is finished from a count of 190 up.
        if (total > 0 && static_cast<float>(count) >= 0.95f * static_cast<float>(total)) isFinished_ = true;
    }
    lastPaintTime_ = engine().time().time;
}

void PaperPaintSound::Update() {
    // The texture comes with the canvas's first activation; listen as soon as it is there.
    if (!listened_) OnEnable();
    SoundManager* player = SoundManager::Instance();
    if (!playSound || !player || !player->fxSoundFootStep) return;
    engine::AudioSource* channel = player->fxSoundFootStep.get();
    // With fadeSpeed 5 and frames of 0.02 s the step is 0.1, so a full fade takes about ten
    // frames.
    float step = fadeSpeed * engine().time().deltaTime;
    if (engine().time().time - lastPaintTime_ <= endTimeout && !isFinished_) {
        if (!isDrawing_) {
            isDrawing_ = true;
            channel->volume = 0.0f;
            player->PlayLoopSfx(loopSound);
        }
        channel->volume = std::min(1.0f, channel->volume + step);
        return;
    }
    if (!isDrawing_) return;
    channel->volume = std::max(0.0f, channel->volume - step);
    if (channel->volume <= 0.01f) {
        isDrawing_ = false;
        player->StopLoopSfx2();
        // The channel isn't this component's own, so its volume is put back once the loop has
        // stopped.
        channel->volume = 1.0f;
    }
}

void PaperPaintSound::ForceStop() {
    SoundManager* player = SoundManager::Instance();
    if (!playSound || !isDrawing_ || !player || !player->fxSoundFootStep) return;
    isDrawing_ = false;
    player->StopLoopSfx2();
    player->fxSoundFootStep->volume = 1.0f;
}

}  // namespace Minigame::Moravinth
