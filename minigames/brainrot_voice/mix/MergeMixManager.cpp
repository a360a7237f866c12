/*
 * Runs a mix round from the first pick to the result and saves what the player unlocks. Start
 * turns the recipes into buttons; a click passes the lock, price and video checks in
 * OnButtonClicked and then reaches OnIconClicked, which records the pick. OnIconNext builds the
 * second list, Merge starts the animation, and OnResultShown stores a new result. currentMergeStep
 * steers all of this, since it decides which list a button joins and which pick a click sets.
 */
#include "minigames/brainrot_voice/mix/MergeMixManager.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "hub/currency/CurrencyManager.h"
#include "minigames/brainrot_voice/mix/ButtonMixBrainrot.h"
#include "minigames/brainrot_voice/mix/UIBrainrotMix.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::BrainrotMix {

// Set in Awake and cleared in OnDestroy, there only if it still points to the object being
// destroyed, so a newer manager isn't wiped out.
engine::Ref<MergeMixManager> MergeMixManager::Ins;

namespace {

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

Pelican::SDKManager* Sdk() {
    return Pelican::SDKManager::Instance();
}

// Ids are positions in the picture lists; a negative or too large id gives null instead of reading
// outside the list.
const IconData* At(const std::vector<IconData>& list, int id) {
    return id >= 0 && id < static_cast<int>(list.size()) ? &list[static_cast<size_t>(id)] : nullptr;
}

}  // namespace

std::string MergeMixManager::TypeMergeNow() const {
    return IsNormal() ? "normal_merge" : "brainrot_fusion";
}

// Levels are stored from 0 and reported from 1, so levelNow 0 is sent as 1. The saturating add
// keeps the largest int from overflowing.
int MergeMixManager::EventLevel() const {
    return engine::AddSaturated(levelControl ? levelControl->levelNow : 0, 1);
}

std::string MergeMixManager::Label() const {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->RunningMinigameLabel() : std::string();
}

const IconData* MergeMixManager::Result() const {
    return IsNormal() ? At(brainrotMixData.iconBrainrot, resultId)
                      : At(brainrotMixData.iconFusionBrainrot, resultId);
}

// Knows only ids that are the base of a recipe, as Start fills these maps from the recipe rows.
// Other ids give null.
const IconData* MergeMixManager::ItemIcon(int id) const {
    const auto& dict = IsNormal() ? iconDict : iconDict2;
    auto it = dict.find(id);
    return it == dict.end() ? nullptr : &it->second;
}

void MergeMixManager::Awake() {
    Ins = this;
    if (!playerData) playerData = std::make_unique<PlayerData>(engine().prefs());
    isCreateTut = !playerData->IsMergeMixTutorialDone();
    // The scene has its own camera, so the shared one is switched off here and back on in
    // OnDestroy.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
}

// Fusion items take their pictures from iconBrainrot, the list that also holds the normal merge's
// results. A row whose picture doesn't exist is logged and skipped, and the others still get
// buttons.
void MergeMixManager::Start() {
    for (const MergeDataEntry& recipe : brainrotMixData.mergeDataList) {
        const IconData* icon = At(brainrotMixData.iconList, recipe.baseId);
        if (!icon) {
            engine::Log::Error("Brainrot mix: no base item " + std::to_string(recipe.baseId) + ".");
            continue;
        }
        iconDict[recipe.baseId] = *icon;
        CreateButton(recipe.baseId, *icon, true, recipe.isVideo, recipe.coinUnlockBase);
    }
    for (const MergeDataEntry& recipe : brainrotMixData.mergeData2List) {
        const IconData* icon = At(brainrotMixData.iconBrainrot, recipe.baseId);
        if (!icon) {
            engine::Log::Error("Brainrot mix: no brainrot " + std::to_string(recipe.baseId) + ".");
            continue;
        }
        iconDict2[recipe.baseId] = *icon;
        CreateButton(recipe.baseId, *icon, false, recipe.isVideo, 0);
    }
    // Runs after the fusion buttons exist, because it locks each one whose brainrot hasn't been
    // made yet.
    CheckButtonFusion();
    if (levelControl) levelControl->Init();
    if (Pelican::SDKManager* sdk = Sdk()) sdk->LogStartWithTheme(EventLevel(), Label(), TypeMergeNow());
}

void MergeMixManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    if (Ins.get() == this) Ins.reset();
    // Leaving counts as a quit only before the merge has started; from MERGE_RESULT on, nothing is
    // logged here.
    if (currentMergeStep != MergeStep::MERGE_RESULT)
        if (Pelican::SDKManager* sdk = Sdk()) sdk->LogQuitAWithTheme(EventLevel(), Label(), TypeMergeNow());
}

// In the second step the caller has already worked out the video flag, so it is used as given and
// the price stays 0. In the first step the saved unlocks are applied here.
ButtonMixBrainrot* MergeMixManager::CreateButton(int id, const IconData& icon, bool isMergeNormal,
                                                 bool isVideo, int coinUnlockBase) {
    if (!buttonTemplate || !uiBrainrotMix) return nullptr;
    UIBrainrotMix* ui = uiBrainrotMix.get();
    bool second = currentMergeStep == MergeStep::MERGE_2;
    engine::SceneObject* list =
        second ? ui->mergeButtonParent3.get()
               : (isMergeNormal ? ui->mergeButtonParent.get() : ui->mergeButtonParent2.get());
    ButtonMixBrainrot* button = buttonTemplate(list);
    if (!button) return nullptr;
    std::string name = "Item_";
    button->gameObject()->setName(name.append(std::to_string(id)));
    bool video = isVideo;
    int price = 0;
    if (!second) {
        if (isMergeNormal) {
            video = isVideo && !playerData->IsNormalNoVideo(id);
            // A price of 5 stays 5 until the item is paid for, then becomes 0; an item priced 0 is
            // free from the start.
            price = coinUnlockBase > 0 && playerData->IsNormalUnlockByCoin(id) ? 0 : coinUnlockBase;
            if (id == kTutorialId && isCreateTut) button->CreateTut();
        } else {
            video = isVideo && !playerData->IsFusion1NoVideo(id);
        }
    }
    button->Initialize(icon.sprite, id, 0, isMergeNormal, video, price);
    if (!brainrotMixData.bgButton.empty()) button->SetBackground(brainrotMixData.bgButton[0]);
    if (second)
        currentButtons3.emplace_back(button);
    else if (isMergeNormal)
        currentButtons.emplace_back(button);
    else
        currentButtons2.emplace_back(button);
    ui->LayOutList(list);
    return button;
}

void MergeMixManager::CheckButtonFusion() {
    for (auto& r : currentButtons2)
        if (ButtonMixBrainrot* b = r.get()) b->CheckLockFusion(!playerData->IsUnlockBrainrot(b->mergeId));
}

