/*
 * Runs the free-play bar: each showing reloads the heart of the current minigame, works out the
 * next one and places the buttons. The next button leads either straight to ChangeNextLevel or
 * through the unlock popup, whose callback ends in the same method. ChangeNextLevel moves the
 * position in the game manager's ListLevelChoose, loads that minigame and hides the bar. The
 * isNextLevel flag allows one such move per showing, and Show clears it.
 */
#include "core/ui/UIInGameNormal.h"

#include <string>

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/EndScreenKit.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A missing button or one without a RectTransform is passed over, so the caller needs no checks.
void PlaceButton(const engine::Ref<engine::Button>& button, engine::Vector2 position) {
    if (!button) return;
    if (auto* rect = button->gameObject()->GetComponent<engine::RectTransform>())
        rect->setAnchoredPosition(position);
}

// Lists the minigames that run without a next button; a number outside these cases keeps it.
bool HidesNextButton(int level) {
    switch (static_cast<LEVEL_NAME>(level)) {
        case LEVEL_NAME::LVL_MERGE_ANIMAL:
        case LEVEL_NAME::LVL_FASHION_MAGIC:
        case LEVEL_NAME::LVL_BRAINROT_MIX:
        case LEVEL_NAME::LVL_BRAINROT_MERGE:
        case LEVEL_NAME::LVL_TESSARINE:
            return true;
        default:
            return false;
    }
}

}  // namespace

void UIInGameNormal::Start() {
    // Show calls Start directly as well, so the flag keeps a second run from doubling the
    // listeners.
    if (bound_) return;
    bound_ = true;
    if (btnHome) btnHome->onClick.AddListener([this] { OnClickBtnHome(); });
    if (btnHeart) btnHeart->onClick.AddListener([this] { OnClickBtnHeart(); });
    if (btnNextLevel) btnNextLevel->onClick.AddListener([this] { OnClickBtnNextLevel(); });
}

void UIInGameNormal::OnDestroy() {
    ScreenAds::ShowMREC(false);
}

void UIInGameNormal::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) {
        // A heart tap may have left this label on, so it goes off with the bar. The return skips
        // the setup below, which also leaves isNextLevel as it is until the bar is shown again.
        if (txtMoveTopList) txtMoveTopList->gameObject()->SetActive(false);
        return;
    }
    Start();  // bind before the first tap even when shown and tapped within one frame
    InitHeart();
    // Reopens the guard in ChangeNextLevel for this showing.
    isNextLevel = false;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    int level = gm ? gm->levelNow : 0;
    if (btnNextLevel) {
        bool hide = HidesNextButton(level);
        btnNextLevel->gameObject()->SetActive(!hide);
        // Skipped for a hidden button, in which case levelNext keeps its earlier value.
        if (!hide) SetupNextLevel();
    }
    // These two minigames use their own positions for the home and heart buttons; the others share
    // one pair.
    bool tall = level == static_cast<int>(LEVEL_NAME::LVL_BRAINROT_MERGE) ||
                level == static_cast<int>(LEVEL_NAME::LVL_MERGE_ANIMAL);
    PlaceButton(btnHome, tall ? engine::Vector2{114.0f, -70.0f} : engine::Vector2{101.5f, -94.4f});
    PlaceButton(btnHeart, tall ? engine::Vector2{114.0f, -218.0f} : engine::Vector2{100.8f, -230.8f});
    if (doScaleBtnNext) doScaleBtnNext->DORestart();
}

void UIInGameNormal::SetHeartSprite(bool isSet) {
    if (!btnHeart) return;
    // Index 0 is the set heart and 1 the clear one; a list without that entry leaves the image
    // unchanged.
    size_t index = isSet ? 0 : 1;
    if (index >= spriteHeartLvl.size()) return;
    if (auto* image = btnHeart->gameObject()->GetComponent<engine::Image>())
        image->setSprite(engine::SpriteLibrary::Load(spriteHeartLvl[index]));
}

void UIInGameNormal::InitHeart() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // A missing manager or store counts as no heart. Both flags start from the stored value, but
    // only isHeartLevel follows later taps.
    bool heart = gm && store && store->GetIsHeartLevel(gm->levelNow);
    isHeartLevel = heart;
    isFirstLove = heart;
    SetHeartSprite(heart);
}

void UIInGameNormal::SetupNextLevel() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm || gm->ListLevelChoose.empty()) return;
    // levelNext is a position in ListLevelChoose, not a level number. With five entries and
    // levelEnterChoose at 4, the sum 5 reaches the size and wraps to 0; from 2 it becomes 3.
    levelNext = gm->levelEnterChoose + 1;
    if (levelNext >= static_cast<int>(gm->ListLevelChoose.size())) levelNext = 0;
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // The entry at that position is the level number, and this number, not the position, indexes
    // spriteItem. If it is out of range the icon keeps its sprite.
    int value = static_cast<int>(gm->ListLevelChoose[static_cast<size_t>(levelNext)]);
    if (iconNextLevel && store && store->dataLevel && value >= 0 &&
        value < static_cast<int>(store->dataLevel->spriteItem.size()))
        iconNextLevel->setSprite(
            engine::SpriteLibrary::Load(store->dataLevel->spriteItem[static_cast<size_t>(value)]));
}

