/*
 * Runs the paged level select, the popup that opens a locked level for a rewarded video, and the
 * settings screen. AutoConfigure fits pages, indicators and cells to the level data; on opening,
 * Show calls Refresh, which hands the levels to the cells in order and passes over advertisement
 * cells. Update turns the scroll position into currentIndex and eases towards that page, and
 * LateUpdate then sets indicators and buttons from it. Tapping an open cell starts its level,
 * while a locked one hands its LevelInfo to the popup, which saves the unlock before starting the
 * level.
 */
#include "minigames/satisfying/task_collection/UiSelectLevel.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/MoravendTimer.h"
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"
#include "minigames/satisfying/task_collection/QuilloDataManager.h"
#include "minigames/satisfying/task_collection/StartLevelRequest.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "services/ads/PelicanAdManager.h"

namespace Quillo::Moravind {

namespace {

// The unlock half of this test reads what UiUnlockLevel::OnRewardVideo saves, so a level earned by
// video passes here although its own data still says isLock.
bool PlayableLevel(const LevelInfo& level) {
    return !level.isLock || QuilloDataManager::IsLevelUnlocked(level.levelId);
}

}  // namespace

// Both counts restart at zero, so running this again gives the same result. Only numberOfLevelItem
// takes part in the page arithmetic of AutoConfigure and VisiblePages; advertisement cells add no
// room for levels.
void Page::AutoCount() {
    numberOfLevelItem = 0;
    numberOfAdItem = 0;
    for (auto* item : gameObject()->GetComponentsInChildren<ItemSelectLevel>(true))
        ++(item->IsNativeAd() ? numberOfAdItem : numberOfLevelItem);
}

namespace {

template <typename T>
std::vector<engine::Ref<T>> Collect(engine::SceneObject* root) {
    std::vector<engine::Ref<T>> out;
    for (T* found : root->GetComponentsInChildren<T>(true)) out.emplace_back(found);
    return out;
}

}  // namespace

void UiSelectLevel::AutoFindItem() {
    arrItems = Collect<ItemSelectLevel>(gameObject());
}

void UiSelectLevel::AutoFindPagesAndCount() {
    arrPages = Collect<Page>(gameObject());
    for (auto& page : arrPages) page->AutoCount();
}

void UiSelectLevel::AutoFindIndicators() {
    arrPageIndicators = Collect<PageIndicator>(gameObject());
}

// Works on local lists and replaces the member lists at the very end. Cells, pages and indicators
// are paired purely by the order in which the child search returns them.
void UiSelectLevel::AutoConfigure() {
    auto items = Collect<ItemSelectLevel>(gameObject());
    auto pages = Collect<Page>(gameObject());
    auto indicators = Collect<PageIndicator>(gameObject());
    const int levels = dataLevel ? static_cast<int>(dataLevel->arrAllLevels.size()) : 0;
    int capacity = 0;
    for (auto& page : pages) {
        page->AutoCount();
        capacity += page->numberOfLevelItem;
    }
    // The capacity test comes before the first SetActive, so a screen with too few level cells
    // keeps its active flags and its three lists.
    if (capacity < levels) {
        engine::Log::Error("Not enough item to display all levels");
        return;
    }
    std::vector<engine::Ref<Page>> keptPages;
    std::vector<engine::Ref<PageIndicator>> keptIndicators;
    int before = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        // A page is kept when the pages before it cannot hold all levels. With 10 levels and pages
        // of 8, before runs 0, 8, 16: the first two pages stay and the third is switched off.
        bool keep = before < levels;
        pages[i]->gameObject()->SetActive(keep);
        if (i < indicators.size()) indicators[i]->gameObject()->SetActive(keep);
        if (keep) {
            keptPages.push_back(pages[i]);
            if (i < indicators.size()) keptIndicators.push_back(indicators[i]);
        }
        before += pages[i]->numberOfLevelItem;
    }
    // Indicators without a page at their index would otherwise stay visible, as the loop above
    // reaches only as far as the pages.
    for (size_t i = pages.size(); i < indicators.size(); ++i) indicators[i]->gameObject()->SetActive(false);
    std::vector<engine::Ref<ItemSelectLevel>> keptItems;
    int levelCells = 0;
    for (auto& item : items) {
        // Advertisement cells follow the level cells around them: one that comes before the last
        // level is kept, one after it is dropped, because levelCells has by then reached levels.
        bool keep = levelCells < levels;
        item->gameObject()->SetActive(keep);
        if (keep) keptItems.push_back(item);
        if (!item->IsNativeAd()) ++levelCells;
    }
    arrPages = std::move(keptPages);
    arrPageIndicators = std::move(keptIndicators);
    arrItems = std::move(keptItems);
}

