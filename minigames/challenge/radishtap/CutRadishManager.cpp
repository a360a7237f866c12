/*
 * Runs tap slicing either as endless free play, with rows for choosing vegetable and knife, or as
 * a challenge with a slice count and a timer. Update passes a press to Tap, which sends the knife
 * down; when the stroke lands, Cut drops the slice, counts it and lifts the knife to the next one.
 * numNow is the slice to cut next and drives all of these steps. After the last slice Finished
 * builds the same vegetable anew, and in a challenge WinGame or LoseGame sets isDoneGame, which
 * stops further taps.
 */
#include "minigames/challenge/radishtap/CutRadishManager.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "hub/chooser/UIChooseItem.h"
#include "hub/currency/CurrencyManager.h"
#include "minigames/challenge/radishtap/KnifePostion.h"
#include "minigames/challenge/radishtap/RadishPart.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::RadishTap {

namespace {
// The panel is two levels above the row, so the row's grandparent is switched off. If either level
// is absent, nothing is hidden.
void HidePanel(const engine::Ref<Pelican::UIChooseItem>& row) {
    if (!row) return;
    engine::Transform* parent = row->transform()->parent();
    engine::Transform* panel = parent ? parent->parent() : nullptr;
    if (panel) panel->gameObject()->SetActive(false);
}
}  // namespace

void CutRadishManager::Start() {
    Ins = this;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    isChallenge_ = gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    started_ = true;
    if (game) game->isChallenge = isChallenge_;
    MissionCount* count = game ? game->missionCount.get() : nullptr;
    MissionTime* time = game ? game->missionTime.get() : nullptr;
    engine::Ref<CutRadishManager> self = this;
    if (!isChallenge_) {
        // Free play opens with the vegetable chosen before the scene, or with the first one when
        // there is no game manager.
        ChangeRadish(gm ? gm->numChooseHorizontal : 0);
        if (UIChooseRadish) {
            UIChooseRadish->Init([self] {
                if (self && self->UIChooseRadish) self->ChangeRadish(self->UIChooseRadish->CurrentChoice());
            });
            UIChooseRadish->ResetUI();
        }
        if (UIChooseKnife) {
            UIChooseKnife->Init([self] {
                if (self && self->knifePostion) self->knifePostion->ChangeKnifeChoose();
            });
            UIChooseKnife->ResetUI();
        }
        if (count) count->OnlyCount();
        if (time) time->gameObject()->SetActive(false);
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    } else {
        recordVariant_ = ChallengeGame::RecordVariant();
        int vegetable = recordVariant_;
        // -1 means no record variant: knife and vegetable then come from the saved progress.
        // Another value picks the vegetable directly, and the saved progress is neither read here
        // nor moved on by WinGame.
        if (recordVariant_ == -1) {
            engine::PreferenceStore& prefs = engine().prefs();
            indexKnife = prefs.GetIntInRange(kKnifeKey, 1, 1, engine::PreferenceStore::kMaxCount);
            // Saved knives and levels count from 1, the lists from 0: a saved 3 picks index 2.
            if (knifePostion) knifePostion->ChangeKnifeChoose(indexKnife - 1);
            indexLvl = prefs.GetIntInRange(kLevelKey, 1, 1, engine::PreferenceStore::kMaxCount);
            vegetable = indexLvl - 1;
        }
        ChangeRadish(vegetable);
        HidePanel(UIChooseRadish);
        HidePanel(UIChooseKnife);
        if (uILeftMove) uILeftMove->gameObject()->SetActive(false);
        if (count) {
            count->Init(false);
            count->ActionMissionDone = [self] {
                if (self) self->WinGame();
            };
        }
        if (time) {
            time->gameObject()->SetActive(true);
            time->Init();
            time->ActionLoseGame = [self] {
                if (self) self->LoseGame();
            };
        }
    }
    // Play opens last, once the vegetable and the handlers for winning and losing are in place.
    if (game) game->state = ChallengeGame::PlayState::Playing;
}

void CutRadishManager::OnDestroy() {
    // Free play is endless: leaving it is the end of level 1.
    if (started_ && !isChallenge_)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
    if (Ins.get() == this) Ins = nullptr;
}

// Gives 0 when there is no vegetable, so a check against this count also covers a null radish in
// Update, Cut and KnifeBelow.
int CutRadishManager::SliceCount() const {
    return radish ? static_cast<int>(radish->radishParts.size()) : 0;
}

// Draws the knife one step under the given slice, so the blade passes behind it: a slice at order
// 5 puts the knife at 4. An index outside the vegetable changes nothing.
void CutRadishManager::KnifeBelow(int slice) {
    if (!knifePostion || !knifePostion->knifeNow || slice < 0 || slice >= SliceCount()) return;
    RadishPart* part = radish->radishParts[static_cast<size_t>(slice)].get();
    if (part && part->sprite) knifePostion->knifeNow->SetOrder(part->sprite->sortingOrder - 1);
}

// Replaces the vegetable and starts again at its first slice. Finished also calls it with the
// current index, to get a whole copy of the one just cut.
void CutRadishManager::ChangeRadish(int index) {
    numNow = 0;
    numValue = WrapIndex(index, static_cast<int>(radishOrigin.size()));
    if (radish) engine().Destroy(radish->gameObject());
    // Cleared at once, so that the early return below leaves no reference to the destroyed
    // vegetable.
    radish = nullptr;
    if (radishOrigin.empty()) {
        engine::Log::Error("Radish slicing without vegetables");
        return;
    }
    const auto& make = radishOrigin[static_cast<size_t>(numValue)];
    // The maker puts the new vegetable under this object. An empty maker gives null, which
    // SliceCount turns into 0 and the check below catches.
    radish = make ? make(gameObject()) : nullptr;
    if (SliceCount() == 0) {
        engine::Log::Error("Radish slicing: a vegetable without slices");
        return;
    }
    RadishPart* first = radish->radishParts.front().get();
    if (knifePostion && first && first->pointUp)
        engine::Tweens::DOMove(knifePostion->transform(), first->pointUp->transform()->position(),
                               kFirstUpSeconds);
    KnifeBelow(0);
}

