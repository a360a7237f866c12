/*
 * Runs a level of animal voice from the lobby to the win. Start loads the saved level, and Init
 * draws its pool of animals and fills the preview. After the play button, SetAnimalItem deals the
 * row, SelectItem lights the slots one by one, and NextQuantity counts the turn and deals again.
 * Reaching the last turn also starts StopSoundLoop, which ends the track on its own timer, shows
 * the win and saves the next level. The turn counter start, the pool animalUse and the flag
 * isPlaying link these steps.
 */
#include "minigames/pets_music/animal_voice/GameManagerAnimalVoice.h"

#include <algorithm>
#include <string>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/BtnCamera.h"
#include "core/kits/DeviceCamera.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/screen/CanvasSwitchRenderMode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/pets_music/animal_voice/ItemAnimal.h"
#include "minigames/pets_music/animal_voice/SoundLoopAnimal.h"
#include "minigames/pets_music/animal_voice/UIBrain.h"
#include "minigames/pets_music/animal_voice/UIIngame.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::AnimalVoice {

GameManagerAnimalVoice* GameManagerAnimalVoice::Instance = nullptr;

// Levels 1 and 2 have three animals and 3 turns, levels 3 to 6 have three animals and 5 turns, and
// later levels have four or five animals and 5 turns.
GameManagerAnimalVoice::LevelShape GameManagerAnimalVoice::ShapeOf(int lvl) {
    if (lvl <= 2) return {3, 3, 3};
    if (lvl <= 6) return {3, 3, 5};
    return {4, 5, 5};
}

void GameManagerAnimalVoice::Awake() {
    Instance = this;
}

void GameManagerAnimalVoice::Start() {
    UIBrain* ui = UIBrain::Instance;
    engine::Ref<GameManagerAnimalVoice> self(this);
    if (ui && ui->btnPlay)
        ui->btnPlay->onClick.AddListener([self] {
            if (self) self->StartGame();
        });
    level = engine().prefs().GetIntInRange(kLevelKey, 1, 1, engine::PreferenceStore::kMaxCount);
    if (ui && ui->textLevel) ui->textLevel->setText(std::string("LEVEL ").append(std::to_string(level)));
    Init();
    // The camera button turns the camera back on by itself when a camera game had it on.
}

const ThemeData* GameManagerAnimalVoice::CurrentTheme() {
    if (themes.empty()) return nullptr;
    // Needs a level of at least 1, or the index would turn negative. With two themes, level 3
    // gives (3 - 1) % 2 = 0, the first theme again.
    selectedThemeIndex = (level - 1) % static_cast<int>(themes.size());
    return &themes[static_cast<size_t>(selectedThemeIndex)];
}

void GameManagerAnimalVoice::Init() {
    const ThemeData* theme = CurrentTheme();
    animalUse.clear();
    if (!theme || theme->animals.empty()) {
        engine::Log::Error("No ThemeData / animals configured!");
        for (auto& slot : itemAnimalsLobby)
            if (slot) slot->gameObject()->SetActive(false);
        return;
    }
    LevelShape shape = ShapeOf(level);
    quantityLevel = shape.turns;
    // Range leaves out its upper bound, hence the + 1: for 4 and 5 it is Range(4, 6), which yields
    // 4 or 5.
    int n = shape.poolMin == shape.poolMax ? shape.poolMin
                                           : engine().random().Range(shape.poolMin, shape.poolMax + 1);
    // The cap is what lets the loop below end: it rejects repeats, so it could never collect more
    // animals than the theme holds.
    int count = std::min(n, static_cast<int>(theme->animals.size()));
    std::vector<size_t> taken;
    while (static_cast<int>(taken.size()) < count) {
        auto pick = static_cast<size_t>(engine().random().Range(0, static_cast<int>(theme->animals.size())));
        if (std::find(taken.begin(), taken.end(), pick) != taken.end()) continue;
        taken.push_back(pick);
        animalUse.push_back(theme->animals[pick]);
    }
    for (size_t i = 0; i < itemAnimalsLobby.size(); ++i) {
        ItemAnimal* slot = itemAnimalsLobby[i].get();
        if (!slot) continue;
        bool used = i < animalUse.size();
        slot->gameObject()->SetActive(used);
        if (used) slot->SetAnimal(animalUse[i].sprite, animalUse[i].displayName, animalUse[i].displayName);
    }
}

