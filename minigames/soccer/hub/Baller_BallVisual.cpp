/*
 * Shows the chosen ball skin and, in the UI, keeps the ball bobbing over its shadow. Refresh picks
 * a skin index and Change applies its sprite and trail. Enabling the object starts two looping
 * tweens and disabling it rewinds them, so Toggle also starts and stops the animation by switching
 * the object's active state.
 */
#include "minigames/soccer/hub/Baller_BallVisual.h"

#include "core/data/PlayerDataManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

namespace Pelican::VintorSoccer {

void Baller_BallVisual::OnEnable() {
    if (!isUi) return;
    if (engine::Transform* b = ball ? ball->transform() : nullptr) {
        // The tween is built once and restarted on later enables. The rest height is read at that
        // moment, before any movement has shifted the ball.
        if (!bounceTween_.IsActive()) {
            startY_ = b->localPosition().y;
            bounceTween_ = engine::Tweens::DOLocalMoveY(b, yEnd, 0.5f)
                               .SetEase(engine::Ease::InQuad)
                               .SetLoops(-1, engine::LoopType::Yoyo)
                               .SetAutoKill(false);
        }
        bounceTween_.Restart();
    }
    if (engine::Transform* s = shadow ? shadow->transform() : nullptr) {
        if (!scaleTween_.IsActive()) {
            // The shadow grows from half to full size in the same 0.5 seconds and with the same
            // easing as the ball's move, so the two stay in step.
            s->setLocalScale({0.5f, 0.5f, 0.5f});
            scaleTween_ = engine::Tweens::DOScale(s, 1.0f, 0.5f)
                              .SetEase(engine::Ease::InQuad)
                              .SetLoops(-1, engine::LoopType::Yoyo)
                              .SetAutoKill(false);
        }
        scaleTween_.Restart();
    }
}

void Baller_BallVisual::OnDisable() {
    if (!isUi) return;
    // Rewinding puts the ball back at its starting height and the shadow at half size, ready for
    // the next enable.
    bounceTween_.Rewind();
    scaleTween_.Rewind();
}

void Baller_BallVisual::Refresh() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    // A temporary skin takes precedence over the equipped one; -1 means none is set. Without
    // player data, skin 0 is shown.
    if (hub && hub->TemporaryBallSkinId != -1) {
        Change(hub->TemporaryBallSkinId);
        return;
    }
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    Change(data ? data->GetIdEquipSkin(TypeEquipment::Ball) : 0);
}

void Baller_BallVisual::Change(int index) {
    if (index < 0) return;
    if (!dataTextureSkin)
        if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance())
            dataTextureSkin = hub->DataTextureSkin;
    const Pelican::DataTextureSkin& skins =
        dataTextureSkin ? *dataTextureSkin : Pelican::DataTextureSkin::Default();
    // An index outside the list, like a negative one, leaves the current sprite, trail and
    // shownIndex as they were.
    if (index >= static_cast<int>(skins.arrBallVisuals.size())) return;
    const BallSkinInfo& info = skins.arrBallVisuals[static_cast<size_t>(index)];
    shownIndex = index;
    if (engine::SpriteRenderer* r = ballVisual.get()) r->sprite = info.sprite;
    if (engine::Image* i = ballImage.get()) i->setSprite(info.sprite);
    // The old trail is hidden before the new one is looked up. A trail type beyond the array
    // yields an empty reference, so the ball then has no trail.
    if (engine::SceneObject* trail = currentTrail.get()) trail->SetActive(false);
    auto t = static_cast<size_t>(info.typeTrail);
    currentTrail = t < arrTrails.size() ? arrTrails[t] : engine::Ref<engine::SceneObject>();
    if (engine::SceneObject* trail = currentTrail.get()) trail->SetActive(true);
}

void Baller_BallVisual::Toggle(bool on) {
    gameObject()->SetActive(on);
    if (engine::SceneObject* raw = rawImage.get()) raw->SetActive(on);
}

}  // namespace Pelican::VintorSoccer
