/*
 * Plays one knife cut through an item and judges it by the masses of the two pieces. Start picks
 * the item, the mode and, for meat, the target weight; StartCut stops the knife, plays its stroke,
 * then runs CutItem and Endgame. Endgame lays the pieces out with tweens and counts the labels up,
 * and the verdict falls when a count ends. Three flags keep the order: isCutDone allows a single
 * cut, judged_ a single verdict, and isGameDone makes WinGame and LoseGame ignore a later result.
 */
#include "minigames/challenge/cut50/Cut50Manager.h"

#include <utility>

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/destruct/SpriteCutter.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/cut50/KnifeMoveLeftRight.h"
#include "minigames/challenge/cut50/KnifeMoveUpDown.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/skeleton/FreePlayWalk.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Cut50 {

namespace {
engine::Collider2D* ColliderOf(const engine::Ref<engine::SceneObject>& o) {
    return o ? o->GetComponent<engine::Collider2D>() : nullptr;
}
float MassOf(const engine::Ref<engine::SceneObject>& o) {
    auto* body = o ? o->GetComponent<engine::Rigidbody2D>() : nullptr;
    // Zero stands for no object or no body; CutItem replaces it by a mass of 1.
    return body ? body->mass() : 0.0f;
}
}  // namespace

void Cut50Manager::Start() {
    Ins = this;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    isChallenge = gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    if (game) game->isChallenge = isChallenge;
    MissionTime* time = game ? game->missionTime.get() : nullptr;
    engine::Ref<Cut50Manager> self = this;
    if (time) {
        time->Init();
        time->ActionLoseGame = [self] {
            if (self) self->LoseTime();
        };
    }
    if (isChallenge) {
        if (!isCutMeat) {
            if (UIChooseItem) {
                engine::Transform* row = UIChooseItem->transform()->parent();
                if (row && row->parent()) row->parent()->gameObject()->SetActive(false);
            }
            recordVariant_ = ChallengeGame::RecordVariant();
            // A value of -1 means no variant is imposed and the saved level counts. Levels start
            // at 1 and items at 0, so level 3 shows item 2.
            if (recordVariant_ != -1) {
                ChangeItem(recordVariant_);
            } else {
                LoadCurrentLevelChallenge();
                ChangeItem(indexLvl - 1);
            }
        }
    } else {
        if (time) {
            time->gameObject()->SetActive(false);
            // Free play has no time limit: a hidden countdown must not end it without a screen.
            time->SetStopTime();
        }
        if (isCutMeat) {
            if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
        } else {
            RebuildUnlocked();
            // The saved number is a position in the list of unlocked items, not an item: with the
            // list {0, 2, 5}, position 1 shows item 2. The list can differ from the one the
            // position was saved for, hence the wrap.
            indexLevelCurrent = WrapIndex(engine().prefs().GetInt(kIndexKey, 0),
                                          static_cast<int>(listLevelCurrentNormal.size()));
            int item = listLevelCurrentNormal[static_cast<size_t>(indexLevelCurrent)];
            ChangeItem(item);
            if (UIChooseItem) {
                UIChooseItem->SetChoice(item);
                UIChooseItem->Init([self] {
                    if (self) self->ChangeItemChoose();
                });
                UIChooseItem->ResetUI();
            }
        }
    }
    // In this class a meat win is what writes kTutKey, so until then the hint returns at each
    // Start.
    if (engine().prefs().GetInt(kTutKey, 0) == 0) {
        isTut = true;
        if (objTut) objTut->SetActive(true);
    }
    if (isCutMeat) {
        numTarget = engine().prefs().GetInt(kTargetKey, 0);
        // Zero means no target is pending. A drawn target is stored at once and survives a loss or
        // a restart, so the player can't get an easier one by leaving; WinGame sets it back to
        // zero. The upper bound is exclusive, hence the + 1 to reach 5.
        if (numTarget == 0) {
            numTarget = engine().random().Range(kTargetMin, kTargetMax + 1);
            engine().prefs().SetInt(kTargetKey, numTarget);
        }
        if (txtTarget) txtTarget->setText(std::to_string(numTarget).append("KG"));
    }
    if (game) game->state = ChallengeGame::PlayState::Playing;
}