// Checks run in the order lock, price, video. A paid item that also has a video mark goes straight
// on to the video after the purchase.
void MergeMixManager::OnButtonClicked(ButtonMixBrainrot* button) {
    if (!button || !uiBrainrotMix) return;
    UIBrainrotMix* ui = uiBrainrotMix.get();
    if (button->isLock) {
        ui->ShowUnlockToUse(true);
        return;
    }
    if (button->coinLock > 0) {
        Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
        // Without a store the balance is 0, which is below any price above 0, so the code past the
        // balance check can use store without testing it.
        int balance = store ? store->GetStar() : 0;
        if (balance < button->coinLock) {
            Pelican::GameManager* gm = Pelican::GameManager::Instance();
            if (gm && gm->UiController() && gm->UiController()->PopupShopStamp)
                gm->UiController()->PopupShopStamp->Show(true, true);
            return;
        }
        int price = button->coinLock;
        Pelican::SaveStep::Run("Brainrot mix", [&] {
            playerData->SetNormalUnlockByCoin(button->mergeId);
            store->AddStar(-price, false);
            store->SetTotalStampSpend(price);
            Analytics::LogEventSpendStamp(price, "LVL_BRAINROT_MIX_normal", store->GetTotalStampSpend());
        });
        button->SetPrice(0);
    }
    ui->ShowUnlockToUse(false);
    Pelican::SoundManager::PlayClick();
    if (!button->isVideo) {
        Select(button);
        return;
    }
    // The video ends later, when the button or this manager may be gone, so the callback holds
    // Refs and gives up if either is empty.
    engine::Ref<ButtonMixBrainrot> ref(button);
    engine::Ref<MergeMixManager> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [ref, self] {
            ButtonMixBrainrot* b = ref.get();
            MergeMixManager* m = self.get();
            if (!b || !m) return;
            b->SetVideo(false);
            // Second-step unlocks are saved per pair of first and second item. A second item freed
            // with one first item can still cost a video with another.
            bool second = m->currentMergeStep == MergeStep::MERGE_2;
            if (b->isMergeNormal) {
                if (second)
                    m->playerData->SetSecondNoVideo(m->mergeId1, b->mergeId);
                else
                    m->playerData->SetNormalNoVideo(b->mergeId);
            } else {
                if (second)
                    m->playerData->SetFusion2NoVideo(m->mergeId1, b->mergeId);
                else
                    m->playerData->SetFusion1NoVideo(b->mergeId);
            }
            m->Select(b);
        },
        "video_mix_brainrot", true);
}

void MergeMixManager::Select(ButtonMixBrainrot* button) {
    OnIconClicked(button->mergeId, button->resultId, button->isMergeNormal);
}

// Marks the button with this id as selected and resets the rest. The TurnOffBG methods pass -1,
// which matches no item, to reset a whole list.
void MergeMixManager::Highlight(std::vector<engine::Ref<ButtonMixBrainrot>>& list, int id) {
    if (brainrotMixData.bgButton.size() < 2) return;
    for (auto& r : list)
        if (ButtonMixBrainrot* b = r.get())
            b->SetBackground(brainrotMixData.bgButton[b->mergeId == id ? 1 : 0]);
}

// A first pick carries result 0; the real result arrives with the second pick, whose button got it
// in OnIconNext. Picking again in the same step simply replaces the earlier choice.
void MergeMixManager::OnIconClicked(int id, int result, bool isMergeNormal) {
    UIBrainrotMix* ui = uiBrainrotMix.get();
    if (!ui) return;
    resultId = result;
    if (currentMergeStep == MergeStep::MERGE_1) {
        mergeId1 = id;
        if (const IconData* icon = ItemIcon(id)) ui->SetImageMerge1(icon->sprite);
        Highlight(isMergeNormal ? currentButtons : currentButtons2, id);
    } else if (currentMergeStep == MergeStep::MERGE_2) {
        mergeId2 = id;
        if (const IconData* icon = ItemIcon(id)) ui->SetImageMerge2(icon->sprite);
        Highlight(currentButtons3, id);
    } else {
        return;
    }
    if (IsNormal() && isCreateTut) {
        TurnOffTutBtn();
        ui->CreateObjTut(currentMergeStep == MergeStep::MERGE_1);
    }
}

