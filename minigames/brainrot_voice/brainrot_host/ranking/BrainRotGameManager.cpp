/*
 * Runs the ranking round. Start builds the slots, picks the characters and starts the first roll;
 * the roll ends on the current character and enables the free slots. A tap comes back through
 * OnRankChosen, which fills the slot, advances currentCharacterIndex and either starts the next
 * roll or ends the round. The win is reported to the host after a short delay.
 */
#include "minigames/brainrot_voice/brainrot_host/ranking/BrainRotGameManager.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotMinigames.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotShuffle.h"
#include "minigames/brainrot_voice/brainrot_host/ranking/RankingSlot.h"

namespace TobiRK::Minigame::BrainRot::Ranking {

void BrainRotGameManager::Start() {
    // The stored flag replaces the field's default; a missing entry reads as 0, which means first
    // play.
    isFirstPlay = engine().prefs().GetInt(kFirstPlayKey, 0) == 0;
    for (int i = 0; i < numRanking; ++i) {
        if (!rankingSlotPrefab) break;
        RankingSlot* slot = rankingSlotPrefab(rankingSlotsParent.get(), i);
        if (!slot) continue;
        // The callback keeps a Ref and tests it, so a tap after the manager is gone does nothing.
        engine::Ref<BrainRotGameManager> self(this);
        slot->Init(i, [self, i] {
            if (BrainRotGameManager* gm = self.get()) gm->OnRankChosen(i);
        });
        rankingSlots.emplace_back(slot);
    }
    PrepareCharacters();
    ShowNextCharacter();
}

// The preset order is used only on a first play and only if it has at least numRanking entries.
// Invalid indices are dropped without a substitute, so the resulting list can be shorter than the
// preset.
void BrainRotGameManager::PrepareCharacters() {
    charactersToRank.clear();
    if (isFirstPlay && static_cast<int>(presetCharacterIndices.size()) >= numRanking) {
        for (int index : presetCharacterIndices) {
            if (index < 0 || index >= static_cast<int>(characterData.characters.size())) {
                engine::Log::Warning("Invalid character index: " + std::to_string(index));
                continue;
            }
            charactersToRank.push_back(characterData.characters[static_cast<size_t>(index)]);
        }
        return;
    }
    PrepareRandomCharacters();
}

// A copy is shuffled so that characterData keeps its order.
void BrainRotGameManager::PrepareRandomCharacters() {
    std::vector<BrainRotData::BrainRotCharacter> copy = characterData.characters;
    BrainrotShuffle::ShuffleList(copy, engine().random());
    // A negative numRanking is raised to 0 before the cast, which would otherwise make it a huge
    // size. With seven ranks and five characters n is 5.
    size_t n = std::min(static_cast<size_t>(std::max(numRanking, 0)), copy.size());
    charactersToRank.assign(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(n));
}

void BrainRotGameManager::ShowNextCharacter() {
    StartCoroutine(ShowNextCharacterWithEffect());
}

void BrainRotGameManager::ShowCharacter(const BrainRotData::BrainRotCharacter& c) {
    if (currentCharacterImage)
        currentCharacterImage->setSprite(engine::SpriteLibrary::Of(engine()).Get(c.characterImage));
    if (characterNameText) characterNameText->setText(c.name);
}

// Shows random characters first and the real one last; the order is already fixed in
// charactersToRank, so the roll is only for show.
engine::Routine BrainRotGameManager::ShowNextCharacterWithEffect() {
    if (currentCharacterIndex >= static_cast<int>(charactersToRank.size())) co_return;
    rolling_ = true;
    co_await Pelican::Yielders::Get(0.25f);
    if (soundAll) {
        soundAll->StopFxSound();
        soundAll->PlayFxSound(0);
    }
    // With the default 1.25 s and 0.16 s the loop runs eight times: after seven steps elapsed is
    // 1.12, still below the limit, and the eighth brings it to 1.28.
    float elapsed = 0.0f;
    for (auto& slot : rankingSlots)
        if (slot) slot->Disable();
    const auto& all = characterData.characters;
    while (elapsed < duration && !all.empty()) {
        ShowCharacter(all[static_cast<size_t>(engine().random().Range(0, static_cast<int>(all.size())))]);
        co_await Pelican::Yielders::Get(interval);
        elapsed += interval;
    }
    const auto& c = charactersToRank[static_cast<size_t>(currentCharacterIndex)];
    ShowCharacter(c);
    if (soundAll && !c.songChar.empty())
        soundAll->PlayFxSound(engine::AudioClipLibrary::Of(engine()).Get(c.songChar));
    if (objFinger && isFirstPlay && currentCharacterIndex == 0) objFinger->SetActive(true);
    // Enable skips used slots, so looping over the whole list does not reopen a filled rank.
    for (auto& slot : rankingSlots)
        if (slot) slot->Enable();
    rolling_ = false;
}

// Ignores a tap when no character is left, when the index has no slot, or when the slot is already
// used, so a rank is filled once.
void BrainRotGameManager::OnRankChosen(int rankIndex) {
    if (currentCharacterIndex >= static_cast<int>(charactersToRank.size())) return;
    if (rankIndex < 0 || rankIndex >= static_cast<int>(rankingSlots.size())) return;
    RankingSlot* slot = rankingSlots[static_cast<size_t>(rankIndex)].get();
    if (!slot || slot->IsUsed) return;
    Pelican::SoundManager::PlayClick();
    const auto& c = charactersToRank[static_cast<size_t>(currentCharacterIndex)];
    slot->SetCharacterImage(c.characterImage, c.name);
    slot->SetUsed();
    slot->Disable();
    // Ranks 0 to 2 get a top picture, as far as spriteTop has one for them.
    if (rankIndex <= 2 && rankIndex < static_cast<int>(spriteTop.size()))
        slot->SetTop(spriteTop[static_cast<size_t>(rankIndex)]);
    // The seventh placement ends the ranking, however long the preset list; a short table draws fewer
    // characters than the slots and ends after its last one.
    const int placements = std::min(numRanking, static_cast<int>(charactersToRank.size()));
    // With seven placements the tap at index 6 is the last. The index is still advanced, so it
    // equals the number of characters placed.
    if (currentCharacterIndex >= placements - 1) {
        ++currentCharacterIndex;
        EndShow();
        return;
    }
    ++currentCharacterIndex;
    ShowNextCharacter();
    // The finger hint belongs to the first character alone and goes once that one is placed.
    if (isFirstPlay && currentCharacterIndex == 1 && objFinger) objFinger->SetActive(false);
}

void BrainRotGameManager::EndShow() {
    if (objOffEnd) objOffEnd->SetActive(false);
    if (objFinger) objFinger->SetActive(false);
    WinLevel();
}

// isDoneGame lets the win run once, so a repeated call neither shows the UI again nor starts a
// second delayed report.
void BrainRotGameManager::WinLevel() {
    if (isDoneGame) return;
    isDoneGame = true;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    // The flag is saved on the win, so a first round left unfinished counts as first play again
    // next time.
    if (isFirstPlay) engine().prefs().SetInt(kFirstPlayKey, 1);
    StartCoroutine(WinAfter());
}

engine::Routine BrainRotGameManager::WinAfter() {
    co_await Pelican::Yielders::Get(1.5f);
    // The host is looked up after the delay, because it may have gone in the meantime.
    if (auto* host = Minigames::BrainrotMinigames::Ins.get()) host->GameWin();
}

}  // namespace TobiRK::Minigame::BrainRot::Ranking
