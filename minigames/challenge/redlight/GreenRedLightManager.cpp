/*
 * Runs the light cycle and the round around it. Update counts down green, then the warning, and
 * starts RedRoutine, which waits out red and opens the next green phase. The shared flag
 * isStopKill marks red: bots stand still on it, and it keeps Update from starting a second
 * routine. In free play after the first level, isChooseSkin holds the round until StartGameNormal;
 * isDoneGame ends the cycle.
 */
#include "minigames/challenge/redlight/GreenRedLightManager.h"

#include <cmath>

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/redlight/AllMap.h"
#include "minigames/challenge/redlight/PlayerMove.h"
#include "minigames/challenge/redlight/UIChooseSkinSquid.h"
#include "minigames/challenge/skeleton/AniSquid.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/skeleton/SkinManagerAll.h"
#include "services/ads/AdManager.h"
#include "services/ads/IMediationManager.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::RedLight {

GreenRedLightManager* GreenRedLightManager::Ins = nullptr;

// The zero is put in front whatever the length, so 3.4 gives "03" and 10 gives "010". Halves round
// to the even number by default: 2.5 gives "02".
std::string GreenRedLightManager::PhaseText(float seconds) {
    std::string text = "0";
    text.append(std::to_string(static_cast<int>(std::nearbyint(seconds))));
    return text;
}

void GreenRedLightManager::Awake() {
    Ins = this;
}

void GreenRedLightManager::OnDestroy() {
    // Clears the pointer only if it is still this object, so a manager that has already taken over
    // is kept.
    if (Ins == this) Ins = nullptr;
}

void GreenRedLightManager::Start() {
    Ins = this;
    // Must come before the label is set, because it draws the times shown there.
    NewGreenPhase();
    if (txtTime) txtTime->setText(PhaseText(timeGreenLight + timeDelayStop));
    if (game) game->Begin({});
    isChallenge = game && game->isChallenge;
    if (missionTime) {
        missionTime->gameObject()->SetActive(true);
        missionTime->Init();
        engine::Ref<PlayerMove> player = playMove;
        // Running out of time goes through the player's own death, not straight to LoseGame.
        missionTime->ActionLoseGame = [player] {
            if (player) player->DeadTime();
        };
    }
    isVideo = engine().prefs().GetInt(kTutShieldKey, 0) != 0;
    ShowShieldMarks();
    lvl = engine().prefs().GetCount(kLevelKey, 0);
    if (!objMaps.empty()) {
        // With five maps, level 5 plays map 0 and level 7 plays map 2.
        if (lvl >= static_cast<int>(objMaps.size())) {
            engine::Log::Warning(
                "The red-light level is past the last map; it plays the map of its place in the list.");
        }
        objMapNew =
            objMaps[static_cast<size_t>(WrapIndex(lvl, static_cast<int>(objMaps.size())))](gameObject());
    }
    // CHALLENGE has no skin choice, so the map starts at once.
    if (isChallenge) {
        if (btnShield) btnShield->gameObject()->SetActive(false);
        if (txtLevel) txtLevel->gameObject()->SetActive(false);
        if (objMapNew) objMapNew->PlayBomb();
        if (skinManager) skinManager->ChangeSkinRandom();
    } else {
        if (btnShield) {
            engine::Ref<GreenRedLightManager> self = this;
            btnShield->onClick.AddListener([self] {
                if (self) self->OnClickShield();
            });
        }
        if (txtLevel) {
            std::string level = "LEVEL ";
            level.append(std::to_string(engine::AddSaturated(lvl, 1)));
            txtLevel->setText(level);
        }
        if (lvl > 0) {
            if (skinManager) skinManager->ChangeSkinRandom();
            if (joystick) joystick->Hide();
            if (uIChooseSkinSquid) {
                engine::Ref<GreenRedLightManager> self = this;
                engine::Ref<SkinManagerAll> skins = skinManager;
                uIChooseSkinSquid->onApply = [skins](int n) {
                    if (skins) skins->ChangeSkin(n);
                };
                uIChooseSkinSquid->onStart = [self] {
                    if (self) self->StartGameNormal();
                };
                // Stops the light cycle and the bots while the skin row is open; the countdown has
                // to be stopped separately.
                isChooseSkin = true;
                if (missionTime) missionTime->SetStopTime();
                uIChooseSkinSquid->Show(true, true);
                // The row opens on the random skin picked above.
                uIChooseSkinSquid->Init(skinManager ? skinManager->numSkinNow : 0);
            }
        }
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->StartLevelEvent(engine::AddSaturated(lvl, 1), true);
    }
    if (objArrowTut) {
        objArrowTut->SetActive(lvl == 0);
        if (lvl == 0) doMoveArrow.Play();
    }
    if (game) game->state = ChallengeGame::PlayState::Playing;
}

