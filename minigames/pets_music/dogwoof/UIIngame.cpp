/*
 * Drives the play screen through tweens and one coroutine. ReadyGo starts the countdown, whose
 * closing fade is what switches the shared GameState to Play, so the dogs' contest waits for it.
 * ShowEnd later reuses the same label for the result. The remaining methods are small switches for
 * widgets that may be absent, and each checks its widget before use.
 */
#include "minigames/pets_music/dogwoof/UIIngame.h"

#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"

namespace Minigame::DogWoof {

void UIIngame::ReadyGo() {
    StartCoroutine(StartReadyGo());
}

void UIIngame::SetLabelAlpha(float alpha) {
    // Callers must have checked txtReadyGo already.
    engine::Color c = txtReadyGo->color;
    c.a = alpha;
    txtReadyGo->color = c;
}

engine::Routine UIIngame::StartReadyGo() {
    if (!txtReadyGo) co_return;
    engine::Ref<engine::Text> label = txtReadyGo;
    engine::Transform* t = label->transform();
    label->gameObject()->SetActive(true);
    SetLabelAlpha(1.0f);
    for (size_t i = 0; i < strDes.size(); ++i) {
        label->setText(strDes[i]);
        GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get();
        if (gm && gm->sound) gm->sound->PlayFxSoundIndexContinue(static_cast<int>(i));
        engine::Tween::KillTarget(label->gameObject());
        t->setLocalScale({0, 0, 0});
        engine::Tweens::DOScale(t, 1.0f, kPopIn).SetEase(engine::Ease::OutBack);
        co_await Pelican::Yielders::Get(kPopIn);
        // With three words the waits are 3 * 0.5 for the pop-ins plus 1.0 + 1.0 + 0.8, so the
        // closing fade starts after about 4.3 s.
        co_await Pelican::Yielders::Get(i + 1 == strDes.size() ? kLastWordWait : kWordWait);
        // The label can be destroyed during the waits, and t points into the same object, so
        // neither is touched before this check.
        if (!label) co_return;
    }
    engine::Tweens::DOScale(t, 0.0f, kPopOut).SetEase(engine::Ease::InBack);
    engine::Ref<UIIngame> self(this);
    // Play begins when the fade completes, not when it starts. The callback runs after this
    // coroutine has ended, so it checks the label and looks the manager up afresh.
    engine::Tweens::DOFade(label.get(), 0.0f, kPopOut).OnComplete([self, label] {
        if (label) label->gameObject()->SetActive(false);
        if (GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get()) gm->GameState = StateGame::Play;
    });
}

void UIIngame::ShowEnd(const std::string& str, bool isWin) {
    if (isWin && fxWin) fxWin->Play();
    if (!txtReadyGo) return;
    engine::Transform* t = txtReadyGo->transform();
    // Tweens are ended under both targets, the object and the text, because one still running
    // would overwrite the scale and alpha set below.
    engine::Tween::KillTarget(txtReadyGo->gameObject());
    engine::Tween::KillTarget(txtReadyGo.get());
    t->setLocalScale({0, 0, 0});
    SetLabelAlpha(1.0f);
    txtReadyGo->setText(str);
    txtReadyGo->gameObject()->SetActive(true);
    engine::Tweens::DOScale(t, 1.0f, kPopIn).SetEase(engine::Ease::InBack);
}

void UIIngame::ShowTut(bool shown) {
    if (txtTut) txtTut->gameObject()->SetActive(shown);
}

void UIIngame::ShowTextWarningNoMic(bool shown) {
    if (textWarning) textWarning->gameObject()->SetActive(shown);
}

void UIIngame::FillMic(float value) {
    if (!fillMicro) return;
    fillMicro->setFillAmount(value);
    // The anchor follows the amount read back from the image, not the raw value, which can exceed
    // 1 for a loud input.
    if (auto* rect = fillMicro->gameObject()->GetComponent<engine::RectTransform>())
        rect->setAnchorMax({1.0f, fillMicro->fillAmount()});
}

void UIIngame::Flash(engine::Image* image, float peak) {
    if (!image) return;
    engine::Tween::KillTarget(image);
    engine::Color c = image->color;
    c.a = 0.0f;
    image->color = c;
    // Up and down take 0.035 s each. Making the image the target of the whole sequence lets the
    // next flash find and end this one.
    engine::SequenceHandle flash = engine::Tween::Sequence();
    flash.Append(engine::Tweens::DOFade(image, peak, kFlashHalf))
        .Append(engine::Tweens::DOFade(image, 0.0f, kFlashHalf))
        .SetTarget(image);
}

void UIIngame::ImageFadePlayer() {
    Flash(imagePlayer.get(), kPlayerFlashAlpha);
}

void UIIngame::ImageFadeEnemy() {
    Flash(imageEnemy.get(), kEnemyFlashAlpha);
}

void UIIngame::StopFx() {
    // Only the emission stops; particles already in the air live out their time.
    if (fxWin && fxWin->isPlaying()) fxWin->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

}  // namespace Minigame::DogWoof
