/*
 * Removes an obstacle for the booster and pulses a highlight over it while it can be picked. The
 * tap edits the level's list immediately, and a routine on the level manager later hides the
 * obstacle and makes the kicker controllable again.
 */
#include "minigames/soccer/campaign/CampaignRemovableObject.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"

namespace Pelican::VintorSoccer {

void CampaignRemovableObject::Start() {
    if (isSync && removeSprite && activeObject) activeObject->setSize(removeSprite->size());
}

void CampaignRemovableObject::OnClickRemove() {
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    if (!level) return;
    std::erase_if(level->listRemovableObject,
                  [this](const engine::Ref<CampaignRemovableObject>& o) { return !o || o.get() == this; });
    // Started on the level because this component may share its object with the highlight, which
    // ToggleInractable switches off.
    level->StartCoroutine(DelayResume(this, 0.25f));
}

engine::Routine CampaignRemovableObject::DelayResume(engine::Ref<CampaignRemovableObject> self,
                                                     float delayTime) {
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(delayTime);
    if (self && self->removeSprite) {
        engine::SpriteRenderer* sprite = self->removeSprite.get();
        if (self->fxDiasppear) self->fxDiasppear(sprite->transform()->position());
        // This switches off the object that carries the obstacle's sprite, not the one this
        // component sits on.
        sprite->gameObject()->SetActive(false);
    }
    co_await engine::NextFrame();
    if (SingleLobbyManager* level = SingleLobbyManager::Instance())
        if (level->player) level->player->SetIsControllable(true);
}

void CampaignRemovableObject::ToggleInractable(bool isInteractable) {
    isRemovable = isInteractable;
    if (activeObject) activeObject->gameObject()->SetActive(isInteractable);
    StartTween();
}

void CampaignRemovableObject::StartTween() {
    engine::SpriteRenderer* highlight = activeObject.get();
    if (!highlight) return;
    highlight->color = engine::Color(0, 0, 0, 0.5f);
    // The pulse loops without end, so the earlier one must be killed first or two tweens would
    // drive the same alpha. With the colour reset above, each pulse swings from 0.5 to 0.8 and
    // back, 0.25 seconds each way.
    pulse_.Kill();
    pulse_ = engine::Tweens::DOFade(highlight, 0.8f, 0.25f)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Pelican::VintorSoccer
