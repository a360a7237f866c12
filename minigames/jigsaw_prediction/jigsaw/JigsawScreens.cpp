/*
 * Drives the jigsaw's screens: the level bar, short notices, the tutorial hand, menu cards, the
 * main menu and the collection of finished chapters. Level data comes from PieceManager, and
 * UiBrain leads from one screen to another; both are looked up at the time of use and checked for
 * null. LoadLevel settles whether Play starts a listed or a random level, and OnClickPlay later
 * acts on that. Timed effects run as coroutines or tweens, with flags or handles that keep two
 * runs from overlapping. Screens that cover the shared core bar hide it, and closing the
 * collection brings it back.
 */
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"

#include <cmath>

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "hub/chooser/ScrollerControllerCustom.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"

namespace Minigame::Tessarine {

namespace {

void Click() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

// Does nothing when the game manager, its UI controller or the bar is absent, so callers need no
// checks of their own.
void ToggleCoreBar(bool show) {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = core ? core->uiController.get() : nullptr;
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(show, true);
}

}  // namespace

// ---- in-game bar ----

void UIIngameTessaro::InitLevel(int indexLevel) {
    PieceManager* m = PieceManager::Instance();
    if (!textLevel) return;
    // Only a number above the list's length counts as past it: with 30 levels, 30 still reads
    // "LEVEL 30" and 31 gets the special label.
    if (m && indexLevel > m->LevelCount()) {
        textLevel->setText("LEVEL REACTION");
    } else {
        std::string label = "LEVEL ";
        label.append(std::to_string(indexLevel));
        textLevel->setText(label);
    }
    // The order of the tests matters: the count must be known to be above zero before it is used
    // as a divisor. Level numbers start at 1 and the list at 0, so with 30 levels, level 10 reads
    // entry (10 - 1 + 30) % 30 = 9. Adding the count keeps level 0 from giving a negative index;
    // it wraps to entry 29.
    bool hard =
        m && !m->IsPastList() && m->LevelCount() > 0 &&
        m->listLevel[static_cast<size_t>((indexLevel - 1 + m->LevelCount()) % m->LevelCount())].hardLevel;
    textLevel->color = hard ? engine::Color(1, 0.25f, 0.25f, 1) : engine::Color(1, 1, 1, 1);
}

void UIIngameTessaro::ShowButton() {
    for (auto* b : {btnBack.get(), btnReplay.get(), btnHint1.get(), btnHint2.get()})
        if (b) b->gameObject()->SetActive(true);
}

void UIIngameTessaro::HindButton() {
    for (auto* b : {btnBack.get(), btnReplay.get(), btnHint1.get(), btnHint2.get()})
        if (b) b->gameObject()->SetActive(false);
}

void UIIngameTessaro::ShowTextLevel() {
    if (textLevel) textLevel->gameObject()->SetActive(true);
}

void UIIngameTessaro::HindTextLevel() {
    if (textLevel) textLevel->gameObject()->SetActive(false);
}

// ---- notices ----

void UIHardLevel::ShowAndDelay() {
    Show(true, true);
    StartCoroutine(ShowAndDelayHidden());
}

engine::Routine UIHardLevel::ShowAndDelayHidden() {
    co_await engine::WaitSeconds(kShowSeconds);
    Show(false, true);
}

void UINoif::ShowNoif(const std::string& text) {
    if (flag) return;
    StartCoroutine(ShowNoifDelay(text));
}

// The text is taken by value because the routine is still running after the caller's string may be
// gone. The flag stays up for the whole wait, which is what makes ShowNoif drop further notices.
engine::Routine UINoif::ShowNoifDelay(std::string text) {
    if (flag) co_return;
    flag = true;
    if (_textNoif) _textNoif->setText(text);
    if (_noif) _noif->SetActive(true);
    co_await engine::WaitSeconds(kShowSeconds);
    if (_noif) _noif->SetActive(false);
    flag = false;
}

void UIPraise::AnimShowLike(engine::Vector3 position) {
    // Without this stop, an earlier wait would hide the new icon too soon: a second like 0.6 s
    // after the first would vanish after only 0.4 s.
    if (static_cast<bool>(like_)) StopCoroutine(like_);
    like_ = StartCoroutine(LikeRoutine(position));
}

engine::Routine UIPraise::LikeRoutine(engine::Vector3 position) {
    if (!iconLike) co_return;
    iconLike->transform()->setPosition(position);
    iconLike->SetActive(true);
    co_await engine::WaitSeconds(1.0f);
    // Checked again because the icon may have been destroyed during the wait.
    if (iconLike) iconLike->SetActive(false);
    like_ = {};
}

// ---- tutorial hand ----

float UITutorial::WorldPerUnit() const {
    // The whole canvas spans the screen's height, which the camera shows as twice its size.
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // A nested canvas may cover only part of the screen, so the height has to come from the root
    // one.
    if (canvas) canvas = canvas->rootCanvas();
    auto* rect = canvas ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    float height = rect ? rect->rect().height : 0.0f;
    // A result of 0 drops the raise, so the hand then moves exactly over the slots; it also avoids
    // dividing by a zero height.
    if (!worldCamera || height <= 0.0f) return 0.0f;
    // With an orthographic size of 8 and a canvas 1600 units high, one unit is 16 / 1600 = 0.01
    // world units, so a raise of 100 lifts the hand by 1.
    return 2.0f * worldCamera->orthographicSize / height;
}

void UITutorial::StartTutorial(engine::Vector3 slot1, engine::Vector3 slot2, engine::Vector2 size,
                               engine::SpriteRef slice) {
    float raise = kRaise * WorldPerUnit();
    // Both ends are stored with the raise already in them. SetArrow and Update read them, so they
    // must be set before either runs.
    pos1 = {slot1.x, slot1.y + raise, 0};
    pos2 = {slot2.x, slot2.y + raise, 0};
    if (imageTutorial) imageTutorial->sprite = slice;
    if (image) image->transform()->setLocalScale({size.x, size.y, 1});
    if (tutTransform) {
        tutTransform->transform()->setPosition(pos2);
        tutTransform->SetActive(true);
    }
    if (arrowRect) arrowRect->SetActive(true);
    SetArrow();
    isStartTutorial = true;
    isMove = false;
}

void UITutorial::SetArrow() {
    if (!arrowRect) return;
    // The raise is added a second time here, on top of the one in pos1 and pos2, so the arrow sits
    // two raises above the line between the slots.
    engine::Vector3 mid{(pos1.x + pos2.x) / 2, (pos1.y + pos2.y) / 2 + kRaise * WorldPerUnit(), 0};
    arrowRect->transform()->setPosition(mid);
    float dx = pos2.x - pos1.x, dy = pos2.y - pos1.y;
    // Radians to degrees. Slots side by side, with slot 2 on the right, give 0; slot 2 straight
    // above slot 1 gives 90.
    float angle = std::atan2(dy, dx) * 57.29578f;
    arrowRect->transform()->setLocalEulerAngles({0, 0, angle});
    engine::Vector3 s = arrowRect->transform()->localScale();
    // The x scale is set to the distance between the two ends, so slots 2 units apart give a scale
    // of 2, while the thickness in y is kept.
    arrowRect->transform()->setLocalScale({std::sqrt(dx * dx + dy * dy), s.y, 1});
}

// Starts one round trip at a time: 2 s out to pos1 with the card showing, then 1 s back to pos2
// with it hidden. isMove blocks further frames until the return leg ends, and the next frame then
// starts the loop again.
void UITutorial::Update() {
    if (!isStartTutorial || isMove || !tutTransform) return;
    isMove = true;
    if (image) image->SetActive(true);
    engine::Ref<UITutorial> self = this;
    move_ = engine::Tweens::DOMove(tutTransform->transform(), pos1, 2.0f)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([self] {
                    // The screen or the hand can be gone by the time a leg ends, so the callback
                    // checks both before using them.
                    if (!self || !self->tutTransform) return;
                    if (self->image) self->image->SetActive(false);
                    self->move_ = engine::Tweens::DOMove(self->tutTransform->transform(), self->pos2, 1.0f)
                                      .SetEase(engine::Ease::OutQuad)
                                      .OnComplete([self] {
                                          if (self) self->isMove = false;
                                      });
                });
}

void UITutorial::StopTutorial() {
    // Cleared first so that Update starts no new trip. isMove is left alone here; StartTutorial
    // resets it for the next run.
    isStartTutorial = false;
    if (tutTransform) {
        engine::Tween::KillTarget(tutTransform.get());
        tutTransform->SetActive(false);
    }
    move_.Kill();
    if (arrowRect) arrowRect->SetActive(false);
}

void UITutorial::HindText() {
    if (text) text->SetActive(false);
}

// ---- menu ----

void PieceMenu::SetImagePieceMenu(const engine::SpriteRef& sprite) {
    if (imagePieceMenu) imagePieceMenu->setSprite(sprite);
    if (imageBoderMenu) imageBoderMenu->gameObject()->SetActive(true);
    if (textLevelMenu) textLevelMenu->gameObject()->SetActive(false);
}

void PieceMenu::ShowTextLevel(int level) {
    if (!textLevelMenu) return;
    textLevelMenu->gameObject()->SetActive(true);
    textLevelMenu->setText(std::to_string(level));
}

// Undoes SetImagePieceMenu but leaves the number's text as it was, so a card reused for another
// level also needs ShowTextLevel.
void PieceMenu::ResetBackCard() {
    if (imagePieceMenu) imagePieceMenu->setSprite(backCard);
    if (imageBoderMenu) imageBoderMenu->gameObject()->SetActive(false);
    if (textLevelMenu) textLevelMenu->gameObject()->SetActive(true);
}

void UIMainMenuTessarine::LoadLevel(int indexLevel, bool hardLevel) {
    PieceManager* m = PieceManager::Instance();
    // Set before the label check, so Play picks the right kind of level even when there is no
    // label.
    playsRandomLevel = m && indexLevel > m->LevelCount();
    if (!textMeshProUGUI) return;
    if (playsRandomLevel) {
        textMeshProUGUI->setText("Level Reaction");
        textMeshProUGUI->color = engine::Color(1, 0.8901961f, 0.011764706f, 1);
        return;
    }
    std::string label = "LEVEL ";
    label.append(std::to_string(indexLevel));
    textMeshProUGUI->setText(label);
    textMeshProUGUI->color =
        hardLevel ? engine::Color(1, 0, 0, 1) : engine::Color(1, 0.8901961f, 0.011764706f, 1);
}

void UIMainMenuTessarine::OnClickPlay() {
    PieceManager* m = PieceManager::Instance();
    UiBrain* brain = UiBrain::Instance();
    if (!m) return;
    if (brain) brain->ShowIngameLoading(true);
    // The old board is reset before a level starts. A random start passes the current level number
    // along with the flag.
    m->ResetGame();
    if (playsRandomLevel)
        m->StartLevel(m->indexLevel, true);
    else
        m->StartLevel();
    ToggleCoreBar(false);
    Click();
}

void UIMainMenuTessarine::OnClickPlayRandomLevel() {
    // Stays on until the next LoadLevel works it out again.
    playsRandomLevel = true;
    OnClickPlay();
}

void UIMainMenuTessarine::OnClickCollection() {
    PieceManager* m = PieceManager::Instance();
    UiBrain* brain = UiBrain::Instance();
    Click();
    if (!m || !brain) return;
    // Level 26 is the first at which the 25 levels of chapter one are done, which matches the
    // unlock rule in ItemCollection::Init.
    if (m->indexLevel < 26) {
        if (brain->uiNoif)
            brain->uiNoif->ShowNoif("Collection is unlocked at <color=#FF0000>LEVEL 26</color>");
        return;
    }
    if (brain->uiCollection) brain->uiCollection->Show(true, true);
    ToggleCoreBar(false);
}

void UIMainMenuTessarine::ShowButton() {
    if (btnPlay) btnPlay->gameObject()->SetActive(true);
}

void UIMainMenuTessarine::HideButton() {
    if (btnPlay) btnPlay->gameObject()->SetActive(false);
}

// ---- collection ----

void ItemCollection::Init(int index) {
    chapter = index;
    PieceManager* m = PieceManager::Instance();
    if (_textLevel) {
        // Chapter 0 reads "1-25" and chapter 2 reads "51-75".
        std::string range = std::to_string(index * 25 + 1);
        range.append("-").append(std::to_string(index * 25 + 25));
        _textLevel->setText(range);
    }
    int level = engine().prefs().GetCount("Tessaro_Level", 0);
    // The saved number is the level to play next, so a chapter opens once all its 25 levels are
    // behind it: 25 gives 24 / 25 = 0 and opens none, 26 gives 1 and opens chapter 0. With nothing
    // saved, -1 / 25 truncates to 0, and all stay locked.
    bool unlocked = index < (level - 1) / 25;
    const CollectionImageJig* data = m ? &m->collectionImageJig : nullptr;
    bool hasPicture = data && index < static_cast<int>(data->backgroundSprite.size());
    // Init can run again on the same cell when the list reloads. Clearing first keeps clicks from
    // piling up and leaves a locked cell with no action.
    if (btnView) btnView->onClick.RemoveAllListeners();
    if (unlocked && hasPicture) {
        engine::SpriteRef sprite = data->backgroundSprite[static_cast<size_t>(index)];
        // The name list may be shorter than the picture list; a chapter without a name still
        // opens, with an empty title.
        std::string name = index < static_cast<int>(data->nameBackground.size())
                               ? data->nameBackground[static_cast<size_t>(index)]
                               : "";
        if (_image) _image->setSprite(sprite);
        if (_text) _text->setText(name);
        if (_lockImage) _lockImage->SetActive(false);
        if (btnView)
            btnView->onClick.AddListener([sprite, name] {
                UiBrain* brain = UiBrain::Instance();
                if (brain && brain->uiCollection) brain->uiCollection->ShowViewCollection(sprite, name);
                Click();
            });
    } else {
        if (_lockImage) _lockImage->SetActive(true);
        if (_image) _image->setSprite(spriteLock);
        if (_text) _text->setText("");
    }
}

void UICollection::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown && scroller) {
        PieceManager* m = PieceManager::Instance();
        int chapters = m ? static_cast<int>(m->collectionImageJig.backgroundSprite.size()) : 0;
        // The page count is set before any reload, so the list is rebuilt with the current number
        // of chapters; without a manager it is 0.
        scroller->SetPageCount(chapters);
        // The list loads itself when it first starts; later openings show the chapters won since.
        if (listShown_ && scroller->myScroller) scroller->myScroller->ReloadData(0);
        listShown_ = true;
    }
    // Each opening starts at the list, even if a picture was left open last time.
    if (isShown && panelCollection) panelCollection->SetActive(false);
}

