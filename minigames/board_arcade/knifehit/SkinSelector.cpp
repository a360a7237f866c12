#include "minigames/board_arcade/knifehit/SkinSelector.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/GameService.h"
#include "services/analytics/runtime/helpers/SelectContentHelper.h"

namespace KnifeHit::SamoLD {

namespace {

const engine::Color kLockedTint{0.16078432f, 0.16078432f, 0.16078432f, 1.0f};

}  // namespace

void SkinSelector::Awake() {
    currentSkinIndex = engine().prefs().GetInt(skinKey, 0);
}

void SkinSelector::Start() {
    engine::Ref<SkinSelector> self(this);
    if (nextButton)
        nextButton->onClick.AddListener([self] {
            if (SkinSelector* s = self.get()) s->NextButton();
        });
    if (previousButton)
        previousButton->onClick.AddListener([self] {
            if (SkinSelector* s = self.get()) s->PreviousButton();
        });
    if (adsButton)
        adsButton->onClick.AddListener([self] {
            if (SkinSelector* s = self.get()) s->SetSkinByAds();
        });
    skinLength = skinData ? skinData->GetListLength() : 0;
    // A saved index past the list reads as the first skin.
    if (currentSkinIndex < 0 || currentSkinIndex >= skinLength) currentSkinIndex = 0;
    SetUp();
}

void SkinSelector::SetUp() {
    if (!skinData || skinLength <= 0) return;
    currentSkinIndex = std::clamp(currentSkinIndex, 0, skinLength - 1);
    if (previousButton) previousButton->setInteractable(currentSkinIndex > 0);
    if (nextButton) nextButton->setInteractable(currentSkinIndex < skinLength - 1);
    if (adsButton) adsButton->gameObject()->SetActive(false);
    if (appleUnlockCondition) appleUnlockCondition->gameObject()->SetActive(false);
    const BoardSkin& skin = skinData->GetBoardSkin(currentSkinIndex);
    if (skinIcon) {
        skinIcon->color = engine::Color::white();
        skinIcon->setSprite(engine::SpriteLibrary::Of(engine()).Get(skin.boardSkinIcon));
    }
    if (appleUnlockCondition)
        appleUnlockCondition->setText("UNLOCK AT " + std::to_string(skin.appleToUnlock));
    GameManager* gm = GameManager::instance.get();
    int apples = gm ? gm->appleCount : 0;
    if (skin.appleToUnlock == -1 || apples < skin.appleToUnlock) {
        if (skinIcon) skinIcon->color = kLockedTint;
        if (skin.appleToUnlock == -1) {
            if (adsButton) adsButton->gameObject()->SetActive(true);
        } else if (appleUnlockCondition) {
            appleUnlockCondition->gameObject()->SetActive(true);
        }
        return;
    }
    engine().prefs().SetInt(skinKey, currentSkinIndex);
    if (gm) (skinType == SkinType::Knife ? gm->indexSkinKnife : gm->indexSkinBoard) = currentSkinIndex;
}

void SkinSelector::NextButton() {
    ++currentSkinIndex;
    GameManager::ButtonClick();
    SetUp();
}

void SkinSelector::PreviousButton() {
    --currentSkinIndex;
    GameManager::ButtonClick();
    SetUp();
}

void SkinSelector::SetSkinByAds() {
    engine::Ref<SkinSelector> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (SkinSelector* s = self.get()) s->OnTryReward();
        },
        kTryPlacement, true);
}

void SkinSelector::OnTryReward() {
    if (GameManager* gm = GameManager::instance.get())
        (skinType == SkinType::Knife ? gm->indexSkinKnife : gm->indexSkinBoard) = currentSkinIndex;
    if (skinIcon) skinIcon->color = engine::Color::white();
    if (adsButton) adsButton->gameObject()->SetActive(false);
    if (GameService* gs = GameService::Instance())
        if (auto* hub = gs->AnalyticService())
            Corvid::Analytics::Runtime::Helpers::SelectContentHelper::LogSelectContent(
                *hub, "level_knife_hit_" + std::to_string(currentSkinIndex), "skin_select", "");
}

}  // namespace KnifeHit::SamoLD
