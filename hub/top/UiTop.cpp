/*
 * Shows the player's star count and plays the award sequence on the right-side panel. Init
 * subscribes to the store's two star events: one sets the top count at once, the other counts
 * towards it. An award is stored first and animated afterwards: the panel slides in, the stars fly
 * to the top icon, and a delayed call clears the display. isAnimating guards that sequence, so an
 * award that arrives meanwhile changes the balance without starting a second one.
 */
#include "hub/top/UiTop.h"

#include <string>

#include "core/PelicanExtensions.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UiController.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/level/UiTopExp.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/ui/HubTweens.h"

namespace Quillo::Minigame::LobbyDecoration {

using engine::Ease;

namespace {

Pelican::UI::UiController* Ui() {
    return Pelican::UI::UiController::Current();
}

int Balance() {
    auto* store = Pelican::PlayerDataManager::Instance();
    return store ? store->GetStar() : 0;
}

}  // namespace

void UiTop::Start() {
    // The guard keeps a repeated call from adding a second listener, which would open the shop
    // twice for one tap.
    if (started_) return;
    started_ = true;
    if (btnShopStamp)
        btnShopStamp->onClick.AddListener([] {
            if (auto* ui = Ui())
                if (ui->PopupShopStamp) ui->PopupShopStamp->Show(true, true);
            Pelican::SoundManager::PlayClick();
        });
}

void UiTop::OpenShopStamp() {
    if (auto* ui = Ui())
        if (ui->PopupShopStamp) ui->PopupShopStamp->Show(true, true);
}

void UiTop::OnDestroy() {
    if (auto* store = Pelican::PlayerDataManager::Instance()) {
        // The tokens come from Init. Without the removal, the store would keep calling handlers of
        // a bar that is gone.
        store->OnChangeStar.Remove(starToken_);
        store->OnChangeStarWithAnim.Remove(starAnimToken_);
    }
}

void UiTop::Init() {
    // A second run would subscribe again and overwrite the tokens, leaving the first subscriptions
    // with no way to be removed.
    if (isInit_) return;
    isInit_ = true;
    if (btnAvatar) btnAvatar->onClick.AddListener([this] { OnClickBtnAvatar(); });
    engine::Ref<UiTop> self = this;
    if (auto* store = Pelican::PlayerDataManager::Instance()) {
        starAnimToken_ = store->OnChangeStarWithAnim.Add([self](int n) {
            if (self) self->OnChangeStarWithAnim(n);
        });
        starToken_ = store->OnChangeStar.Add([self](int n) {
            if (self) self->OnChangeStar(n);
        });
    }
    // The counting tween starts from tmpStarTop, so it must hold the real balance before the first
    // animated change.
    tmpStarTop = Balance();
    OnChangeStar(tmpStarTop);
    HubTweens::AnchorX(rightSideHolder.get(), pendingPosX, 0.1f, Ease::OutQuad);
    isAnimating = false;
    if (txtAddedAmount) txtAddedAmount->gameObject()->SetActive(false);
    if (UiTopExp) UiTopExp->Refresh();
    if (holderBtnAva) {
        popAvaTween = HubTweens::Scale(holderBtnAva->gameObject(), 1.1f, 0.25f, Ease::OutBack);
        // The tween is created once and kept for replay. Rewind returns it to its start, so the
        // avatar does not pop during set-up.
        popAvaTween.SetAutoKill(false);
        popAvaTween.Rewind();
    }
    if (UiTopLeftSide) {
        // The left side gets its experience badge before its own Init runs, so that it is
        // available there.
        UiTopLeftSide->topExp = UiTopExp;
        UiTopLeftSide->Init();
    }
}

void UiTop::OnChangeStar(int numberOfStar) {
    if (txtStarsTop) txtStarsTop->setText(std::to_string(numberOfStar));
}

void UiTop::OnChangeStarWithAnim(int numberOfStar) {
    SetTextStar(txtStarsTop.get(), numberOfStar);
}

// Counts from the value last shown to the new one in 0.3 seconds. If a count from 10 to 15 is
// interrupted at 12 by a new target of 20, it goes on from 12. One handle and one counter serve
// both star labels, so starting a count on either label ends the one still running.
void UiTop::SetTextStar(engine::Text* label, int star) {
    tweenStarTop.Kill();
    engine::Ref<UiTop> self = this;
    engine::Ref<engine::Text> text = label;
    tweenStarTop = engine::Tween::To(
                       this, [self] { return self ? self->tmpStarTop : 0; },
                       [self, text](int v) {
                           if (!self) return;
                           self->tmpStarTop = v;
                           if (text) text->setText(std::to_string(v));
                       },
                       star, 0.3f)
                       .SetAutoKill(false)
                       .OnComplete([self, text] {
                           if (!self) return;
                           // The balance is read again at the end, so a change made during the
                           // count is not lost from the label.
                           self->tmpStarTop = Balance();
                           if (text) text->setText(std::to_string(self->tmpStarTop));
                       });
}

void UiTop::ToggleTopStar(bool isOn) {
    if (starTopHolder) starTopHolder->SetActive(isOn);
    // The count is refreshed when the holder is shown again, without an animation.
    if (isOn) OnChangeStar(Balance());
}

void UiTop::ToggleTopAvatar(bool isOn) {
    if (objAvatar) objAvatar->SetActive(isOn);
    if (!isOn) return;
    auto* ui = Ui();
    // The badge appears only when the avatar screen reports something to unlock; without a
    // controller or that screen it is hidden.
    if (notiAvatar)
        notiAvatar->SetActive(ui && ui->UiChooseAvatar && ui->UiChooseAvatar->IsCanUnlockAvatar());
    if (UiTopExp) UiTopExp->Refresh();
}

void UiTop::OnClickBtnAvatar() {
    Pelican::SoundManager::PlayClick();
    if (auto* ui = Ui())
        if (ui->UiChooseAvatar) ui->UiChooseAvatar->Show(true, true);
}

void UiTop::PopAvatar() {
    if (fxAvaStar) fxAvaStar->Stop();
    // Rewinding first lets a quick second call start the pop from the beginning.
    popAvaTween.Rewind();
    popAvaTween.Play();
    if (fxAvaStar) fxAvaStar->Play();
}

void UiTop::AddStarToRightSideCompleteAnim(int amount) {
    AddStarToRightSide(amount, true);
}
void UiTop::AddStarToRightSideHalfAnim(int amount) {
    AddStarToRightSide(amount, false);
}

void UiTop::AddStarToRightSide(int amount, bool isComplete) {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) {
        engine::Log::Warning("Stars awarded without a player data store.");
        return;
    }
    // The label takes the balance from before the award. With 20 stars and an award of 3, it reads
    // 20 while the panel slides in, and FlyStars later brings it to 23.
    if (!isAnimating && txtStarsRightSide) txtStarsRightSide->setText(std::to_string(store->GetStar()));
    // This comes before the isAnimating check, so the stars are credited even when no new
    // animation starts.
    store->AddStar(amount, true);
    if (isAnimating) return;
    isAnimating = true;
    // Cancels this component's pending delayed calls, including those queued through
    // CoroutineDelayedCall, so an old clean-up cannot hide the new display.
    StopAllCoroutines();
    // Shuffled on each sequence so that star i does not always start from the same place.
    PelicanExtensions::Shuffle(arrPresetPos);
    if (txtAddedAmount && iconAddedAmount) {
        txtAddedAmount->color = engine::Color(1, 1, 1, 0);
        iconAddedAmount->color = engine::Color(1, 1, 1, 0);
        txtAddedAmount->setText(std::string("+").append(std::to_string(amount)));
        txtAddedAmount->gameObject()->SetActive(true);
        HubTweens::Fade(txtAddedAmount.get(), 1.0f, 0.5f, Ease::OutQuad);
        HubTweens::Fade(iconAddedAmount.get(), 1.0f, 0.5f, Ease::OutQuad);
        HubTweens::AnchorY(engine::RectTransform::Require(txtAddedAmount->gameObject()), txtActivePosY, 0.5f,
                           Ease::OutBack);
    }
    for (size_t i = 0; i < arrMovingStars.size(); ++i) {
        engine::RectTransform* star = arrMovingStars[i].get();
        if (!star) continue;
        // One star flies per awarded star, up to the size of the list. An award of 3 uses stars 0
        // to 2 and hides the rest; an award of 10 still shows just six when six were built.
        if (static_cast<int>(i) >= amount) {
            star->gameObject()->SetActive(false);
            continue;
        }
        if (i < arrPresetPos.size() && arrPresetPos[i]) {
            star->transform()->setPosition(arrPresetPos[i]->transform()->position());
            star->transform()->setRotation(arrPresetPos[i]->transform()->rotation());
        }
        star->transform()->setLocalScale({0, 0, 0});
        star->gameObject()->SetActive(true);
        // The stars grow one after another: star 0 takes 0.25 seconds and star 5 takes 0.5, the
        // same time as the panel's slide.
        HubTweens::Scale(star->gameObject(), 1.0f, 0.25f + 0.05f * static_cast<float>(i), Ease::OutBack);
    }
    engine::Ref<UiTop> self = this;
    panelTween_ = HubTweens::AnchorX(rightSideHolder.get(), activePosX, 0.5f, Ease::OutQuad);
    // A tween that is not active would not report completion, so the next step is then run
    // directly. Otherwise the sequence would stop here.
    if (panelTween_.IsActive()) {
        panelTween_.OnComplete([self] {
            if (self) self->FlyStars();
        });
    } else {
        FlyStars();
    }
    // Counted from the award: the slide takes 0.5 seconds and the sixth star's flight another 0.5,
    // which leaves about a second to read the result. When isComplete is false, the panel stays
    // out and isAnimating stays true until DisappearRightSide.
    CoroutineDelayedCall(2.0f, [self, isComplete] {
        if (!self) return;
        UiTop* top = self.get();
        if (isComplete) {
            top->panelTween_ =
                HubTweens::AnchorX(top->rightSideHolder.get(), top->pendingPosX, 0.5f, Ease::InBack);
            if (top->panelTween_.IsActive()) {
                top->panelTween_.OnComplete([self] {
                    if (self) self->isAnimating = false;
                });
            } else {
                top->isAnimating = false;
            }
        }
        HubTweens::Fade(top->iconAddedAmount.get(), 0.0f, 0.5f, Ease::OutQuad);
        engine::Ref<engine::Text> label = top->txtAddedAmount;
        float y = top->txtPendingPosY;
        // Puts the label back at its low position once it has faded, so the next award can raise
        // it again. It holds its own copies of the label and the height and does not need the bar
        // itself.
        auto reset = [label, y] {
            if (!label) return;
            label->gameObject()->SetActive(false);
            auto* rt = engine::RectTransform::Require(label->gameObject());
            rt->setAnchoredPosition({rt->anchoredPosition().x, y});
        };
        auto fade = HubTweens::Fade(top->txtAddedAmount.get(), 0.0f, 0.5f, Ease::OutQuad);
        if (fade.IsActive()) {
            fade.OnComplete(reset);
        } else {
            reset();
        }
    });
}