void GreenRedLightManager::ShowShieldMarks() {
    if (objVideoShield) objVideoShield->SetActive(isVideo);
    if (objOneShield) objOneShield->SetActive(!isVideo);
}

void GreenRedLightManager::StartGameNormal() {
    if (joystick) joystick->Show();
    if (uIChooseSkinSquid && uIChooseSkinSquid->IsShow()) uIChooseSkinSquid->Show(false, true);
    if (missionTime) missionTime->SetResumeTime();
    isChooseSkin = false;
    if (objMapNew) objMapNew->PlayBomb();
}

// Refills both timers but leaves isStopKill alone; RedRoutine clears it afterwards, since Update
// turns red whenever the warning time is below zero and the flag is down.
void GreenRedLightManager::NewGreenPhase() {
    if (objLightRed) objLightRed->SetActive(false);
    if (objLightGreen) objLightGreen->SetActive(true);
    TurnOnTraffic(2);
    timeGreenLight = timeAll = engine().random().Range(kGreenMin, kGreenMax);
    timeDelayStop = kWarningSeconds;
}

// Lamp 0 is red, 1 the warning and 2 green. Update asks for the warning on every frame of it, so
// an unchanged lamp returns early.
void GreenRedLightManager::TurnOnTraffic(int n) {
    if (numTraffic == n) return;
    numTraffic = n;
    for (size_t i = 0; i < imgTraffic.size(); ++i) {
        // Sprites come in pairs, unlit then lit, for each lamp. With n = 2 the three lamps take
        // sprites 0, 2 and 5.
        size_t sprite = 2 * i + (static_cast<int>(i) == n ? 1 : 0);
        if (imgTraffic[i] && sprite < spriteTraffic.size())
            imgTraffic[i]->setSprite(engine::SpriteLibrary::Load(spriteTraffic[sprite]));
    }
    if (!txtTime) return;
    if (n == 1) txtTime->color = {1, 0.92156863f, 0.015686275f, 1};
    if (n == 2) txtTime->color = {0, 1, 0, 1};
    if (n == 0) txtTime->color = {1, 0, 0, 1};
}

void GreenRedLightManager::Update() {
    if (isDoneGame || isChooseSkin) return;
    float dt = engine().time().deltaTime;
    // Only one timer runs in a frame: the warning starts on the frame after green has dropped
    // below zero. During green the label shows the sum of both.
    if (timeGreenLight >= 0.0f) {
        timeGreenLight -= dt;
        if (txtTime) txtTime->setText(PhaseText(timeGreenLight + timeDelayStop));
    } else if (timeDelayStop >= 0.0f) {
        timeDelayStop -= dt;
        TurnOnTraffic(1);
        if (txtTime) txtTime->setText(PhaseText(timeDelayStop));
    }
    // Tested apart from the timers, so red begins in the very frame the warning runs out.
    if (timeDelayStop < 0.0f && !isStopKill) {
        if (soundAll) soundAll->PlayFxSound(2);
        isStopKill = true;
        StartCoroutine(RedRoutine());
    }
}