// Sprite 0 is for the current page and sprite 1 for the others; with fewer than two names the
// image is left as it is.
void PageIndicator::Toggle(bool isActive) {
    if (imgPi && arrSprite.size() >= 2)
        imgPi->setSprite(engine::SpriteLibrary::Load(arrSprite[isActive ? 0 : 1]));
}

// ---- ItemSelectLevel ----

void ItemSelectLevel::Start() {
    // The listener keeps a Ref and tests it on each click, so a click that finds the cell gone
    // does nothing. The other screens here wire their buttons the same way.
    engine::Ref<ItemSelectLevel> self = this;
    if (btnSelect)
        btnSelect->onClick.AddListener([self] {
            if (self) self->OnClickBtnSelectLevel();
        });
}

void ItemSelectLevel::DisplayNativeAd() {
    if (starHolder) starHolder->SetActive(false);
    if (lockHolder) lockHolder->SetActive(false);
    if (adNativeHolder) adNativeHolder->SetActive(true);
}

// Keeps its own copy of the level, which the click handler later starts or offers for unlocking.
// Holders are set both ways, shown or hidden, so a cell can be filled again after its level has
// been unlocked.
void ItemSelectLevel::DisplayLevelInfo(const LevelInfo& level) {
    levelInfo = level;
    if (adNativeHolder) adNativeHolder->SetActive(false);
    if (imgIcon && !level.icon.empty()) imgIcon->setSprite(engine::SpriteLibrary::Load(level.icon));
    if (txtName) txtName->setText(level.levelName);
    // The same rule as the list and the continue path: a level without a lock is open.
    isUnlocked = PlayableLevel(level);
    if (lockHolder) lockHolder->SetActive(!isUnlocked);
    if (starHolder) starHolder->SetActive(isUnlocked);
    if (isUnlocked) InitStar(StarDataManager::GetLevelStar(level.levelId));
}

void ItemSelectLevel::InitStar(int v) {
    if (starSprites.size() < 2) return;
    for (size_t i = 0; i < arrStars.size(); ++i)
        if (arrStars[i])
            arrStars[i]->setSprite(
                engine::SpriteLibrary::Load(starSprites[static_cast<int>(i) <= v ? 0 : 1]));
}

void ItemSelectLevel::OnClickBtnSelectLevel() {
    Pelican::SoundManager::PlayClick();
    if (!isUnlocked) {
        // A locked cell offers its level in the unlock popup.
        UiBrain* brain = UiBrain::Instance();
        if (brain && brain->uiUnlockLevel) brain->uiUnlockLevel->Display(levelInfo);
        return;
    }
    // The select closes only if Direct reports success; otherwise it stays open and the player can
    // choose again.
    if (StartLevelRequest::Direct(levelInfo))
        if (UiBrain* brain = UiBrain::Instance())
            if (brain->uiSelectLevel) brain->uiSelectLevel->Show(false, false);
}

// ---- UiSelectLevel ----

void UiSelectLevel::Start() {
    engine::Ref<UiSelectLevel> self = this;
    if (btnNext)
        btnNext->onClick.AddListener([self] {
            if (self) self->OnClickBtnNext();
        });
    if (btnPrev)
        btnPrev->onClick.AddListener([self] {
            if (self) self->OnClickBtnPrev();
        });
}

// Refresh has to run before the animations: it sets which indicators are active, and the loop
// below skips the inactive ones. When hiding, isHideMain is passed on as false whatever the caller
// gave.
void UiSelectLevel::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isShown ? isHideMain : false);
    if (!isShown) return;
    Refresh();
    for (size_t i = 0; i < arrPageIndicators.size(); ++i) {
        PageIndicator* pi = arrPageIndicators[i].get();
        if (!pi || !pi->gameObject()->activeSelf()) continue;
        // Scale starts at zero so that nothing shows during the delay. The indicators pop in one
        // after another: index 0 after 0.25 s, index 3 after 0.55 s.
        pi->transform()->setLocalScale(engine::Vector3::zero());
        engine::Tweens::DOScale(pi->transform(), 1.0f, 0.25f)
            .SetDelay(0.25f + 0.1f * static_cast<float>(i))
            .SetEase(engine::Ease::OutBack);
    }
    for (auto* b : {btnNext.get(), btnPrev.get()})
        if (b) {
            b->transform()->setLocalScale(engine::Vector3::zero());
            engine::Tweens::DOScale(b->transform(), 1.0f, 0.25f)
                .SetDelay(0.5f)
                .SetEase(engine::Ease::OutBack);
        }
}

// Adds up level cells page by page until they cover the level count. For 20 levels on pages of 8
// the total goes 8, 16, 24, giving 3 pages. Without level data the result is 0, and an empty page
// reference ends the count.
int UiSelectLevel::VisiblePages() const {
    int levels = dataLevel ? static_cast<int>(dataLevel->arrAllLevels.size()) : 0;
    int total = 0, pages = 0;
    for (auto& page : arrPages) {
        if (!page || total >= levels) break;
        total += page->numberOfLevelItem;
        ++pages;
    }
    return pages;
}