void UiTop::FlyStars() {
    if (auto* sound = Pelican::SoundManager::Instance()) sound->PlayFxSound(Pelican::GameSound::Stamp_Flying);
    for (size_t i = 0; i < arrMovingStars.size(); ++i) {
        engine::RectTransform* star = arrMovingStars[i].get();
        // An inactive star is one that this award did not use.
        if (!star || !star->gameObject()->activeSelf() || !iconStar) continue;
        float duration = 0.25f + 0.05f * static_cast<float>(i);
        // Turns the star upright during the flight, undoing the tilt taken from its preset. Star 0
        // arrives after 0.25 seconds and each later star 0.05 seconds after the one before.
        HubTweens::RotateTo(star->gameObject(), engine::Quaternion{}, duration, Ease::InQuad);
        engine::Ref<engine::SceneObject> obj = star->gameObject();
        HubTweens::MoveWorld(star->gameObject(), iconStar->transform()->position(), duration, Ease::InQuad)
            .OnComplete([obj] {
                if (obj) obj->SetActive(false);
                if (auto* sound = Pelican::SoundManager::Instance())
                    sound->PlayFxSound(Pelican::GameSound::Stamp_Acquired);
            });
    }
    SetTextStar(txtStarsRightSide.get(), Balance());
}

// Ends a half animation: it slides the panel out and clears isAnimating only when the slide is
// over, so a new award cannot start on a moving panel.
void UiTop::DisappearRightSide() {
    engine::Ref<UiTop> self = this;
    panelTween_ = HubTweens::AnchorX(rightSideHolder.get(), pendingPosX, 0.5f, Ease::InBack);
    if (panelTween_.IsActive()) {
        panelTween_.OnComplete([self] {
            if (self) self->isAnimating = false;
        });
    } else {
        isAnimating = false;
    }
}