engine::Routine GreenRedLightManager::RedRoutine() {
    TurnOnTraffic(0);
    if (lvl == 0) doMoveArrow.Pause();
    if (bossFront) bossFront->SetActive(true);
    if (bossBack) bossBack->SetActive(false);
    if (objLightRed) objLightRed->SetActive(true);
    if (objLightGreen) objLightGreen->SetActive(false);
    co_await Pelican::Yielders::Get(kRedSeconds);
    // The round may have ended during the wait; the lights and isStopKill then stay as red left
    // them.
    if (isDoneGame) co_return;
    if (soundAll) soundAll->PlayFxSound(1);
    NewGreenPhase();
    isStopKill = false;
    if (bossFront) bossFront->SetActive(false);
    if (bossBack) bossBack->SetActive(true);
    if (lvl == 0) doMoveArrow.Play();
}

void GreenRedLightManager::WinGame() {
    // The first result stands: a win after a loss, or a second win, is ignored.
    if (isDoneGame || (playMove && playMove->isGameLose)) return;
    isDoneGame = true;
    ++lvl;
    // After the last map the saved level restarts at 1, so the arrow tutorial of level 0 is not
    // repeated. With five maps, winning level 4 makes lvl 5 and stores 1, while winning level 3
    // stores 4.
    int stored = lvl >= static_cast<int>(objMaps.size()) ? 1 : lvl;
    if (playMove) {
        if (playMove->aniPlayer) playMove->aniPlayer->SetIsWin();
        playMove->DisableJoystick();
        playMove->Halt();
    }
    if (btnShield) btnShield->gameObject()->SetActive(false);
    // The level moves on at the win, in both play types, and free play logs its win then, before the win
    // screen's delay.
    Pelican::SaveStep::Run("Red light win", [&] {
        engine().prefs().SetInt(kLevelKey, stored);
        // The level was already raised, so it equals the one-based number logged at the start:
        // winning level 0 logs 1.
        if (!isChallenge)
            if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(lvl);
    });
    if (game) game->Win(0);
}

void GreenRedLightManager::LoseGame() {
    if (!game || game->IsEnded()) return;
    isDoneGame = true;
    if (playMove) playMove->DisableJoystick();
    // The level is neither raised nor saved on a loss; the added 1 only makes the number
    // one-based.
    game->Lose(lvl + 1);
}

void GreenRedLightManager::OnClickShield() {
    Pelican::SoundManager::PlayClick();
    if (isDoneGame || !playMove) return;
    // The first shield is free. The key is then saved as 1, so later taps, in later sessions too,
    // go through the rewarded ad.
    if (engine().prefs().GetInt(kTutShieldKey, 0) == 0) {
        playMove->TurnOnShield();
        engine().prefs().SetInt(kTutShieldKey, 1);
        isVideo = true;
        ShowShieldMarks();
        return;
    }
    engine::Ref<PlayerMove> player = playMove;
    Pelican::PelicanAdManager::ShowAdsReward(
        [player] {
            if (player) player->TurnOnShield();
        },
        "video_shield_squid");
}

void GreenRedLightManager::OfferShieldPickup(engine::SceneObject* pickup) {
    Pelican::AdManager* ads = Pelican::AdManager::Instance();
    // With no rewarded ad loaded, nothing happens and the pickup stays on the track.
    if (!ads || !ads->Mediation || !ads->Mediation->IsLoadRewardedAd()) return;
    engine::Ref<PlayerMove> player = playMove;
    engine::Ref<engine::SceneObject> item = pickup;
    // The pickup disappears only together with the reward. Both references are checked, as either
    // object may be gone by then.
    Pelican::PelicanAdManager::ShowAdsReward(
        [player, item] {
            if (player) player->TurnOnShield();
            if (item) item->SetActive(false);
        },
        "video_item_shield");
}

}  // namespace Challenge::RedLight
