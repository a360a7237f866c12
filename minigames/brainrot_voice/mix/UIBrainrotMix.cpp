/*
 * Drives the merge screen through its steps: choosing a first item, choosing a second, and showing
 * the result. The selected ids, the mode and the current step live in MergeMixManager, and the
 * button handlers check that step before acting. Next and Back slide the item list away, change
 * the content while it is out of sight and slide it in again. MergeRoutine plays the timed
 * animation and then hands the result back to the manager; OnBackMerge2 returns to the second step
 * with fresh copies of the picture and end panels.
 */
#include "minigames/brainrot_voice/mix/UIBrainrotMix.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/mix/ButtonMixBrainrot.h"
#include "minigames/brainrot_voice/mix/MergeMixManager.h"
#include "minigames/brainrot_voice/mix/StarDisplay.h"
#include "minigames/brainrot_voice/mix/UICollector.h"
#include "minigames/brainrot_voice/mix/UIEndMix.h"
#include "minigames/brainrot_voice/mix/UIImageMerge.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::BrainrotMix {

namespace {

// Looks the manager up at the moment of the call. Routines ask again after a wait rather than
// trust a pointer taken before it, because the scene may have changed meanwhile.
MergeMixManager* Manager() {
    return MergeMixManager::Ins.get();
}

// An unset reference is skipped, so optional scene objects need no test at the call site.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// For components, switches the object that carries them. A Ref to a SceneObject takes the overload
// above, because a non-template match is preferred.
template <typename T>
void SetActive(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void UIBrainrotMix::Start() {
    // Guards against a repeated Start: a second set of listeners would run each handler twice per
    // click.
    if (!bound_) {
        bound_ = true;
        if (btnNext) btnNext->onClick.AddListener([this] { OnNext(); });
        if (btnMerge) btnMerge->onClick.AddListener([this] { OnMerge(); });
        if (btnBook) btnBook->onClick.AddListener([this] { OnBook(); });
        if (btnBack) btnBack->onClick.AddListener([this] { OnBack(); });
        if (btnChangeMerge1) btnChangeMerge1->onClick.AddListener([this] { OnChangeMerge1(); });
        if (btnChangeMerge2) btnChangeMerge2->onClick.AddListener([this] { OnChangeMerge2(); });
    }
    MergeMixManager* m = Manager();
    // The manager's playerData must already exist at this point, as it is used without a test.
    if (m && !m->isCreateTut && !m->playerData->IsFusionTutorialDone()) SetActive(objNotiFusion, true);
}

namespace {
// Returns a reference to the chosen field, or to one shared empty Ref per type when there is no
// panel. Callers must test the result and must not assign to it, or later lookups without a panel
// would return that value.
template <typename T>
engine::Ref<T>& Field(UIImageMerge* panel, engine::Ref<T> UIImageMerge::*field) {
    static engine::Ref<T> none;
    return panel ? panel->*field : none;
}
}  // namespace

// These accessors go through uiImageMerge on each call because OnBackMerge2 replaces the panel; a
// stored image reference would still point into the destroyed one.
engine::Ref<engine::Image>& UIBrainrotMix::ImageMerge1() {
    return Field(uiImageMerge.get(), &UIImageMerge::imageMerge1);
}
engine::Ref<engine::Image>& UIBrainrotMix::ImageMerge2() {
    return Field(uiImageMerge.get(), &UIImageMerge::imageMerge2);
}
engine::Ref<engine::Image>& UIBrainrotMix::ImageFusion() {
    return Field(uiImageMerge.get(), &UIImageMerge::imageFusion);
}
engine::Ref<engine::Text>& UIBrainrotMix::TxtName() {
    return Field(uiImageMerge.get(), &UIImageMerge::txtName);
}
engine::Ref<engine::SceneObject>& UIBrainrotMix::NamePanel() {
    return Field(uiImageMerge.get(), &UIImageMerge::namePanel);
}

engine::RectTransform* UIBrainrotMix::Rect(engine::Image* image) const {
    return image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// The first and second pictures are moved through their parent's rect, while scale and rotation
// are applied to the image itself, so both can be animated at the same time.
engine::RectTransform* UIBrainrotMix::ParentRect(engine::Image* image) const {
    engine::SceneObject* parent = image ? image->gameObject()->parentObject() : nullptr;
    return parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
}

// Does nothing when the game manager, its UI controller or the in-game bar is absent.
void UIBrainrotMix::ShowCoreBar(bool shown) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(shown, true);
}

void UIBrainrotMix::Pop(engine::Image* image) {
    if (uiImageMerge) uiImageMerge->PopIn(image);
}

void UIBrainrotMix::SetImageMerge1(const std::string& sprite) {
    if (!ImageMerge1()) return;
    ImageMerge1()->setSprite(engine::SpriteLibrary::Of(engine()).Get(sprite));
    // White shows the sprite in its own colours; BackRoutine tints this picture black.
    ImageMerge1()->color = engine::Color(1, 1, 1, 1);
    ImageMerge1()->gameObject()->SetActive(true);
    if (TxtName()) TxtName()->setText(ShownName(sprite));
    SetActive(NamePanel(), true);
    Pop(ImageMerge1().get());
    // Next is offered once a first item has a picture to carry into the second step.
    SetActive(btnNext, true);
}

// Replaces the silhouette left by NextDone with the chosen second item, restores the colours with
// a white tint and offers Merge.
void UIBrainrotMix::SetImageMerge2(const std::string& sprite) {
    if (!ImageMerge2()) return;
    ImageMerge2()->setSprite(engine::SpriteLibrary::Of(engine()).Get(sprite));
    ImageMerge2()->color = engine::Color(1, 1, 1, 1);
    ImageMerge2()->gameObject()->SetActive(true);
    if (TxtName()) TxtName()->setText(ShownName(sprite));
    SetActive(NamePanel(), true);
    Pop(ImageMerge2().get());
    SetActive(btnMerge, true);
}

void UIBrainrotMix::ShowUnlockToUse(bool isShow) {
    SetActive(objUnlockToUse, isShow);
}

// The two hints exclude each other: true shows the one for Next, false the one for Merge.
void UIBrainrotMix::CreateObjTut(bool isTutNext) {
    SetActive(objTutNext, isTutNext);
    SetActive(objTutMerge, !isTutNext);
}

// List 1 holds the first items of the normal merge and list 2 those of the fusion.
void UIBrainrotMix::ShowList(int which) {
    SetActive(mergeButtonParent, which == 1);
    SetActive(mergeButtonParent2, which == 2);
    SetActive(mergeButtonParent3, which == 3);
    engine::SceneObject* list = which == 1   ? mergeButtonParent.get()
                                : which == 2 ? mergeButtonParent2.get()
                                             : mergeButtonParent3.get();
    // The scroll view has to follow the visible list, otherwise dragging would move a hidden one.
    if (scrollRect && list) scrollRect->content = list->GetComponent<engine::RectTransform>();
}

// Arranges the item buttons in rows of four and sizes the list to fit them. It has to run again
// when buttons are added or removed.
void UIBrainrotMix::LayOutList(engine::SceneObject* list) {
    if (!list) return;
    constexpr int kColumns = 4;
    constexpr float kCell = 240.0f;
    int i = 0;
    for (int c = 0; c < list->transform()->childCount(); ++c) {
        engine::SceneObject* o = list->transform()->GetChild(c)->gameObject();
        // Dead children and children that are not item buttons are passed over without advancing
        // i, so they leave no gap in the grid.
        if (!o || !o->IsAlive() || !o->GetComponent<ButtonMixBrainrot>()) continue;
        auto* rt = o->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        int col = i % kColumns;
        int row = i / kColumns;
        // Columns lie at x = -360, -120, 120 and 360. The sixth button has i = 5, so column 1 and
        // row 1, which gives x = -120 and y = -375.
        rt->setAnchoredPosition(
            {-kCell * 1.5f + kCell * static_cast<float>(col), -125.0f - 250.0f * static_cast<float>(row)});
        ++i;
    }
    if (auto* rt = list->GetComponent<engine::RectTransform>()) {
        // Rounds up to whole rows: nine buttons give (9 + 3) / 4 = 3 rows and a height of 790,
        // while eight give 540, which is raised to the minimum of 600.
        int rows = (i + kColumns - 1) / kColumns;
        rt->setSizeDelta({rt->sizeDelta().x, std::max(600.0f, 40.0f + 250.0f * static_cast<float>(rows))});
    }
}

// Prefers the prepared animation, played forward to show and backward to hide, and otherwise
// tweens the panel's y. It returns at once, so callers that change the list's content wait
// slideDuration themselves.
void UIBrainrotMix::SlideList(bool in) {
    if (doMoveUpChoose) {
        if (in)
            doMoveUpChoose->DOPlayForward();
        else
            doMoveUpChoose->DOPlayBackwards();
        return;
    }
    if (!listPanel) return;
    engine::Tweens::DOAnchorPosY(listPanel.get(), in ? listShownY : listHiddenY, slideDuration);
}

void UIBrainrotMix::OnNext() {
    MergeMixManager* m = Manager();
    if (!m || m->currentMergeStep != MergeStep::MERGE_1) return;
    Pelican::SoundManager::PlayClick();
    StartCoroutine(NextRoutine());
}

engine::Routine UIBrainrotMix::NextRoutine() {
    SetActive(objTutNext, false);
    ShowCoreBar(false);
    SetActive(NamePanel(), false);
    SetActive(btnBack, true);
    // Hidden before the wait, so a second tap cannot start another slide during it.
    SetActive(btnNext, false);
    if (ImageMerge1()) {
        engine::Tweens::DOScale(ImageMerge1()->transform(), engine::Vector3{0.4f, 0.4f, 1}, 0.5f);
        // The move down by 45 is relative to the current position; BackRoutine adds the same 45 to
        // undo it, so the two values must stay equal.
        if (engine::RectTransform* p = ParentRect(ImageMerge1().get()))
            engine::Tweens::DOAnchorPos(p, {-360, p->anchoredPosition().y - 45}, 0.5f)
                .SetEase(engine::Ease::OutQuad);
    }
    SlideList(false);
    // The wait is slideDuration even when doMoveUpChoose does the moving, so that animation's own
    // length should match it.
    co_await Pelican::Yielders::Get(slideDuration);
    NextDone();
}

void UIBrainrotMix::NextDone() {
    // Runs while the list is off screen, before it slides back in.
    if (MergeMixManager* m = Manager()) m->OnIconNext();
    SlideList(true);
    if (ImageMerge2()) {
        // The first picture's sprite tinted black serves as a placeholder until SetImageMerge2
        // puts in the chosen item.
        ImageMerge2()->color = engine::Color(0, 0, 0, 1);
        ImageMerge2()->setSprite(ImageMerge1() ? ImageMerge1()->sprite() : nullptr);
        // The silhouette waits on the right, level with where the first picture is going.
        if (engine::RectTransform* p = ParentRect(ImageMerge2().get()))
            p->setAnchoredPosition({360, picturePoint.y - 45});
        ImageMerge2()->gameObject()->SetActive(true);
        Pop(ImageMerge2().get());
    }
    // The mode can be changed only during the first step, so its tabs disappear here and return in
    // BackRoutine.
    SetActive(objButtonTab, false);
}

void UIBrainrotMix::OnBack() {
    MergeMixManager* m = Manager();
    if (!m || m->currentMergeStep != MergeStep::MERGE_2) return;
    Pelican::SoundManager::PlayClick();
    StartCoroutine(BackRoutine());
}

engine::Routine UIBrainrotMix::BackRoutine() {
    MergeMixManager* m = Manager();
    if (ImageMerge1()) ImageMerge1()->color = engine::Color(0, 0, 0, 1);
    // Set before the wait, so OnBack refuses another tap while the list is still sliding.
    m->currentMergeStep = MergeStep::MERGE_1;
    ShowCoreBar(true);
    SetActive(btnBack, false);
    SetActive(NamePanel(), false);
    SetActive(btnMerge, false);
    SetActive(ImageMerge2(), false);
    if (ImageMerge1()) {
        engine::Tweens::DOScale(ImageMerge1()->transform(), engine::Vector3{0.7f, 0.7f, 1}, 0.5f);
        if (engine::RectTransform* p = ParentRect(ImageMerge1().get()))
            engine::Tweens::DOAnchorPos(p, {0, p->anchoredPosition().y + 45}, 0.5f)
                .SetEase(engine::Ease::OutQuad);
    }
    SlideList(false);
    co_await Pelican::Yielders::Get(slideDuration);
    m = Manager();
    if (!m) co_return;
    SlideList(true);
    SetActive(objButtonTab, true);
    ShowList(m->IsNormal() ? 1 : 2);
    // Selects the remembered first item again with its stored result, so going back keeps the
    // player's choice.
    m->OnIconClicked(m->mergeId1, m->resultId, m->IsNormal());
}

// Acts only in fusion mode and during the first step; a tap on the tab already in use is ignored.
void UIBrainrotMix::OnChangeMerge1() {
    MergeMixManager* m = Manager();
    if (!m || m->IsNormal() || m->currentMergeStep != MergeStep::MERGE_1) return;
    Pelican::SoundManager::PlayClick();
    // Next is withdrawn because the item chosen so far belongs to the mode being left.
    SetActive(btnNext, false);
    m->mergeState = MergeState::MERGE_NORMAL;
    m->TurnOffBGBtnMerge2();
    ShowList(1);
}

void UIBrainrotMix::OnChangeMerge2() {
    MergeMixManager* m = Manager();
    if (!m || !m->IsNormal() || m->currentMergeStep != MergeStep::MERGE_1) return;
    Pelican::SoundManager::PlayClick();
    SetActive(objNotiFusion, false);
    SetActive(btnNext, false);
    // The mode is switched before CheckButtonFusion, and the list is shown only after that check.
    m->mergeState = MergeState::BRAINROT_FUSION;
    m->TurnOffBGBtnMerge1();
    m->CheckButtonFusion();
    ShowList(2);
}

// Does not start the animation itself: the manager does its own marking in Merge first.
void UIBrainrotMix::OnMerge() {
    if (MergeMixManager* m = Manager()) {
        SetActive(objTutMerge, false);
        m->Merge();
    }
}

void UIBrainrotMix::PlayMerge() {
    Pelican::SoundManager::PlayClick();
    StartCoroutine(MergeRoutine());
}

// Plays the merge in timed stages: the list leaves, the pictures move to the centre height, close
// in while spinning and shrinking, then give way to the result. Each wait equals the length of the
// tweens started before it, so changing a duration keeps the stages in step.
engine::Routine UIBrainrotMix::MergeRoutine() {
    MergeMixManager* m = Manager();
    const IconData* result = m ? m->Result() : nullptr;
    if (ImageFusion() && result)
        ImageFusion()->setSprite(engine::SpriteLibrary::Of(engine()).Get(result->sprite));
    numScaleFusion = 1.0f;
    SlideList(false);
    SetActive(btnMerge, false);
    SetActive(btnBack, false);
    SetActive(NamePanel(), false);
    if (uiEndMix) uiEndMix->TurnOnUIEnd();
    // The book stays locked during the animation; OnStarsShown unlocks it again.
    if (btnBook) btnBook->setInteractable(false);
    engine::RectTransform* p1 = ParentRect(ImageMerge1().get());
    engine::RectTransform* p2 = ParentRect(ImageMerge2().get());
    if (ImageMerge1())
        engine::Tweens::DOScale(ImageMerge1()->transform(), engine::Vector3{0.7f, 0.7f, 1}, 0.5f);
    if (p1 && p2)
        engine::Tweens::DOAnchorPos(p2, {360, p1->anchoredPosition().y - 45}, 0.5f)
            .SetEase(engine::Ease::OutQuad);
    co_await Pelican::Yielders::Get(0.5f);
    // Switched off entirely after sliding out, so OnBackMerge2 has to activate it before sliding
    // it in.
    if (listPanel) listPanel->gameObject()->SetActive(false);
    if (p1) engine::Tweens::DOAnchorPosY(p1, centerPoint.y, firstMoveDuration).SetEase(engine::Ease::InQuad);
    if (p2) engine::Tweens::DOAnchorPosY(p2, centerPoint.y, firstMoveDuration).SetEase(engine::Ease::InQuad);
    co_await Pelican::Yielders::Get(firstMoveDuration);
    if ((m = Manager())) m->PlayFx(3);
    // The pictures stop triggerDistance to the left and right of the centre. The turning and
    // shrinking below take the same time, so they finish together with the approach.
    if (p1)
        engine::Tweens::DOAnchorPosX(p1, centerPoint.x - triggerDistance, slowApproachDuration)
            .SetEase(engine::Ease::OutCubic);
    if (p2)
        engine::Tweens::DOAnchorPosX(p2, centerPoint.x + triggerDistance, slowApproachDuration)
            .SetEase(engine::Ease::OutCubic);
    for (engine::Image* image : {ImageMerge1().get(), ImageMerge2().get()}) {
        // Opposite signs make the two pictures spin in opposite directions.
        if (!image) continue;
        // Full turns: the raw angle is tweened, so the picture spins once instead of standing still.
        float turn = image == ImageMerge1().get() ? -360.0f : 360.0f;
        engine::Transform* t = image->transform();
        engine::Tween::Rotate([t] { return t->localRotation(); },
                              [t](const engine::Quaternion& q) { t->setLocalRotation(q); }, {0, 0, turn},
                              slowApproachDuration, engine::RotateMode::FastBeyond360)
            .SetTarget(image->gameObject())
            .SetEase(engine::Ease::Linear);
        engine::Tweens::DOScale(t, engine::Vector3{0.3f, 0.3f, 1}, slowApproachDuration)
            .SetEase(engine::Ease::Linear);
    }
    co_await Pelican::Yielders::Get(slowApproachDuration);
    // The burst.
    if (fusionEffect) {
        fusionEffect->SetActive(true);
        fusionEffect->transform()->setLocalScale({0.3f, 0.3f, 1});
        engine::Tweens::DOScale(fusionEffect->transform(), engine::Vector3{1.6f, 1.6f, 1}, 0.4f);
    }
    // Both ingredients vanish in the same step in which the burst starts and the result begins to
    // grow from zero scale.
    SetActive(ImageMerge1(), false);
    SetActive(ImageMerge2(), false);
    if (ImageFusion()) {
        if (auto* rt = Rect(ImageFusion().get())) rt->setAnchoredPosition(centerPoint);
        ImageFusion()->transform()->setLocalScale({0, 0, 0});
        ImageFusion()->gameObject()->SetActive(true);
        // With numScaleFusion at 1 the result settles at a scale of 1.2, and OutBack carries it
        // briefly beyond that.
        float s = numScaleFusion * 1.2f;
        engine::Tweens::DOScale(ImageFusion()->transform(), engine::Vector3{s, s, 1}, fusionScaleDuration)
            .SetEase(engine::Ease::OutBack);
    }
    if ((m = Manager())) m->PlayFx(1);
    co_await Pelican::Yielders::Get(fusionScaleDuration);
    SetActive(fusionEffect, false);
    if (uiEndMix) uiEndMix->SpawnFxBeauty();
    m = Manager();
    if (!m) co_return;
    result = m->Result();
    if (TxtName() && result) TxtName()->setText(ShownName(result->sprite));
    if (NamePanel()) {
        // The name panel is moved for the result and not put back here, since OnBackMerge2
        // replaces the whole picture panel.
        if (auto* rt = NamePanel()->GetComponent<engine::RectTransform>()) rt->setAnchoredPosition({0, 0});
        if (engine::SceneObject* holder = NamePanel()->parentObject())
            holder->transform()->setLocalScale({1.5f, 1.5f, 1.5f});
        NamePanel()->SetActive(true);
    }
    if (doScaleBtnBook) doScaleBtnBook->DORestart();
    if (result && !result->audioClip.empty() && m->soundAll)
        m->soundAll->PlayFxSound(engine::AudioClipLibrary::Of(engine()).Get(result->audioClip));
    // The order matters: the manager handles the shown result first, the stars start 0.25 seconds
    // later, and the win is reported last, if the manager still exists.
    m->OnResultShown();
    co_await Pelican::Yielders::Get(0.25f);
    if (uiEndMix) uiEndMix->ShowStarDisplay();
    if ((m = Manager())) m->ReportWin();
}

// The two marks are cleared separately: objNew when leaving the result, objNotiBook when the book
// is opened.
void UIBrainrotMix::ShowNew() {
    SetActive(objNew, true);
    SetActive(objNotiBook, true);
}

// Gives back the controls once the count is over. The book button locked by MergeRoutine is
// released only here, so skipping this call would leave it locked.
void UIBrainrotMix::OnStarsShown() {
    if (!uiEndMix) return;
    SetActive(uiEndMix->btnReplay, true);
    if (uiEndMix->btnBack) uiEndMix->btnBack->setInteractable(true);
    if (btnBook) btnBook->setInteractable(true);
}

// Replaces a used screen with a new instance from its template, which resets whatever the
// animation changed. Without a template or parent it logs an error and returns the old object, so
// the caller keeps a usable screen.
engine::SceneObject* UIBrainrotMix::Renew(engine::SceneObject* old,
                                          const engine::TemplateRegistry::Factory& origin,
                                          engine::SceneObject* parent) {
    if (!origin || !parent) {
        engine::Log::Error("UIBrainrotMix: no template to renew a screen from");
        return old;
    }
    // The place among the siblings is read before the old object is destroyed and given to the new
    // one. It is -1 when there was no old object under this parent, and the new one then stays
    // where it was created.
    int place = old && old->parentObject() == parent ? old->transform()->GetSiblingIndex() : -1;
    if (old) engine().Destroy(old);
    engine::SceneObject* fresh = engine().Instantiate(origin, parent->transform());
    if (fresh && place >= 0) fresh->transform()->SetSiblingIndex(place);
    return fresh;
}

// Leaves the result for another merge with the same first item, so mergeId1 is kept and only the
// second choice is made anew.
void UIBrainrotMix::OnBackMerge2() {
    MergeMixManager* m = Manager();
    if (!m || m->currentMergeStep != MergeStep::MERGE_RESULT) return;
    if (listPanel) listPanel->gameObject()->SetActive(true);
    SetActive(objNew, false);
    SetActive(btnBack, true);
    m->currentMergeStep = MergeStep::MERGE_2;
    // The field changes only when Renew returns an object; otherwise it keeps its former value.
    if (engine::SceneObject* end =
            Renew(uiEndMix ? uiEndMix->gameObject() : nullptr, uiEndMixOrigin, parentUIEnd.get()))
        uiEndMix = end->GetComponent<UIEndMix>();
    if (engine::SceneObject* panel = Renew(uiImageMerge ? uiImageMerge->gameObject() : nullptr,
                                           uiImageMergeOrigin, parentUIMerge.get()))
        uiImageMerge = panel->GetComponent<UIImageMerge>();
    // The first picture waits at the left, as after Next; the second and the result wait hidden.
    if (ImageMerge1()) {
        // The fresh panel does not know the chosen item, so its picture is looked up again in the
        // dictionary of the current mode.
        auto& icons = m->IsNormal() ? m->iconDict : m->iconDict2;
        if (auto it = icons.find(m->mergeId1); it != icons.end())
            ImageMerge1()->setSprite(engine::SpriteLibrary::Of(engine()).Get(it->second.sprite));
        ImageMerge1()->color = engine::Color(1, 1, 1, 1);
        ImageMerge1()->transform()->setLocalScale({0.4f, 0.4f, 1});
        ImageMerge1()->gameObject()->SetActive(true);
        // Absolute coordinates are used here because the new panel has not gone through the
        // relative move in NextRoutine.
        if (engine::RectTransform* p = ParentRect(ImageMerge1().get()))
            p->setAnchoredPosition({-360, picturePoint.y - 45});
    }
    if (engine::RectTransform* p = ParentRect(ImageMerge2().get()))
        p->setAnchoredPosition({360, picturePoint.y - 45});
    SlideList(true);
    m->TurnOffBGBtnMerge3();
    Pelican::SoundManager::PlayClick();
    // Another round begins here, so a level start is reported to follow the win reported at the
    // end of MergeRoutine.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(m->EventLevel(), true);
    Pelican::PelicanAdManager::ShowInterstitialGameBrainrotMix("inter_end_game_brainrot_back");
}

void UIBrainrotMix::OnBook() {
    MergeMixManager* m = Manager();
    if (!m || !m->uiCollector) return;
    SetActive(objNotiBook, false);
    // Ends the attention animation that MergeRoutine restarted; without one, the button's scale is
    // simply set back to 1.
    if (doScaleBtnBook)
        doScaleBtnBook->DORewind();
    else if (btnBook)
        btnBook->transform()->setLocalScale({1, 1, 1});
    m->uiCollector->ShowCollector();
    ShowUnlockToUse(false);
    Pelican::SoundManager::PlayClick();
    // On the result step the list is already hidden, so only the earlier steps need it moved out
    // of the way.
    if (m->currentMergeStep != MergeStep::MERGE_RESULT) SlideList(false);
}

// Mirrors OnBook with the same step test, so the list slides back only where opening the book slid
// it out.
void UIBrainrotMix::OnCollectorClosed() {
    MergeMixManager* m = Manager();
    ShowUnlockToUse(false);
    if (m && m->currentMergeStep != MergeStep::MERGE_RESULT) SlideList(true);
}

}  // namespace TobiRK::Minigame::BrainrotMix
