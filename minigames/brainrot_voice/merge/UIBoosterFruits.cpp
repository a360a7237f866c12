/*
 * Runs the booster buttons and the restart button of the merge board. Each booster handler first
 * checks that the board can take the action, then passes its slot index and the action to Use,
 * which runs it at once as the daily free use or hands it to a rewarded video. Init renews the
 * free uses on a new day and loads isVideo, which decides both that branch and the marks on the
 * buttons. Brainrot and fruit boards keep separate flags and login days.
 */
#include "minigames/brainrot_voice/merge/UIBoosterFruits.h"

#include "core/SharedEnums.h"
#include "core/data/SaveStep.h"
#include "core/sound/SoundManager.h"
#include "core/utilities/Helper.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::MergeBrainrot {

namespace {

// The slot order is shared by these three tables, the objVideo and objFree arrays and the index
// each handler gives to Use: 0 small pieces, 1 single removal, 2 upgrade, 3 shake. Reordering one
// alone would charge the wrong booster.
const char* const kFreeKeys[UIBoosterFruits::kBoosters] = {"FreeFruitDele2", "FreeFruitDele1",
                                                           "FreeFruitUpSize", "FreeFruitVibra"};
const char* const kFruitVideos[UIBoosterFruits::kBoosters] = {"video_fruit_dele2", "video_fruit_dele1",
                                                              "video_fruit_up_size", "video_fruit_vibra"};
const char* const kBrainrotVideos[UIBoosterFruits::kBoosters] = {
    "video_fruit_dele2_brainrot", "video_fruit_dele1_Brainrot", "video_fruit_up_size_brainrot",
    "video_fruit_vibra_brainrot"};

FruitsManager* Game() {
    return FruitsManager::Ins.get();
}

}  // namespace

// The brainrot board appends a suffix, so slot 3 is stored as "FreeFruitVibra" or
// "FreeFruitVibra_Brainrot". The index isn't checked and must be below kBoosters.
std::string UIBoosterFruits::FreeKey(int index, bool brainrot) {
    std::string key = kFreeKeys[index];
    if (brainrot) key.append("_Brainrot");
    return key;
}

std::string UIBoosterFruits::VideoPlacement(int index, bool brainrot) {
    return brainrot ? kBrainrotVideos[index] : kFruitVideos[index];
}

std::string UIBoosterFruits::LoginKey(bool brainrot) {
    return brainrot ? "TimeLoginFruitMerge_Brainrot" : "TimeLoginFruitMerge";
}

bool UIBoosterFruits::Brainrot() const {
    FruitsManager* gm = Game();
    return gm && gm->IsBrainrot();
}

void UIBoosterFruits::Start() {
    int width = engine().screen().width;
    // Shrinks the bar in proportion on screens narrower than 1180: a width of 590 gives a scale of
    // 0.5. Wider screens keep the scale they have, and a width of 0 is ignored since it would
    // collapse the bar.
    if (bgBooster && width > 0 && width < 1180) {
        float s = static_cast<float>(width) / 1180.0f;
        bgBooster->transform()->setLocalScale({s, s, s});
    }
    if (!bound_) {
        bound_ = true;
        if (btnDeleteFruits) btnDeleteFruits->onClick.AddListener([this] { OnDeleteFruits(); });
        if (btnDeleteOnly1) btnDeleteOnly1->onClick.AddListener([this] { OnDeleteOnly1(); });
        if (btnUpSizeFruits) btnUpSizeFruits->onClick.AddListener([this] { OnUpSize(); });
        if (btnVibraAll) btnVibraAll->onClick.AddListener([this] { OnVibra(); });
        if (btnReset) btnReset->onClick.AddListener([this] { OnReset(); });
    }
    Init();
}

// Loads the flags of the board kind that is active now. Since isVideo holds one kind at a time,
// this has to run again when the board switches between fruit and brainrot.
void UIBoosterFruits::Init() {
    bool brainrot = Brainrot();
    engine::PreferenceStore& prefs = engine().prefs();
    std::string login = prefs.GetString(LoginKey(brainrot), "");
    if (Pelican::Utilities::Helper::CheckNewDay(login)) {
        // The day's free boosters and their day are saved as one step.
        Pelican::SaveStep::Run(prefs, "Merge daily boosters", [&] {
            // A stored 0 means the free use is still available and 1 means it is spent. Only the
            // current board kind is renewed here; the other one waits for its own Init.
            for (int i = 0; i < kBoosters; ++i) prefs.SetInt(FreeKey(i, brainrot), 0);
            prefs.SetString(LoginKey(brainrot), engine().clock().Now().ToString());
        });
    }
    for (int i = 0; i < kBoosters; ++i)
        isVideo[static_cast<size_t>(i)] = prefs.GetInt(FreeKey(i, brainrot), 0) != 0;
    RefreshMarks();
}