void UIInGameNormal::OnClickBtnNextLevel() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // levelNext was worked out earlier, so it is checked against the list as it is now before it
    // is used as an index.
    if (!gm || levelNext < 0 || levelNext >= static_cast<int>(gm->ListLevelChoose.size())) {
        engine::Log::Warning("UIInGameNormal: no next minigame to open.");
        return;
    }
    LEVEL_NAME next = gm->ListLevelChoose[static_cast<size_t>(levelNext)];
    engine::Log::Error("Next minigame: " + std::string(ToString(next)));
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // Holds the index of the first ListLevelLock entry that names the next level while
    // GetUnlockLvl returns true for it. It stays -1 if there is no such entry or no level data,
    // and the level then opens without the popup.
    int numListLock = -1;
    if (store && store->dataLevel) {
        const auto& locks = store->dataLevel->ListLevelLock;
        for (size_t i = 0; i < locks.size(); ++i)
            if (locks[i].levelName == next && store->GetUnlockLvl(next)) {
                numListLock = static_cast<int>(i);
                break;
            }
    }
    if (numListLock < 0) {
        ChangeNextLevel(false);
        return;
    }
    // The popup belongs to the level list screen, so the running minigame is left before it is
    // shown. If the popup is missing, the player stays at home and nothing else opens.
    gm->LoadHome();
    EndScreenKit::Click();
    Pelican::UI::UiController* ui = gm->UiController();
    PopUpUnlockLevel* popup = ui && ui->uiChooseLevel ? ui->uiChooseLevel->popUpUnlockLevel.get() : nullptr;
    if (!popup) {
        engine::Log::Warning("UIInGameNormal: the unlock popup is missing.");
        return;
    }
    popup->Show(true, true);
    // The popup answers later, after home has been loaded, so the callback holds a Ref and tests
    // it before using the bar.
    engine::Ref<UIInGameNormal> self(this);
    popup->Init(static_cast<int>(next), numListLock, [self](bool isFake) {
        if (self) self->ChangeNextLevel(isFake);
    });
}

// The argument is ignored: the direct route and the popup's answer, whatever its value, make the
// same move.
void UIInGameNormal::ChangeNextLevel(bool) {
    // A second call before the next Show would otherwise advance levelEnterChoose twice and skip a
    // minigame.
    if (isNextLevel) return;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm || gm->ListLevelChoose.empty()) return;
    gm->isPlaying = 0;
    EndScreenKit::StopFx2();
    isNextLevel = true;
    int size = static_cast<int>(gm->ListLevelChoose.size());
    // Uses the same step and wrap as SetupNextLevel, so the position lands on levelNext as long as
    // neither the list nor the position has changed since.
    gm->levelEnterChoose = gm->levelEnterChoose + 1 >= size ? 0 : gm->levelEnterChoose + 1;
    gm->numChooseVertical = 0;
    gm->numChooseHorizontal = 0;
    gm->typeLevelPlay = TypeLevelPlay::NORMAL;
    // Falls back to the first entry if the list has become shorter than the position worked out
    // earlier; the list is known not to be empty here.
    if (levelNext < 0 || levelNext >= size) levelNext = 0;
    LEVEL_NAME next = gm->ListLevelChoose[static_cast<size_t>(levelNext)];
    gm->LoadAddressbleLevel(static_cast<int>(next));
    if (Pelican::UI::UiController* ui = gm->UiController()) ui->OpenChooseLevel(false);
    Show(false, true);
    ScreenAds::Interstitial("it_next_{0}");
    // Set after the interstitial request, and NONE when the number matches no level name.
    gm->CurrentMinigamePlaying = LevelNameFromIndex(static_cast<int>(next)).value_or(LEVEL_NAME::NONE);
    gm->SetCurrentSubModePlaying(gm->MinigameName(static_cast<int>(next)));
    EndScreenKit::Click();
}

void UIInGameNormal::OnClickBtnHome() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->isPlaying = 0;
    EndScreenKit::StopFx2AndClick();
    ScreenAds::Interstitial("it_home_{0}");
    if (gm) gm->LoadHome();
}

void UIInGameNormal::OnClickBtnHeart() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // Flips the flag on screen first and then stores it under levelNow. Without a manager or store
    // the change isn't saved, and the next InitHeart shows a clear heart.
    isHeartLevel = !isHeartLevel;
    if (gm && store) store->SetHeartLevel(gm->levelNow, isHeartLevel);
    SetHeartSprite(isHeartLevel);
    if (txtMoveTopList) {
        txtMoveTopList->gameObject()->SetActive(isHeartLevel);
        // Put back to the same spot on every set heart, so the label doesn't appear wherever it
        // was last left.
        if (isHeartLevel)
            if (auto* rect = txtMoveTopList->gameObject()->GetComponent<engine::RectTransform>())
                rect->setAnchoredPosition({0.0f, 500.0f});
    }
    // Reflects the last tap's result, not that a tap took place: setting and then clearing the
    // heart leaves it false.
    isClickBtnHeart = isHeartLevel;
    EndScreenKit::Click();
}

void UIInGameNormal::CheckHeartNew() {
    isClickBtnHeart = false;
    // Can only clear the flag. A level that opened with a heart loses it once the heart is off,
    // and setting the heart again doesn't bring it back before InitHeart runs.
    if (isFirstLove && !isHeartLevel) isFirstLove = false;
}

void UIInGameNormal::ActiveLeftSide(bool isActive) {
    if (objLeftSide) objLeftSide->SetActive(isActive);
}

void UIInGameNormal::ActiveRightSide(bool isActive) {
    if (objRightSide) objRightSide->SetActive(isActive);
}
