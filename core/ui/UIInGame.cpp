/*
 * Plays the success reaction: confetti, a randomly picked picture with its matching sound, and the
 * hiding of the free-play next button. TurnOnEmoji starts it and DOTweenDone switches the
 * picture's object off again. Both find that object through PictureObject, so they must see the
 * same references to act on the same picture.
 */
#include "core/ui/UIInGame.h"

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Pelican {

// The scale tween's object comes first, then the exclamation reference, then the image's own
// object. The result is null when none is set, so callers test it.
engine::SceneObject* UIInGame::PictureObject() const {
    if (DOTweenScale) return DOTweenScale->gameObject();
    if (exclamation) return exclamation.get();
    return imgCamThan ? imgCamThan->gameObject() : nullptr;
}

void UIInGame::TurnOnEmoji() {
    PlayFxConfetti1();
    // One index picks both sprite and sound, which keeps them in step, and LastPicture() reports
    // it afterwards.
    int k = engine().random().Range(0, 4);
    lastPicture_ = k;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (engine::SceneObject* picture = PictureObject()) {
        picture->SetActive(true);
        if (DOTweenScale) DOTweenScale->DORestart();
    }
    if (imgCamThan) {
        // A list too short for the pick leaves the earlier sprite in place: with two sprites and k
        // = 3 only the sound follows the pick.
        if (static_cast<size_t>(k) < spriteCamThan.size())
            imgCamThan->setSprite(engine::SpriteLibrary::Load(spriteCamThan[static_cast<size_t>(k)]));
        imgCamThan->color = engine::Color(1, 1, 1, 1);
        // Has to follow setSprite, because the native size is that of the current sprite.
        imgCamThan->SetNativeSize();
    }
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundCamThan(k);
    auto* ui = Pelican::UI::UiController::Current();
    if (ui && ui->uiInGameNormal && ui->uiInGameNormal->btnNextLevel)
        ui->uiInGameNormal->btnNextLevel->gameObject()->SetActive(false);
}

void UIInGame::PlayFxConfetti1() {
    if (psConfetti1) psConfetti1->Play();
    if (psConfetti2) psConfetti2->Play();
}

void UIInGame::FadeImg() {
    if (DOTweenFade) DOTweenFade->DORestart();
}

void UIInGame::DOTweenDone() {
    if (engine::SceneObject* picture = PictureObject()) picture->SetActive(false);
}

}  // namespace Pelican