void Cut50Manager::Update() {
    // The hint goes at the first touch of the knife.
    if (!isTut) return;
    engine::Input* input = engine::Input::Current();
    if (input && input->GetMouseButtonDown(0) && !Pelican::Utilities::UIUlti::IsPointerOverUIObject())
        TurnOffTut();
}

void Cut50Manager::OnDestroy() {
    // Another instance may have taken over Ins in its own Start; clearing it without this check
    // would cut that one off.
    if (Ins.get() == this) Ins = nullptr;
}

void Cut50Manager::RebuildUnlocked() {
    listLevelCurrentNormal =
        FreePlayWalk::Unlocked(UIChooseItem.get(), static_cast<int>(objCutOrigins.size()));
}

void Cut50Manager::LoadCurrentLevelChallenge() {
    indexLvl = engine().prefs().GetIntInRange(kLevelKey, 1, 1, engine::PreferenceStore::kMaxCount);
}

void Cut50Manager::SaveLevelChallenge(int level) {
    engine().prefs().SetInt(kLevelKey, level);
}

void Cut50Manager::ChangeItem(int n) {
    // After the cut the pieces on screen belong to the result, so the item can't be swapped any
    // more.
    if (isCutDone || objCutOrigins.empty()) return;
    int item = WrapIndex(n, static_cast<int>(objCutOrigins.size()));
    if (objCut) engine().Destroy(objCut.get());
    const auto& make = objCutOrigins[static_cast<size_t>(item)];
    objCut = make ? make(gameObject()) : nullptr;
    // Holds the wrapped index, which ChangeItemChoose uses to put the row's choice back once the
    // cut has begun.
    shownItem_ = item;
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->StartLevelEvent(engine::AddSaturated(item, 1), true);
}

void Cut50Manager::ChangeItemChoose() {
    if (!UIChooseItem) return;
    if (isCutDone) {
        // The item under the knife stays; so does the row's choice (it names the level of the result).
        UIChooseItem->SetChoice(shownItem_);
        UIChooseItem->ResetUI();
        return;
    }
    int item = UIChooseItem->CurrentChoice();
    ChangeItem(item);
    RebuildUnlocked();
    // The choice is an item, while the saved value is its position among the unlocked ones, so it
    // has to be looked up. An item missing from the list leaves the saved position as it was.
    for (size_t i = 0; i < listLevelCurrentNormal.size(); ++i)
        if (listLevelCurrentNormal[i] == item) {
            indexLevelCurrent = static_cast<int>(i);
            engine().prefs().SetInt(kIndexKey, indexLevelCurrent);
        }
}

void Cut50Manager::TurnOffTut() {
    if (!isTut) return;
    isTut = false;
    if (objTut) objTut->SetActive(false);
}

void Cut50Manager::StartCut() {
    TurnOffTut();
    if (isCutDone || isGameDone) return;
    // Set before the stroke starts, so a second tap during the stroke can't begin another cut.
    isCutDone = true;
    if (isCutMeat) {
        if (moveUpDown) moveUpDown->SetStopMove(true);
    } else if (moveLeftRight) {
        moveLeftRight->SetStopMove(true);
    }
    if (objDash) objDash->SetActive(false);
    if (soundAll) soundAll->PlayFxSound(0);
    if (game) game->Vibrate(kCutVibrationMs);
    engine::Ref<Cut50Manager> self = this;
    // Cutting and judging wait for the end of the stroke. CutItem reads the knife's position at
    // that point, so the stroke must leave x unchanged for the half cut and y for the meat.
    // Without a stroke or a knife this runs at once.
    auto done = [self] {
        if (!self) return;
        self->CutItem();
        self->Endgame();
    };
    if (knifeMove && pointKnife)
        knifeMove(pointKnife.get(), done);
    else
        done();
}