// Page and indicator of the same index are switched together, so the row of indicators matches the
// pages that can be reached.
void UiSelectLevel::InitPage() {
    int shown = VisiblePages();
    for (size_t i = 0; i < arrPages.size(); ++i) {
        bool on = static_cast<int>(i) < shown;
        if (arrPages[i]) arrPages[i]->gameObject()->SetActive(on);
        if (i < arrPageIndicators.size() && arrPageIndicators[i])
            arrPageIndicators[i]->gameObject()->SetActive(on);
    }
}

// Walks the cells with a separate levelIndex that advances only on level cells. If cell 2 is an
// advertisement, cells 0, 1 and 3 get levels 0, 1 and 2. Once the levels are used up, the
// remaining cells are hidden, advertisements included.
void UiSelectLevel::Refresh() {
    InitPage();
    int levels = dataLevel ? static_cast<int>(dataLevel->arrAllLevels.size()) : 0;
    int levelIndex = 0;
    for (size_t i = 0; i < arrItems.size(); ++i) {
        ItemSelectLevel* item = arrItems[i].get();
        if (!item) continue;
        if (levelIndex >= levels) {
            item->gameObject()->SetActive(false);
            continue;
        }
        item->gameObject()->SetActive(true);
        if (item->IsNativeAd())
            item->DisplayNativeAd();
        else
            item->DisplayLevelInfo(dataLevel->arrAllLevels[static_cast<size_t>(levelIndex++)]);
        item->transform()->setLocalScale(engine::Vector3::zero());
        // The delay restarts every eight cells: cell 7 waits 0.7 s and cell 8 none, so cells far
        // down the list do not wait ever longer.
        engine::Tweens::DOScale(item->transform(), 1.0f, 0.35f)
            .SetDelay(static_cast<float>(i % 8) * 0.1f)
            .SetEase(engine::Ease::OutBack);
    }
}

// Rebuilds the snap positions each frame, spread evenly from 0 to 1: three pages give 0, 0.5 and
// 1. With one page or none it leaves before the division by n - 1.
void UiSelectLevel::Update() {
    int n = VisiblePages();
    pos.assign(static_cast<size_t>(std::max(n, 1)), 0.0f);
    if (n <= 1 || !scrollBar) return;
    for (int i = 0; i < n; ++i)
        pos[static_cast<size_t>(i)] = static_cast<float>(i) / static_cast<float>(n - 1);
    engine::Input* input = engine::Input::Current();
    float value = scrollBar->horizontalNormalizedPosition();
    // While the button is held the player owns the scroll and only its position is recorded. On
    // release, the last recorded value picks the page.
    if (input && input->GetMouseButton(0)) {
        scrollPos = value;
        return;
    }
    // Half the distance between two pages. With three pages it is 0.25, so letting go at 0.6 lies
    // 0.1 from page 1 and snaps there. The extra test for the last page also catches positions
    // beyond the end.
    float half = 1.0f / (2.0f * static_cast<float>(n - 1));
    for (int i = 0; i < n; ++i) {
        if (std::fabs(scrollPos - pos[static_cast<size_t>(i)]) < half ||
            (i == n - 1 && scrollPos >= pos[static_cast<size_t>(i)])) {
            currentIndex = i;
            // Moves a share of the remaining distance per frame, about 0.08 at 60 frames a second.
            // The clamp keeps a long frame from overshooting the page.
            float k = std::clamp(5.0f * engine().time().deltaTime, 0.0f, 1.0f);
            scrollBar->setHorizontalNormalizedPosition(value + (pos[static_cast<size_t>(i)] - value) * k);
            break;
        }
    }
}

// Runs after Update, so indicators and buttons show the page chosen in the same frame.
void UiSelectLevel::LateUpdate() {
    UpdateIndicator();
    UpdateButton();
}

void UiSelectLevel::UpdateIndicator() {
    for (size_t i = 0; i < arrPageIndicators.size(); ++i)
        if (arrPageIndicators[i]) arrPageIndicators[i]->Toggle(static_cast<int>(i) == currentIndex);
}

void UiSelectLevel::UpdateButton() {
    int last = VisiblePages() - 1;
    if (btnPrev) btnPrev->setInteractable(currentIndex > 0);
    if (btnNext) btnNext->setInteractable(currentIndex == 0 || currentIndex < last);
}

// Changes scrollPos as well as currentIndex, because Update derives the index from scrollPos and
// would otherwise turn the page straight back. The scroll itself is then eased there by Update.
void UiSelectLevel::OnClickBtnNext() {
    if (currentIndex >= VisiblePages() - 1) return;
    ++currentIndex;
    if (currentIndex < static_cast<int>(pos.size())) scrollPos = pos[static_cast<size_t>(currentIndex)];
    Pelican::SoundManager::PlayClick();
}

