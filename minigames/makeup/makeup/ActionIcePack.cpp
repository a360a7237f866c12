/*
 * Fades swollen marks under an ice pack. Check passes the tool's position to IcePackManager, which
 * starts a fade for each newly reached spot; several fades may overlap. UpdateInGame only handles
 * sound and movement and has no test for the end: the manager ends the step itself when the count
 * of finished fades matches the number of marks.
 */
#include "minigames/makeup/makeup/ActionIcePack.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void IcePackManager::Awake() {
    isCheckDone.assign(pointsCheck.size(), false);
}

void IcePackManager::CheckObject(float x, float y) {
    // Nothing to calm: the step is done at once.
    if (spriteBotox.empty()) {
        if (actionIcePack) {
            actionIcePack->End();
            actionIcePack->StopTouchMove();
        }
        return;
    }
    MarkWithinReach(x, y, pointsCheck, isCheckDone, distanceCheck, [this](size_t i) {
        // A spot without a mark of its own has nothing to fade, so it is counted at once.
        engine::SpriteRenderer* mark = i < spriteBotox.size() ? spriteBotox[i].get() : nullptr;
        if (!mark) {
            Faded(i);
            return;
        }
        engine::Ref<IcePackManager> self(this);
        // The index is copied and the manager held through a checked reference, because this runs
        // a second later, when the manager may be gone.
        engine::Tweens::DOFade(mark, 0.0f, kFadeSeconds).OnComplete([self, i] {
            if (self) self->Faded(i);
        });
    });
}

void IcePackManager::Faded(size_t i) {
    if (i < spriteBotox.size() && spriteBotox[i]) spriteBotox[i]->gameObject()->SetActive(false);
    ++intCheck;
    // Counts finished fades, not touched spots. With three marks, the first two fades return here
    // and the third ends the step, so the last mark is out of sight before the tool leaves.
    if (intCheck != static_cast<int>(spriteBotox.size()) || !actionIcePack) return;
    actionIcePack->End();
    actionIcePack->StopTouchMove();
}

void IcePackManager::EndAction() {
    for (auto& mark : spriteBotox)
        if (mark) mark->gameObject()->SetActive(false);
}

void ActionIcePack::UpdateInGame() {
    if (!isStartUpdate) return;
    if (isTouch) {
        if (SoundManager* sound = Kit::Sound()) sound->PlayLoop("AudioSonMoi");
    } else {
        Kit::StopLoop();
    }
    MoveMouse();
}

void ActionIcePack::Check() {
    if (!icePackManager) return;
    engine::Vector2 p = WorkPoint();
    icePackManager->CheckObject(p.x, p.y);
}

void ActionIcePack::End() {
    SlideOutAndAdvance();
}

void ActionIcePack::EndAction() {
    if (icePackManager) icePackManager->EndAction();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