void CutRadishManager::Update() {
    // Also stops when there is no vegetable, since 0 is not less than a count of 0.
    if (isDoneGame || numNow >= SliceCount() || !game || !game->PressedInGame()) return;
    Tap();
}

// Only sends the knife down; the slice is counted in Cut when the stroke lands. numNow stays put
// until then, so two quick taps aim at the same point.
void CutRadishManager::Tap() {
    if (!isChallenge_ && uILeftMove) uILeftMove->CheckMoveLeft();
    RadishPart* part = radish->radishParts[static_cast<size_t>(numNow)].get();
    if (!part || !part->pointDown || !knifePostion) return;
    KnifeBelow(numNow);
    engine::Ref<CutRadishManager> self = this;
    engine::Tweens::DOMove(knifePostion->transform(), part->pointDown->transform()->position(), kDownSeconds)
        .OnComplete([self] {
            if (self) self->Cut();
        });
}

void CutRadishManager::Cut() {
    // Knife strokes still on their way after the last slice have nothing left to cut.
    if (numNow >= SliceCount()) return;
    if (soundAll) soundAll->PlayFxSound(0);
    RadishPart* part = radish->radishParts[static_cast<size_t>(numNow)].get();
    engine::Random& random = engine().random();
    if (part) {
        engine::Vector3 at = part->transform()->position();
        // The slice drops by 0.25 to 0.6 and drifts up to 0.6 to either side. From y 1.0 it comes
        // to rest between 0.4 and 0.75.
        engine::Vector3 to{at.x + random.Range(-0.6f, 0.6f), at.y + random.Range(-0.6f, -0.25f), at.z};
        engine::Tweens::DOMove(part->transform(), to, kSliceFallSeconds);
    }
    // Moved on before the mission check, so whatever that check sets off already sees this slice
    // as cut.
    numNow += 1;
    if (game && game->missionCount) game->missionCount->CheckMissionDone();
    if (game) game->Vibrate(kCutVibrationMs);
    if (!knifePostion) return;
    // After the third of six slices numNow is 3, and the knife rises to the upper point of index
    // 3, the fourth slice. Its drawing order is left to the next Tap.
    if (numNow < SliceCount()) {
        RadishPart* next = radish->radishParts[static_cast<size_t>(numNow)].get();
        if (next && next->pointUp)
            engine::Tweens::DOMove(knifePostion->transform(), next->pointUp->transform()->position(),
                                   kUpSeconds);
        return;
    }
    RadishPart* last = radish->radishParts.back().get();
    engine::Ref<CutRadishManager> self = this;
    // Remembers which vegetable this stroke finished, as the player may pick another one while the
    // knife is still rising.
    engine::Ref<Radish> done = radish;
    // Without an upper point the knife stays where it is, but the tween still runs, because its
    // end is what calls Finished.
    engine::Vector3 up = last && last->pointUp ? last->pointUp->transform()->position()
                                               : knifePostion->transform()->position();
    engine::Tweens::DOMove(knifePostion->transform(), up, kUpSeconds).OnComplete([self, done] {
        // Only the vegetable that was cut through is replaced.
        if (self && done && self->radish.get() == done.get()) self->Finished();
    });
}

void CutRadishManager::Finished() {
    vegetablesFinished += 1;
    ChangeRadish(numValue);
    engine::Log::Info("change knife");
    // A challenge needs just the fresh vegetable; the stars and the next loop belong to free play.
    if (isChallenge_) return;
    numWin += 1;
    if (numWin > kVegetablesPerStars) {
        numWin = 0;
        Pelican::GameManager* gm = Pelican::GameManager::Instance();
        if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance())
            currency->AddStarToRighSideFullAnim(gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::NONE);
    }
    if (game) game->NextLoop();
}

void CutRadishManager::WinGame() {
    // LoseGame sets the same flag, so a stroke that lands after the time has run out cannot win,
    // and a mission reported twice wins once.
    if (isDoneGame || !game) return;
    isDoneGame = true;
    bool won = game->Win(0, [this] {
        if (recordVariant_ != -1) return;
        // The next CHALLENGE vegetable and knife, each back to the first after the last.
        int vegetables = static_cast<int>(radishOrigin.size());
        int knives = knifePostion ? static_cast<int>(knifePostion->knifes.size()) : 0;
        // Vegetable and knife move on separately. With four vegetables and three knives, a win on
        // vegetable 4 with knife 2 leads to vegetable 1 with knife 3, so the pairs keep changing
        // until both wrap together.
        indexLvl = indexLvl + 1 > vegetables ? 1 : indexLvl + 1;
        indexKnife = indexKnife + 1 > knives ? 1 : indexKnife + 1;
        engine().prefs().SetInt(kLevelKey, indexLvl);
        engine().prefs().SetInt(kKnifeKey, indexKnife);
    });
    if (!won) return;
    engine::Ref<MissionCount> count = game->missionCount;
    // The count stays on screen for the length of the win delay. The step holds the count itself
    // by Ref and tests it, as it may be gone by then.
    StartCoroutine(TapSceneParts::After(game->winDelay, [count] {
        if (count) count->gameObject()->SetActive(false);
    }));
}

void CutRadishManager::LoseGame() {
    isDoneGame = true;
    if (game) game->EndByTimeOut();
}

}  // namespace Challenge::RadishTap