void MergeMixManager::OnIconNext() {
    UIBrainrotMix* ui = uiBrainrotMix.get();
    if (!ui) return;
    // The step must change before the loop below, because CreateButton uses it to choose the list
    // for second items.
    currentMergeStep = MergeStep::MERGE_2;
    // Coming here again after a different first pick would otherwise leave the old second items in
    // the list.
    for (auto& r : currentButtons3)
        if (ButtonMixBrainrot* b = r.get()) engine().Destroy(b->gameObject());
    currentButtons3.clear();
    ui->ShowList(3);
    const auto& recipes = IsNormal() ? brainrotMixData.mergeDataList : brainrotMixData.mergeData2List;
    const MergeDataEntry* recipe = nullptr;
    for (const MergeDataEntry& r : recipes)
        if (r.baseId == mergeId1) {
            recipe = &r;
            break;
        }
    if (!recipe) return;
    const auto& dict = IsNormal() ? iconDict : iconDict2;
    for (size_t i = 0; i < recipe->mergeableIds.size(); ++i) {
        int id = recipe->mergeableIds[i];
        auto it = dict.find(id);
        if (it == dict.end()) continue;
        // The recipe's lists run in parallel by index. If isVideoMerge is shorter than
        // mergeableIds, the extra items need no video.
        bool video = i < recipe->isVideoMerge.size() && recipe->isVideoMerge[i];
        video = video && !(IsNormal() ? playerData->IsSecondNoVideo(recipe->baseId, id)
                                      : playerData->IsFusion2NoVideo(recipe->baseId, id));
        ButtonMixBrainrot* b = CreateButton(id, it->second, IsNormal(), video, 0);
        if (b && i < recipe->resultIds.size()) b->resultId = recipe->resultIds[i];
    }
}

void MergeMixManager::TurnOffTutBtn() {
    for (auto& r : currentButtons)
        if (ButtonMixBrainrot* b = r.get()) b->TurnOffTut();
}

void MergeMixManager::TurnOffBGBtnMerge1() {
    Highlight(currentButtons, -1);
}
void MergeMixManager::TurnOffBGBtnMerge2() {
    Highlight(currentButtons2, -1);
}
void MergeMixManager::TurnOffBGBtnMerge3() {
    Highlight(currentButtons3, -1);
}

// Works only in the second step. The step moves to MERGE_RESULT before the animation starts, so a
// second tap on Merge does nothing and the play is counted once.
void MergeMixManager::Merge() {
    UIBrainrotMix* ui = uiBrainrotMix.get();
    if (!ui || currentMergeStep != MergeStep::MERGE_2) return;
    if (isCreateTut) {
        isCreateTut = false;
        playerData->SetMergeMixTutorialDone();
    } else if (!IsNormal() && !playerData->IsFusionTutorialDone()) {
        playerData->SetFusionTutorialDone();
    }
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (store && gm && gm->CurrentMinigamePlaying != LEVEL_NAME::NONE)
        store->CountPlayedMinigame(std::string(ToString(gm->CurrentMinigamePlaying)));
    currentMergeStep = MergeStep::MERGE_RESULT;
    ui->PlayMerge();
}

void MergeMixManager::OnResultShown() {
    const IconData* result = Result();
    if (!result) return;
    // Must be read before the unlock is saved below, or no result would ever count as new.
    bool isNew =
        IsNormal() ? !playerData->IsUnlockBrainrot(resultId) : !playerData->IsUnlockBrainrotFusion(resultId);
    if (isNew) {
        if (IsNormal())
            playerData->SetUnlockBrainrot(resultId);
        else
            playerData->SetUnlockBrainrotFusion(resultId);
        if (uiBrainrotMix) uiBrainrotMix->ShowNew();
        int stars = static_cast<int>(result->levelMerge);
        // Five stars give 2, three or four give 1, and one or two give nothing. It is paid only
        // the first time a result is made.
        int reward = stars == 5 ? 2 : (stars == 3 || stars == 4) ? 1 : 0;
        if (reward > 0) {
            if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance())
                currency->AddStarToRighSideFullAnim(reward);
        }
    }
}

// The win is logged before the level advances, so the event carries the level just played.
void MergeMixManager::ReportWin() {
    if (Pelican::SDKManager* sdk = Sdk()) sdk->LogWinAWithTheme(EventLevel(), Label(), TypeMergeNow());
    if (levelControl) {
        levelControl->SetNextLevel();
        levelControl->Init();
    }
}

// An index outside the clip list is ignored.
void MergeMixManager::PlayFx(int index) {
    if (soundAll && index >= 0 && index < static_cast<int>(soundAll->audioClips.size()))
        soundAll->PlayFxSound(index);
}

}  // namespace TobiRK::Minigame::BrainrotMix