// The cut runs where the knife stood when it started: across the item for the meat, down through it for
// the half cut.
void Cut50Manager::CutItem() {
    if (!objCut || !pointKnife) return;
    engine::Vector3 at = pointKnife->transform()->position();
    engine::Vector2 a = isCutMeat ? engine::Vector2{-100.0f, at.y} : engine::Vector2{at.x, 100.0f};
    engine::Vector2 b = isCutMeat ? engine::Vector2{100.0f, at.y} : engine::Vector2{at.x, -100.0f};
    // The pieces are judged by mass: the half cut reads it as a share of 1, the meat cut as
    // kilograms. Half items therefore need a total mass of 1, which is also the value used when
    // the item has none.
    float whole = MassOf(objCut);
    engine::SpriteCut cut = engine::SpriteCutter::Cut(objCut.get(), a, b, whole > 0 ? whole : 1.0f);
    // With no cut, objAll1 and objAll2 stay unset, and Endgame turns that into a loss.
    if (!cut.cut) return;
    objCut = nullptr;
    objAll1 = cut.pieces[0];
    objAll2 = cut.pieces[1];
    for (engine::SceneObject* piece : cut.pieces) {
        // The pieces are laid out by tweens: no weight, and no pushing each other apart.
        if (auto* body = piece->GetComponent<engine::Rigidbody2D>()) body->setGravityScale(0.0f);
        if (auto* collider = piece->GetComponent<engine::Collider2D>()) collider->setIsTrigger(true);
    }
}

void Cut50Manager::Endgame() {
    // Both pieces need a collider as well, since EndHalf and EndMeat find their edges with
    // ClosestPoint.
    if (!objAll1 || !objAll2 || !ColliderOf(objAll1) || !ColliderOf(objAll2)) {
        engine::Log::Error("Cut50: the cut left no two pieces");
        LoseGame();
        return;
    }
    if (isCutMeat)
        EndMeat();
    else
        EndHalf();
}

void Cut50Manager::EndHalf() {
    // The collider point closest to a spot far out on the left stands for a piece's left edge.
    // After the swap objAll1 is the left piece, which the slide directions, the labels and the
    // share below rely on.
    if (ColliderOf(objAll1)->ClosestPoint({-100, 0}).x > ColliderOf(objAll2)->ClosestPoint({-100, 0}).x)
        std::swap(objAll1, objAll2);
    engine::Transform* left = objAll1->transform();
    engine::Transform* right = objAll2->transform();
    engine::Tweens::DOLocalMoveX(left, left->localPosition().x - kSlide, kSlideSeconds);
    engine::Tweens::DOLocalMoveX(right, right->localPosition().x + kSlide, kSlideSeconds);
    engine::Tweens::DOLocalRotate(left, {0, 0, 90}, kSlideSeconds).SetDelay(kSlideSeconds);
    engine::Ref<Cut50Manager> self = this;
    // The turn waits until the slide is over. Both pieces take the same time, so the right one's
    // completion serves for the pair.
    engine::Tweens::DOLocalRotate(right, {0, 0, -90}, kSlideSeconds)
        .SetDelay(kSlideSeconds)
        .OnComplete([self] {
            if (!self || !self->objAll1 || !self->objAll2) return;
            auto place = [](const engine::Ref<engine::SceneObject>& piece, engine::TextMeshWorld* label) {
                if (!label) return;
                engine::Vector3 p = piece->transform()->position();
                // The closest point to a spot far above gives the top of the turned piece; the
                // label sits one unit higher.
                float top = ColliderOf(piece)->ClosestPoint({p.x, 100}).y;
                label->transform()->setPosition({p.x, top + 1.0f, -1.0f});
            };
            place(self->objAll1, self->txt1.get());
            place(self->objAll2, self->txt2.get());
            // The right share is the remainder, so the labels add up to 100: a left mass of 0.476
            // gives 47 and 53. The range 48 to 52 is symmetric about 50, so both shares get the
            // same verdict and it doesn't matter which count ends first.
            int p = Percent(MassOf(self->objAll1));
            self->SetPercentReward(p, self->txt1.get());
            self->SetPercentReward(100 - p, self->txt2.get());
        });
}

