/*
 * Runs painting and wiping steps: a task arms one pen, strokes change the canvases, and a release
 * of that pen tests whether enough of each canvas is done. A pen has to be the shared allowed one,
 * be switched on and be selected before the pointers on its tip are enabled. A canvas pairs a
 * texture with a counter, and completion and the dry-hair fade both read a counter's ratio. Pens
 * share one static list and one allowed pointer, so arming a pen disarms the others in the list.
 */
#include "minigames/satisfying/task_collection/PaintTask.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"

namespace Quillo::Moravind {

// ---- PaintCanvasControl ----

engine::PaintableSprite* PaintCanvasControl::paintSprite() {
    if (!paintSprite_) paintSprite_ = gameObject()->GetComponent<engine::PaintableSprite>();
    return paintSprite_.get();
}

engine::PaintableTexture* PaintCanvasControl::paintTexture() {
    engine::PaintableSprite* sprite = paintSprite();
    return sprite ? sprite->paintableTexture() : nullptr;
}

engine::ChangeCounter* PaintCanvasControl::paintCounter() {
    if (!paintCounter_) paintCounter_ = gameObject()->GetComponent<engine::ChangeCounter>();
    return paintCounter_.get();
}

void PaintCanvasControl::Start() {
    if (engine::PaintableSprite* sprite = paintSprite()) sprite->Activate();
    if (initAsPaint) {
        SetUp(false);
        Fill();
    }
    // Comes after the initAsPaint block, so its colours win when both are set. The default -1
    // skips it, 1 sets up painting, and 0 or a larger value such as 2 sets up wiping.
    if (setUpOnStart >= 0) SetUp(setUpOnStart == 1);
}

void PaintCanvasControl::SetUp(bool isPaint) {
    engine::PaintableTexture* texture = paintTexture();
    engine::ChangeCounter* counter = paintCounter();
    engine::Color opaque(1, 1, 1, 1), clear(1, 1, 1, 0);
    // The two colours are opposites that differ only in alpha: an opaque base goes with a clear
    // reference for painting, and the reverse for wiping. Change them together, or the ratio loses
    // its meaning.
    if (texture) texture->baseColor = isPaint ? opaque : clear;
    if (counter) counter->setReferenceColor(isPaint ? clear : opaque);
}

void PaintCanvasControl::Fill() {
    if (engine::PaintableTexture* texture = paintTexture()) texture->Clear();
    // The clear replaces the pixels without a stroke, so the counter is told to read afresh.
    if (engine::ChangeCounter* counter = paintCounter()) counter->MarkForFreshRead();
}

void PaintCanvasControl::Activate() {
    engine::PaintableSprite* sprite = paintSprite();
    if (!sprite) return;
    if (!sprite->activated()) sprite->Activate();
    sprite->setEnabled(true);
}

void PaintCanvasControl::Deactivate() {
    if (engine::PaintableSprite* sprite = paintSprite()) sprite->setEnabled(false);
}

float PaintCanvasControl::GetRatio() {
    engine::ChangeCounter* counter = paintCounter();
    return counter ? counter->Ratio() : 0.0f;
}

// ---- PaintTask ----

void PaintTask::Activate() {
    MoravellTask::Activate();
    PenInteractSender::SetAllowedPen(pen.get());
    // Drops a handler left from an earlier activation, so a task activated twice doesn't check
    // completion twice per release.
    StopListening();
    if (pen) {
        engine::Ref<PaintTask> self = this;
        token_ = pen->OnDeselect.Add([self] {
            if (self) self->CheckCompletion();
        });
        listening_ = true;
        // SetAllowedPen flags only pens already in the list; this also sets isOn on a pen that
        // hasn't joined it yet. The pointers wait for Select.
        pen->ToggleInteract(true);
    }
    for (auto& canvas : targetCanvases)
        if (canvas) {
            canvas->Activate();
            canvas->SetUp(isPaint);
        }
}

void PaintTask::StopListening() {
    if (listening_ && pen) pen->OnDeselect.Remove(token_);
    listening_ = false;
}

void PaintTask::Deactivate() {
    StopListening();
    if (pen) pen->ToggleInteract(false);
    PenInteractSender::SetAllowedPen(nullptr);
    for (auto& canvas : targetCanvases)
        if (canvas) canvas->Deactivate();
}

void PaintTask::DoLimitSender() {
    if (MoravellLevelManager* level = MoravellLevelManager::Instance()) level->AddValidSender(pen.get());
}

// A canvas at or past the threshold is filled at once, even while others lag: with ratios 0.97 and
// 0.60 against 0.95, the first is filled and the task goes on. Null canvases are skipped, so a
// list without canvases completes at the first release.
void PaintTask::CheckCompletion() {
    bool all = true;
    for (auto& canvas : targetCanvases) {
        if (!canvas) continue;
        if (canvas->GetRatio() >= threadhold)
            canvas->Fill();
        else
            all = false;
    }
    if (!all) return;
    // Clearing isOn blocks the pen although it is still the allowed one at this point, because
    // Select needs both.
    if (pen) pen->ToggleInteract(false);
    StopListening();
    Complete();
}

// ---- PenTarget ----

void PenTarget::ToggleInteract(bool isOn) {
    for (auto& pointer : arrPointers)
        if (pointer) pointer->setEnabled(isOn);
}

// ---- PenInteractSender ----

std::vector<PenInteractSender*>& PenInteractSender::allPens() {
    static std::vector<PenInteractSender*> pens;
    return pens;
}

void PenInteractSender::SetAllowedPen(PenInteractSender* targetPen) {
    allowed_ = targetPen;
    // A null target matches no pen, so it switches the whole list off.
    for (PenInteractSender* p : allPens()) {
        p->isOn = p == targetPen;
        if (p != targetPen && p->pen) p->pen->ToggleInteract(false);
    }
}

// Turning on is a request that holds only for the allowed pen; another pen falls through and has
// its pointers switched off.
void PenInteractSender::ToggleInteract(bool on) {
    if (on) {
        isOn = this == allowed_;
        if (isOn) return;
    } else {
        isOn = false;
    }
    if (pen) pen->ToggleInteract(false);
}

void PenInteractSender::Select() {
    VEffectInteractSender::Select();
    if (pen) pen->ToggleInteract(isOn && this == allowed_);
}

void PenInteractSender::Deselect() {
    VEffectInteractSender::Deselect();
    if (pen) pen->ToggleInteract(false);
}

void PenInteractSender::OnEnable() {
    auto& pens = allPens();
    if (std::find(pens.begin(), pens.end(), this) == pens.end()) pens.push_back(this);
}

void PenInteractSender::OnDisable() {
    auto& pens = allPens();
    pens.erase(std::remove(pens.begin(), pens.end(), this), pens.end());
    if (allowed_ == this) allowed_ = nullptr;
    if (pen) pen->ToggleInteract(false);
}

// The list holds raw pointers, so a pen has to leave it, and allowed_, before it is gone.
void PenInteractSender::OnDestroy() {
    auto& pens = allPens();
    pens.erase(std::remove(pens.begin(), pens.end(), this), pens.end());
    if (allowed_ == this) allowed_ = nullptr;
}

// ---- PaintPointerFromTransform ----

void PaintPointerFromTransform::OnEnable() {
    if (!eventCamera)
        if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
            if (gm->mainCamera) eventCamera = gm->mainCamera->gameObject()->GetComponent<engine::Camera>();
    if (!eventCamera) eventCamera = engine::Camera::main(engine());
    painting = alwaysPaint;
}

void PaintPointerFromTransform::OnDisable() {
    Release(fingerId);
    engine::PaintPointer::OnDisable();
}

void PaintPointerFromTransform::Press(bool on) {
    painting = on;
    if (!on) Release(fingerId);
}

void PaintPointerFromTransform::Update() {
    if (!targetPos || !eventCamera) return;
    engine::Vector3 screen = eventCamera->WorldToScreenPoint(targetPos->position());
    // A depth of zero or less puts the target at or behind the camera, where screen x and y mark
    // no visible spot, so the finger is lifted instead of moved.
    if (screen.z <= 0.0f || !painting) {
        Release(fingerId);
        return;
    }
    PressOrMove(fingerId, {screen.x, screen.y}, pressure);
}

// ---- HairFadeController ----

void HairFadeController::Start() {
    if (changeCounter) {
        previousRatio = changeCounter->Ratio();
        hasSeenFullCounter = previousRatio >= fullThreshold;
    }
    SetAlpha(alphaWhenRatioZero);
}

void HairFadeController::Update() {
    if (!changeCounter || !dryHairVisual) return;
    float r = changeCounter->Ratio();
    if (!taskStarted) {
        if (r >= fullThreshold) hasSeenFullCounter = true;
        if (!hasSeenFullCounter) {
            previousRatio = r;
            return;
        }
        // Waits for a reset, seen as a drop from full to nearly empty between two frames. With the
        // default thresholds, 0.97 then 0.02 starts the fade; 0.97, 0.50, 0.02 doesn't, because
        // the ratio before the last one is only 0.50.
        if (previousRatio >= fullThreshold && r <= resetThreshold) {
            taskStarted = true;
            SetAlpha(alphaWhenRatioZero);
        }
        previousRatio = r;
        return;
    }
    UpdateAlpha(r);
    previousRatio = r;
}

void HairFadeController::UpdateAlpha(float currentRatio) {
    // Linear blend over the clamped ratio: with the default alphas 1 and 0, a ratio of 0.25 gives
    // 1 + 0.25 * (0 - 1) = 0.75.
    SetAlpha(alphaWhenRatioZero +
             std::clamp(currentRatio, 0.0f, 1.0f) * (alphaWhenRatioOne - alphaWhenRatioZero));
}

void HairFadeController::SetAlpha(float alpha) {
    if (!dryHairVisual) return;
    engine::Color c = dryHairVisual->color;
    c.a = alpha;
    dryHairVisual->color = c;
}

}  // namespace Quillo::Moravind