void UIBoosterFruits::RefreshMarks() {
    for (size_t i = 0; i < kBoosters; ++i) {
        if (objVideo[i]) objVideo[i]->SetActive(isVideo[i]);
        if (objFree[i]) objFree[i]->SetActive(!isVideo[i]);
    }
}

// Repeated calls restart the delay: a second tap one second after the first keeps the message up
// until 2.5 seconds.
void UIBoosterFruits::ShowNoFruits() {
    if (!objTextNoFruits) return;
    objTextNoFruits->SetActive(true);
    // The delayed call captures the text object itself rather than this, so it doesn't depend on
    // the bar still being there.
    engine::Ref<engine::SceneObject> text = objTextNoFruits;
    RegisterInvokable("HideNoFruits", [text] {
        if (text) text->SetActive(false);
    });
    // Drops a hide still pending from an earlier tap, which would otherwise cut the new message
    // short.
    CancelInvoke("HideNoFruits");
    Invoke("HideNoFruits", 1.5f);
}

// The callers must have checked the board beforehand, because a free use is spent here whatever
// apply achieves. A use paid by video leaves the stored flag alone.
void UIBoosterFruits::Use(int index, std::function<void()> apply) {
    bool brainrot = Brainrot();
    auto at = static_cast<size_t>(index);
    // In this branch apply runs only as the reward callback, so it may come much later than the
    // click.
    if (isVideo[at]) {
        Pelican::PelicanAdManager::ShowAdsReward(std::move(apply), VideoPlacement(index, brainrot), true);
        return;
    }
    // For the two selection boosters the free use is spent once selection has started, not when a
    // piece is picked.
    apply();
    engine().prefs().SetInt(FreeKey(index, brainrot), 1);
    isVideo[at] = true;
    RefreshMarks();
}

void UIBoosterFruits::OnDeleteFruits() {
    Pelican::SoundManager::PlayClick();
    FruitsManager* gm = Game();
    if (!gm || gm->isDoneGame || gm->isStopSelectFruits) return;
    // Checked before Use so that an empty board costs neither the free use nor a video.
    if (!gm->HasSmallPieces()) {
        ShowNoFruits();
        return;
    }
    Use(0, [] {
        // The manager is looked up again because this may run after a video, when the one checked
        // above could be gone.
        if (FruitsManager* g = Game()) g->DeleteAllFruitSizeSmall();
    });
}

void UIBoosterFruits::OnDeleteOnly1() {
    Pelican::SoundManager::PlayClick();
    FruitsManager* gm = Game();
    if (!gm || gm->isDoneGame || gm->isStopSelectFruits) return;
    if (!gm->HasPiecesToRemove()) {
        ShowNoFruits();
        return;
    }
    // StartSelection(true) starts picking a piece to remove; OnUpSize passes false to pick one to
    // upgrade.
    Use(1, [] {
        if (FruitsManager* g = Game()) g->StartSelection(true);
    });
}

void UIBoosterFruits::OnUpSize() {
    Pelican::SoundManager::PlayClick();
    FruitsManager* gm = Game();
    if (!gm || gm->isDoneGame || gm->isStopSelectFruits) return;
    if (!gm->HasPiecesToUpgrade()) {
        ShowNoFruits();
        return;
    }
    Use(2, [] {
        if (FruitsManager* g = Game()) g->StartSelection(false);
    });
}

void UIBoosterFruits::OnVibra() {
    Pelican::SoundManager::PlayClick();
    FruitsManager* gm = Game();
    // A shake already running also blocks the button, so a second tap can't spend another use on
    // it.
    if (!gm || gm->isDoneGame || gm->isStopSelectFruits || gm->IsShaking()) return;
    Use(3, [] {
        FruitsManager* g = Game();
        if (!g) return;
        g->RotateVibra();
        // The booster UI is hidden once the shake has begun.
        if (g->objUIBooster) g->objUIBooster->SetActive(false);
    });
}

// Fruit boards report the restart as a loss and move the level control on, while brainrot boards
// go straight to the reset. The event is sent first so that it carries the level and label of the
// abandoned game.
void UIBoosterFruits::OnReset() {
    FruitsManager* gm = Game();
    if (!gm) return;
    if (!gm->IsBrainrot()) {
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->LoseLevelEvent(gm->EventLevel(), gm->Label(), REASON_LOSE::RESTART);
        if (gm->levelControl) gm->levelControl->SetNextLevel();
    }
    gm->ResetLevel();
}

}  // namespace Minigame::MergeBrainrot
