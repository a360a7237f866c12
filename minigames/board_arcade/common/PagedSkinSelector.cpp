/*
 * Lets the player page through skins one at a time and applies the shown one if it is unlocked.
 * Awake loads the saved index, Start wires the buttons, and every page turn ends in SetUp, which
 * redraws the page and decides whether the skin is locked. A skin opens by progress or, for a
 * limited use, by a rewarded video. BuildSkinPager creates the widgets that the selector works on.
 */
#include "minigames/board_arcade/common/PagedSkinSelector.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/GameService.h"
#include "services/analytics/runtime/helpers/SelectContentHelper.h"

namespace BoardArcade {

namespace {

const engine::Color kLockedSkinTint{0.16078432f, 0.16078432f, 0.16078432f, 1.0f};

void PlayButtonSound() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

void PagedSkinSelector::Awake() {
    currentSkinIndex = engine().prefs().GetInt(skinKey, 0);
}

void PagedSkinSelector::Start() {
    engine::Ref<PagedSkinSelector> self(this);
    if (nextButton)
        nextButton->onClick.AddListener([self] {
            if (PagedSkinSelector* s = self.get()) s->NextButton();
        });
    if (previousButton)
        previousButton->onClick.AddListener([self] {
            if (PagedSkinSelector* s = self.get()) s->PreviousButton();
        });
    if (adsButton)
        adsButton->onClick.AddListener([self] {
            if (PagedSkinSelector* s = self.get()) s->WatchVideo();
        });
    // A saved index past the list reads as the first skin.
    if (currentSkinIndex < 0 || currentSkinIndex >= SkinCount()) currentSkinIndex = 0;
    // The reset above must come first: with 5 skins, SetUp would clamp a saved 7 to 4, the last
    // skin, instead of 0.
    SetUp();
}

void PagedSkinSelector::SetUp() {
    int count = SkinCount();
    // An empty list has to leave here, since std::clamp needs its lower bound not to exceed the
    // upper one.
    if (count <= 0) return;
    currentSkinIndex = std::clamp(currentSkinIndex, 0, count - 1);
    if (previousButton) previousButton->setInteractable(currentSkinIndex > 0);
    if (nextButton) nextButton->setInteractable(currentSkinIndex < count - 1);
    engine::Text* unlock = UnlockText();
    // Both lock hints are hidden first, and the lock check below turns on the one that applies, so
    // nothing remains from the previous page.
    if (unlock) unlock->gameObject()->SetActive(false);
    if (adsButton) adsButton->gameObject()->SetActive(false);
    int needed = NeededFor(currentSkinIndex);
    if (skinIcon) {
        skinIcon->color = engine::Color::white();
        skinIcon->setSprite(engine::SpriteLibrary::Of(engine()).Get(IconOf(currentSkinIndex)));
    }
    // A video skin gets the text "UNLOCK AT -1" here, but its label stays hidden.
    if (unlock) unlock->setText("UNLOCK AT " + std::to_string(needed));
    // A need of -1 marks a skin that only a video opens. Otherwise progress must reach the need:
    // with 10 needed, 9 is locked and 10 is open.
    if (needed == -1 || Progress() < needed) {
        if (skinIcon) skinIcon->color = kLockedSkinTint;
        if (needed == -1) {
            if (adsButton) adsButton->gameObject()->SetActive(true);
        } else if (unlock) {
            unlock->gameObject()->SetActive(true);
        }
        // Leaving before Apply and the save means that browsing locked skins doesn't change the
        // saved choice.
        return;
    }
    Apply();
    engine().prefs().SetInt(skinKey, currentSkinIndex);
}

void PagedSkinSelector::NextButton() {
    // No range check is needed here: the button is disabled on the last page, and SetUp clamps the
    // index anyway.
    ++currentSkinIndex;
    PlayButtonSound();
    SetUp();
}

void PagedSkinSelector::PreviousButton() {
    --currentSkinIndex;
    PlayButtonSound();
    SetUp();
}

void PagedSkinSelector::WatchVideo() {
    // The reward callback may come after the selector is gone, so it goes through a Ref.
    engine::Ref<PagedSkinSelector> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (PagedSkinSelector* s = self.get()) s->OnVideoReward();
        },
        VideoPlacement(), true);
}

void PagedSkinSelector::OnVideoReward() {
    // The skin is applied but not saved, so the video doesn't unlock it for good: the next SetUp
    // on this page shows it locked again.
    Apply();
    if (skinIcon) skinIcon->color = engine::Color::white();
    if (adsButton) adsButton->gameObject()->SetActive(false);
    // Logging is optional; without a game service or analytics the reward still counts.
    if (GameService* gs = GameService::Instance())
        if (auto* hub = gs->AnalyticService())
            Corvid::Analytics::Runtime::Helpers::SelectContentHelper::LogSelectContent(*hub, ChosenContent(),
                                                                                       "skin_select", "");
}

// Creates the pager's widgets and stores them in the selector, except for the unlock label, which
// the caller receives because the selector reads it through UnlockText.
engine::Text* BuildSkinPager(engine::SceneObject* root, PagedSkinSelector* selector,
                             const SkinPagerLayout& at) {
    using engine::UiFactory;
    using engine::UiPlacement;
    selector->skinIcon =
        UiFactory::AddImage(root, "SkinIcon", UiPlacement::Center({0, at.rowY}, at.iconSize), "");
    // The icon is only a picture and shouldn't catch clicks.
    selector->skinIcon->raycastTarget = false;
    selector->previousButton = UiFactory::AddButton(
        root, "BtnPrevious", UiPlacement::Center({-300, at.rowY}, {140, 140}), "<", {}, at.arrowColor);
    selector->nextButton = UiFactory::AddButton(
        root, "BtnNext", UiPlacement::Center({300, at.rowY}, {140, 140}), ">", {}, at.arrowColor);
    // The label and the video button share the row's centre, which works because SetUp shows at
    // most one of them.
    engine::Text* unlock = UiFactory::AddLabel(
        root, "UnlockCondition", UiPlacement::Center({0, at.rowY}, at.unlockSize), "", at.unlockFontSize);
    selector->adsButton =
        UiFactory::AddButton(root, "BtnVideo", UiPlacement::Center({0, at.rowY}, at.videoSize), "TRY", {},
                             engine::Color(0.3f, 0.75f, 0.35f, 1));
    return unlock;
}

}  // namespace BoardArcade
