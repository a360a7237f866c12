/*
 * Runs a theme's play screen. SetUpIntrument draws one instrument per slot into a deck, and that
 * same deck fills the palette and equips the characters. During play, UpdateCycle turns the loop's
 * progress into ring steps, and the panel calls are passed on to each control panel. The tutorial
 * leads the hand from the first instrument to a character.
 */
#include "minigames/pets_music/music_box/MBThemeCompCtrl.h"

#include <cmath>
#include <set>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/pets_music/music_box/FadeHandPointer.h"
#include "minigames/pets_music/music_box/MusicBoxCtrlPanel.h"
#include "minigames/pets_music/music_box/MusicBoxEntity.h"
#include "minigames/pets_music/music_box/MusicBoxInstElement.h"
#include "minigames/pets_music/music_box/MusicBoxManager.h"

namespace Minigame::KirPA {

void MBThemeCompCtrl::Start() {
    // UpdateCycle divides by the part count minus one, so a single part would divide by zero.
    if (partCount < 2) {
        engine::Log::Warning("MusicBox: a ring needs at least 2 parts; 2 are used.");
        partCount = 2;
    }
    if (resetButton)
        resetButton->onClick.AddListener([] {
            if (MusicBoxManager::Instance) MusicBoxManager::Instance->StripAll();
        });
    if (returnButton)
        returnButton->onClick.AddListener([] {
            if (MusicBoxManager::Instance) MusicBoxManager::Instance->ReturnToMenu();
        });
}

engine::Routine MBThemeCompCtrl::SetUpIntrument() {
    engine::Random& random = engine().random();
    instrumentReferences.clear();
    for (const InstrumentOption& slot : instrumentOptions) {
        // Empty slots are skipped, so the deck can be shorter than instrumentOptions.
        if (slot.option.empty()) continue;
        instrumentReferences.push_back(
            slot.option[static_cast<size_t>(random.Range(0, static_cast<int>(slot.option.size())))]);
    }
    co_await engine::NextFrame();  // the instrument data is loaded
    // The shuffle works on a copy, so instrumentReferences keeps the slot order.
    std::vector<MBInstrumentData> deck = instrumentReferences;
    if (randomizeInstrument)
        for (size_t i = 0; i < deck.size(); ++i)
            std::swap(deck[i], deck[static_cast<size_t>(random.Range(0, static_cast<int>(deck.size())))]);
    for (size_t j = 0; j < instElements.size() && j < deck.size(); ++j) {
        if (!instElements[j]) continue;
        instElements[j]->SetUp(deck[j].onSprite, deck[j].offSprite, deck[j].type);
        if (randomizeInstrument) instElements[j]->ShowAsRandom();
    }
    // Palette elements beyond the end of the deck have no instrument and are hidden.
    for (size_t j = deck.size(); j < instElements.size(); ++j)
        if (instElements[j]) instElements[j]->gameObject()->SetActive(false);
    // Five different deck places are locked. The size test also guarantees that the drawing loop
    // can end and that at least one place stays unlocked: a deck of six leaves one, while a deck
    // of five locks none.
    if (randomizeInstrument && deck.size() > 5) {
        std::set<int> drawn;
        while (drawn.size() < 5) drawn.insert(random.Range(0, static_cast<int>(deck.size())));
        for (int j : drawn)
            if (static_cast<size_t>(j) < instElements.size() && instElements[static_cast<size_t>(j)])
                instElements[static_cast<size_t>(j)]->Lock();
    }
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine());
    for (auto& entity : entities) {
        if (!entity) continue;
        entity->LoadInstrumentToDict();
        for (const MBInstrumentData& d : deck) {
            engine::AudioClipRef clip = clips.Find(d.audio);
            // A clip the library doesn't have is registered under its name with the loop length
            // from the instrument data.
            if (!clip) clip = clips.Register(d.audio, d.loopSeconds);
            entity->SetUp(d.type, clip);
        }
        entity->SetDefaultForm();
    }
}

void MBThemeCompCtrl::UpdateCycle(float rate) {
    int parts = partCount < 2 ? 2 : partCount;
    // Progress is rounded up to whole parts, and the first part shows as an empty ring. With 8
    // parts, rate 0.5 gives (4 - 1) / 7, so three steps light up, and rate 1 gives all seven. Rate
    // 0 would give -1/7, which the next line clamps to 0.
    float fill = (std::ceil(static_cast<float>(parts) * rate) - 1.0f) / static_cast<float>(parts - 1);
    fill = fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill);
    if (cycleImage) cycleImage->setFillAmount(fill);
    // Rounding to nearest absorbs the float error of the division, which a plain cast could turn
    // into one step too few.
    ringSteps_ = static_cast<int>(std::lround(fill * static_cast<float>(parts - 1)));
    for (size_t i = 0; i < cycleParts.size(); ++i)
        if (cycleParts[i]) cycleParts[i]->gameObject()->SetActive(static_cast<int>(i) < ringSteps_);
}

void MBThemeCompCtrl::UpdateCtrlPanel() {
    for (auto& panel : controlPanels)
        if (panel) panel->UpdateVisual();
}

void MBThemeCompCtrl::HideCtrlPanel() {
    // Only starts each panel's countdown; the fade itself follows after the delay.
    for (auto& panel : controlPanels)
        if (panel) panel->StartFade();
}

void MBThemeCompCtrl::ShowTutorial() {
    StartCoroutine(ProcessTutorial());
}

engine::Routine MBThemeCompCtrl::ProcessTutorial() {
    if (handPointer && !instElements.empty() && instElements[0])
        handPointer->MoveTo(instElements[0]->transform(), 0.4f, {-40, -80, 0}, 0.0f);
    // The first glide takes 0.4 s, so the hand rests on the instrument for about as long again.
    co_await engine::WaitSeconds(0.8f);
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    // Checked after the wait, so a player who has acted meanwhile isn't shown the second step.
    if (manager && !manager->hasInstrument && handPointer && manager->entities.size() > 2 &&
        manager->entities[2])
        handPointer->MoveTo(manager->entities[2]->transform(), 1.2f, {0, 0, 0}, 1.70158f);
}

}  // namespace Minigame::KirPA