void Cut50Manager::EndMeat() {
    float y1 = ColliderOf(objAll1)->ClosestPoint({0, -100}).y;
    float y2 = ColliderOf(objAll2)->ClosestPoint({0, -100}).y;
    engine::Ref<engine::SceneObject> lower = y1 < y2 ? objAll1 : objAll2;
    float bottom = y1 < y2 ? y1 : y2;
    engine::Transform* t = lower->transform();
    engine::Ref<Cut50Manager> self = this;
    // Moves the piece by the distance from its lowest point to kScaleY, so it lands on its
    // underside whatever its shape: with the bottom at -2 it drops by 6.1 to reach -8.1.
    engine::Tweens::DOMoveY(t, t->position().y - (bottom - kScaleY), kSlideSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([self, lower] {
            if (self && lower) self->SetPercentReward2(Whole(MassOf(lower)), self->txt1.get());
        });
}

void Cut50Manager::SetPercentReward(int percent, engine::TextMeshWorld* label) {
    if (!label) return;
    label->gameObject()->SetActive(true);
    engine::Ref<engine::TextMeshWorld> ref = label;
    engine::Ref<Cut50Manager> self = this;
    engine::Tween::Float(0.0f, static_cast<float>(percent), kCountSeconds,
                         [ref](float v) {
                             if (ref) ref->text = std::to_string(static_cast<int>(v)).append("%");
                         })
        .SetTarget(this)
        .OnComplete([self, ref, percent] {
            // The running count truncates, so the exact figure is written once more at the end.
            if (ref) ref->text = std::to_string(percent).append("%");
            // Two labels count up in the half cut; the first to finish decides and the other just
            // shows its number.
            if (!self || self->judged_) return;
            self->judged_ = true;
            if (IsHalf(percent))
                self->WinGame();
            else
                self->LoseGame();
        });
}

void Cut50Manager::SetPercentReward2(int value, engine::TextMeshWorld* label) {
    if (!label) return;
    label->gameObject()->SetActive(true);
    engine::Ref<engine::TextMeshWorld> ref = label;
    engine::Ref<Cut50Manager> self = this;
    engine::Tween::Float(0.0f, static_cast<float>(value), kCountSeconds,
                         [ref](float v) {
                             if (ref) ref->text = std::to_string(static_cast<int>(v));
                         })
        .SetTarget(this)
        .OnComplete([self, ref, value] {
            if (ref) ref->text = std::to_string(value);
            if (!self || self->judged_) return;
            self->judged_ = true;
            // The weight was truncated to whole kilograms, so a target of 3 is met by a piece from
            // 3 kg to just under 4 kg.
            if (value == self->numTarget) {
                self->WinGame();
                if (self->aniButcher)
                    engine::Tweens::DOPunchScale(self->aniButcher->transform(), {0.2f, 0.2f, 0}, 0.6f);
            } else {
                self->LoseGame();
            }
        });
}

int Cut50Manager::NormalWinLevel() const {
    if (isCutMeat) return 1;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // The chooser counts from 0 and the result screens are given levels from 1.
    return (gm ? gm->numChooseHorizontal : 0) + 1;
}

void Cut50Manager::WinGame() {
    if (isGameDone) return;
    isGameDone = true;
    // What the win moves on is kept at once; the win screen follows after its delay.
    Pelican::SaveStep::Run("Cut win", [this] {
        if (isCutMeat) {
            // Clearing the target makes the next Start draw a new one.
            engine().prefs().SetInt(kTargetKey, 0);
            engine().prefs().SetInt(kTutKey, 1);
        } else if (!isChallenge) {
            int n = static_cast<int>(listLevelCurrentNormal.size());
            // After the last unlocked item the walk starts over: with 5 items, position 4 is
            // followed by 0.
            indexLevelCurrent = indexLevelCurrent + 1 >= n ? 0 : indexLevelCurrent + 1;
            engine().prefs().SetInt(kIndexKey, indexLevelCurrent);
        } else if (recordVariant_ == -1) {
            int n = static_cast<int>(objCutOrigins.size());
            indexLvl = indexLvl + 1 > n ? 1 : indexLvl + 1;
            SaveLevelChallenge(indexLvl);
        }
    });
    bool freePlay = !isChallenge;
    // Free play's play time stops with the win screen.
    if (game)
        game->Win(freePlay ? NormalWinLevel() : 0, [freePlay] {
            if (!freePlay) return;
            if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->StopStartCountTime();
        });
}

void Cut50Manager::LoseGame() {
    if (isGameDone) return;
    // Nothing is saved on a loss, so the same item or target weight comes back on the next try.
    isGameDone = true;
    if (!isChallenge)
        if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->StopStartCountTime();
    if (game) game->Lose(NormalWinLevel());
}

void Cut50Manager::LoseTime() {
    // Marks the round as over, so a label still counting up when time runs out can't bring a win
    // or a second loss afterwards.
    isGameDone = true;
    if (game) game->EndByTimeOut();
}

}  // namespace Challenge::Cut50