void UICollection::ShowViewCollection(const engine::SpriteRef& sprite, const std::string&) {
    if (imageViewCollection) imageViewCollection->setSprite(sprite);
    if (panelCollection) panelCollection->SetActive(true);
    if (buttonCloseCollection) {
        // The close button is wired anew for each picture viewed; without this, one press would
        // run the handler, and its sound, once per earlier view.
        buttonCloseCollection->onClick.RemoveAllListeners();
        engine::Ref<UICollection> self = this;
        buttonCloseCollection->onClick.AddListener([self] {
            if (self && self->panelCollection) self->panelCollection->SetActive(false);
            Click();
        });
    }
}

void UICollection::Close() {
    Show(false, true);
    ToggleCoreBar(true);
    Click();
}

void UIIntroBooster::HindAll() {
    if (intro1) intro1->SetActive(false);
    if (intro2) intro2->SetActive(false);
}

// The hint and key are held by value, since the routine outlasts the call that started it. The key
// is saved only once the hint is really shown, so a hint that is gone within the first second
// leaves it unset.
engine::Routine UIIntroBooster::Intro(engine::Ref<engine::SceneObject> hint, std::string key) {
    co_await engine::WaitSeconds(1.0f);
    if (!hint) co_return;
    hint->SetActive(true);
    engine().prefs().SetInt(key, 1);
    co_await engine::WaitSeconds(4.0f);
    if (hint) hint->SetActive(false);
}

}  // namespace Minigame::Tessarine