void GameManagerAnimalVoice::StartGame() {
    if (isPlaying) return;
    // SetAnimalItem picks an index out of animalUse, so an empty pool has to be turned away before
    // play begins.
    if (animalUse.empty()) {
        engine::Log::Error("Animal voice cannot start: the level has no animals");
        return;
    }
    isPlaying = true;
    UIBrain* ui = UIBrain::Instance;
    if (ui && ui->objLobby) ui->objLobby->SetActive(false);
    if (ui && ui->uiIngame) ui->uiIngame->Show(true, false);
    Pelican::SoundManager::PlayClick();
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(level, true);
    SetAnimalItem(true);
    ShowQuantity();
    if (soundLoopAnimal) soundLoopAnimal->PlaySoundLoop();
}

void GameManagerAnimalVoice::ShowQuantity() {
    if (textQuantity)
        textQuantity->setText(std::to_string(start).append(" / ").append(std::to_string(quantityLevel)));
}

void GameManagerAnimalVoice::SetAnimalItem(bool isFirst) {
    for (auto& slot : itemAnimals) {
        if (!slot) continue;
        // Each slot is drawn on its own, so one animal can appear several times in a row.
        const AnimalData& animal =
            animalUse[static_cast<size_t>(engine().random().Range(0, static_cast<int>(animalUse.size())))];
        slot->SetAnimal(animal.sprite, "", animal.displayName);
    }
    // The first turn gets a longer lead-in: time4 here and time1 in SelectItem, 1.6 + 1.5 = 3.1
    // seconds. Later turns wait only time41, 1.63 seconds.
    if (start == 1)
        StartCoroutine(PlaySelectItemDelay());
    else
        PlaySelectItem(isFirst);
}

void GameManagerAnimalVoice::PlaySelectItem(bool isFirst) {
    StartCoroutine(SelectItem(isFirst));
}

engine::Routine GameManagerAnimalVoice::PlaySelectItemDelay() {
    co_await Pelican::Yielders::Get(time4);
    PlaySelectItem(true);
}

// One pass over the row. With four slots a later turn lasts 1.63 + 4 * 0.375 + 1.5 = 4.63 seconds
// before the next deal.
engine::Routine GameManagerAnimalVoice::SelectItem(bool isFirst) {
    co_await Pelican::Yielders::Get(isFirst ? time1 : time41);
    for (auto& slot : itemAnimals) {
        if (!slot) continue;
        slot->ToggleBorder(true);
        co_await Pelican::Yielders::Get(time3);
        // Tested again because the slot may have been destroyed during the wait.
        if (slot) slot->ToggleBorder(false);
    }
    co_await Pelican::Yielders::Get(time2);
    NextQuantity(false);
}

void GameManagerAnimalVoice::NextQuantity(bool isFirst) {
    ++start;
    if (start > quantityLevel) return;
    // The ending is timed from the start of the last turn and runs beside its sweep. Four slots
    // are done after 1.63 + 1.5 = 3.13 seconds, before the track stops at 5.4. The sweep's own
    // call then finds start above quantityLevel and returns.
    if (start == quantityLevel) StartCoroutine(StopSoundLoop());
    ShowQuantity();
    SetAnimalItem(isFirst);
}

engine::Routine GameManagerAnimalVoice::StopSoundLoop() {
    co_await Pelican::Yielders::Get(kEndTrackAfter);
    if (soundLoopAnimal) soundLoopAnimal->StopSoundLoop();
    co_await Pelican::Yielders::Get(kEmojiAfter);
    if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current()) {
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    }
    co_await Pelican::Yielders::Get(kWinAfter);
    if (soundLoopAnimal) soundLoopAnimal->StopSoundLoop();
    UIBrain* brain = UIBrain::Instance;
    if (brain && brain->uiWin) brain->uiWin->Show(true, true);
    if (brain && brain->canvasSwitchRenderMode) brain->canvasSwitchRenderMode->SwitchToScreenSpaceCamera();
    isPlaying = false;
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(level);
    // Raised after the win event, which has to carry the level just played.
    ++level;
    engine().prefs().SetInt(kLevelKey, level);
}

void GameManagerAnimalVoice::OnDestroy() {
    // Still true only between StartGame and the win, so a finished level is not reported as a
    // quit.
    if (isPlaying)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(level, 0);
    UIBrain* ui = UIBrain::Instance;
    if (ui && ui->btnCamera && ui->btnCamera->deviceCamera) ui->btnCamera->deviceCamera->TurnOff();
    StopAllCoroutines();
    // Only the current holder clears the pointer, so a newer copy that has already taken it stays
    // reachable.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Minigame::AnimalVoice
