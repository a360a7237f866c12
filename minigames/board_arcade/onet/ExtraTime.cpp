/*
 * Grants extra seconds on the clock, paid from a saved count, by a rewarded video or free on a
 * revive. AddMoreTime decides whether and how the grant happens, and AddMoreTimeAction carries it
 * out: clock, label, sound, count and badge. The count lives in the game manager and is written to
 * the preferences. While a video is pending, the manager's isPause is set.
 */
#include "minigames/board_arcade/onet/ExtraTime.h"

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/OnetTimer.h"
#include "minigames/board_arcade/onet/RewardedUse.h"
#include "services/analytics/SDKManager.h"

namespace Onet {

void ExtraTime::Awake() {
    // Invoke finds the method by this name, so the string must match the one used in
    // AddMoreTimeAction.
    RegisterInvokable("HideExtraTime", [this] { HideExtraTime(); });
}

void ExtraTime::OnEnable() {
    UpdateTextExtraTime();
}

void ExtraTime::Update() {
    OnetGame* gm = gameManager.get();
    // The label is also taken down as soon as play stops, without waiting for the delayed hide.
    if (gm && gm->gameState != GameState::Playing) HideExtraTime();
}

void ExtraTime::UpdateTextExtraTime() {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    bool has = gm->remainedExtraTime > 0;
    if (engine::SceneObject* q = quantityObj.get()) q->SetActive(has);
    if (engine::SceneObject* a = addItemObj.get()) a->SetActive(!has);
    if (engine::Text* t = remainedExtraTimeText.get()) t->setText(std::to_string(gm->remainedExtraTime));
}

void ExtraTime::HideExtraTime() {
    if (engine::Text* t = extraTimeText.get()) t->gameObject()->SetActive(false);
}

void ExtraTime::AddMoreTime(bool isRevive) {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    bool classic = gm->IsClassic();
    // The revive's grant is never dropped by the guard of the paid booster.
    bool accepted = isRevive || lastAddMoreTime.Ready(gm->Now());
    // The classic game refuses the grant once no tiles remain, even for a revive; the level game
    // has no such test.
    if (accepted && (!classic || gm->remainedTiles > 0)) {
        if (gm->remainedExtraTime > 0 || isRevive) {
            AddMoreTimeAction(isRevive);
        } else {
            // The pause is set before the request, so an answer that arrives at once can still
            // clear it.
            gm->isPause = true;
            engine::Ref<ExtraTime> self(this);
            engine::Ref<OnetGame> game(gm);
            // Both callbacks lift the pause, but only the first grants time. They hold references
            // and check them, because the scene may be gone when the answer comes.
            RewardedUse::Request(
                gm->mode->addTimeVideo,
                [self, game, isRevive] {
                    if (ExtraTime* e = self.get()) e->AddMoreTimeAction(isRevive);
                    if (OnetGame* g = game.get()) g->isPause = false;
                },
                [game] {
                    if (OnetGame* g = game.get()) g->isPause = false;
                });
        }
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->SpendItem(gm->mode->addTimeItem, 1, gm->SpendLevel());
    }
    if (classic)
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

void ExtraTime::AddMoreTimeAction(bool isRevive) {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    lastAddMoreTime.Mark(gm->Now());
    if (OnetTimer* t = timer.get()) t->ExtraTime(extraTime);
    if (engine::Text* label = extraTimeText.get()) {
        // Switching off and on makes the label enable anew even when it is still showing from an
        // earlier grant.
        label->gameObject()->SetActive(false);
        label->gameObject()->SetActive(true);
        std::string text = std::to_string(extraTime);
        // For 30 seconds the text grows from "30" to "+30" and then "+30s".
        text.insert(0, 1, '+');
        text += 's';
        label->setText(text);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayRewardSound();
    Invoke("HideExtraTime", 1.0f);
    // A revive leaves the count and its saved value untouched.
    if (!isRevive) {
        --gm->remainedExtraTime;
        engine().prefs().SetInt(gm->mode->extraTimeKey, gm->remainedExtraTime);
    }
    UpdateTextExtraTime();
}

}  // namespace Onet