void UiSelectLevel::OnClickBtnPrev() {
    if (currentIndex <= 0) return;
    --currentIndex;
    if (currentIndex < static_cast<int>(pos.size())) scrollPos = pos[static_cast<size_t>(currentIndex)];
    Pelican::SoundManager::PlayClick();
}

// ---- UiUnlockLevel ----

void UiUnlockLevel::Start() {
    engine::Ref<UiUnlockLevel> self = this;
    if (btnWatch)
        btnWatch->onClick.AddListener([self] {
            if (self) self->OnClickBtnWatch();
        });
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->Show(false, true);
        });
}

// The level is stored before the popup opens, since both the video placement and the reward read
// it from levelInfo.
void UiUnlockLevel::Display(const LevelInfo& level) {
    levelInfo = level;
    Show(true, true);
}

void UiUnlockLevel::OnClickBtnWatch() {
    engine::Ref<UiUnlockLevel> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardVideo();
        },
        std::string("vr_unlock_level_").append(levelInfo.levelId), true);
}

// The unlock is saved first, so it remains even if the level does not start. In that case the
// select also stays open behind the closed popup.
void UiUnlockLevel::OnRewardVideo() {
    QuilloDataManager::SetLevelUnlocked(levelInfo.levelId);
    Show(false, false);
    UiBrain* brain = UiBrain::Instance();
    if (StartLevelRequest::Direct(levelInfo) && brain && brain->uiSelectLevel)
        brain->uiSelectLevel->Show(false, false);
}

// ---- UiSetting ----

void UiSetting::Start() {
    engine::Ref<UiSetting> self = this;
    // Builds the handler for one volume button. The current volume is read at click time rather
    // than when wiring, so repeated clicks add up.
    auto step = [self](engine::Ref<engine::Button>& b, bool music, float delta) {
        if (!b) return;
        b->onClick.AddListener([self, music, delta] {
            if (!self) return;
            float now = music ? QuilloDataManager::GetMusicSetting() : QuilloDataManager::GetSoundSetting();
            // Rounding to tenths stops float error from building up and pulls odd values onto the
            // grid: 0.34 plus 0.1 gives 0.44, stored as 0.4. The clamp holds the result between 0
            // and 1.
            float next = std::clamp(std::round((now + delta) * 10.0f) / 10.0f, 0.0f, 1.0f);
            if (music)
                self->OnMusicSliderChanged(next);
            else
                self->OnSfxSliderChanged(next);
        });
    };
    step(btnSfxDown, false, -0.1f);
    step(btnSfxUp, false, 0.1f);
    step(btnMusicDown, true, -0.1f);
    step(btnMusicUp, true, 0.1f);
    if (btnVibration)
        btnVibration->onClick.AddListener([self] {
            if (self) self->OnClickBtnVibration();
        });
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->Show(false, true);
        });
    if (btnHome)
        btnHome->onClick.AddListener([self] {
            if (self) self->OnClickBtnHome();
        });
}

void UiSetting::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isShown ? isHideMain : false);
    if (isShown) Refresh();
}

// Reads the stored settings again on each opening, so the bars and the icon show changes made
// elsewhere.
void UiSetting::Refresh() {
    if (sfxSlider) sfxSlider->setFillAmount(QuilloDataManager::GetSoundSetting());
    if (musicSlider) musicSlider->setFillAmount(QuilloDataManager::GetMusicSetting());
    if (vibrationIcon && arrVibrateIcon.size() >= 2)
        vibrationIcon->setSprite(
            engine::SpriteLibrary::Load(arrVibrateIcon[QuilloDataManager::GetVibrateSetting() ? 0 : 1]));
}

void UiSetting::OnClickBtnVibration() {
    QuilloDataManager::SetVibrateSetting(!QuilloDataManager::GetVibrateSetting());
    Refresh();
}

void UiSetting::OnSfxSliderChanged(float value) {
    QuilloDataManager::SetSoundSetting(value);
    if (sfxSlider) sfxSlider->setFillAmount(value);
}

void UiSetting::OnMusicSliderChanged(float value) {
    QuilloDataManager::SetMusicSetting(value);
    if (musicSlider) musicSlider->setFillAmount(value);
}

// The level's timer is told to stop before the loader is asked to return to the menu. Either step
// is skipped if its manager is missing.
void UiSetting::OnClickBtnHome() {
    Show(false, true);
    MoravindGameplayManager* gameplay = MoravindGameplayManager::Instance();
    if (gameplay && gameplay->Timer()) gameplay->Timer()->StopCounting();
    if (LoadManager* loader = LoadManager::Instance()) loader->ReturnToMenu();
}

}  // namespace Quillo::Moravind