void UiTop::CoroutineDelayedCall(float delayTime, std::function<void()> callback) {
    StartCoroutine(DelayedCall(delayTime, std::move(callback)));
}

// The callback is taken by value because the coroutine outlives the call that starts it; a
// reference could be dangling after the wait.
engine::Routine UiTop::DelayedCall(float delayTime, std::function<void()> callback) {
    co_await Pelican::Yielders::Get(delayTime);
    if (callback) callback();
}

void UiTop::ToggleBtnAvaInteractable(bool isOn) {
    if (btnAvatar) btnAvatar->setInteractable(isOn);
}

void UiTop::RefreshAvatar() {
    if (UiTopExp) UiTopExp->Refresh();
}

void UiTop::PlayAnimationScale(engine::SceneObject* target) {
    if (!target) return;
    engine::Ref<engine::SceneObject> obj = target;
    // Grows to 1.2 in 0.1 seconds, then returns to 1.0 in 0.05. The reference is tested in between
    // because the target may be destroyed before the second step.
    HubTweens::Scale(target, 1.2f, 0.1f, Ease::OutQuad).OnComplete([obj] {
        if (obj) HubTweens::Scale(obj.get(), 1.0f, 0.05f, Ease::OutQuad);
    });
}

}  // namespace Quillo::Minigame::LobbyDecoration
