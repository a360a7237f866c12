/*
 * Swaps the cat's look and keeps it in step with the game state. SkinPlayer builds a look from a
 * template and passes it each state change; CatTheme then shows the matching head and asks the
 * game manager for the sound.
 */
#include "minigames/pets_music/save_cat/SkinPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "minigames/pets_music/save_cat/GameManagerSaveCat.h"

namespace Minigame::SaveTheCat {

void CatTheme::SetState(CatState state) {
    if (headNormal) headNormal->SetActive(state == CatState::Normal);
    if (headWin) headWin->SetActive(state == CatState::Win);
    if (headLose) headLose->SetActive(state == CatState::Lose);
    if (headLoseDelay) headLoseDelay->SetActive(state == CatState::LoseDelay);
    PlayStateSound(state);
}

void CatTheme::PlayStateSound(CatState state) {
    int clip = state == CatState::Win         ? soundWin
               : state == CatState::Lose      ? soundLose
               : state == CatState::LoseDelay ? soundLoseDelay
                                              : -1;
    GameManagerSaveCat* game = GameManagerSaveCat::Instance;
    if (clip >= 0 && game) game->PlayEffect(clip);
}

void SkinPlayer::ChangeTheme(int themeIndex) {
    if (themePrefabs.empty()) return;
    // The old look goes before the index is checked, so a bad index leaves the cat without a look,
    // while an empty template list leaves the current one standing.
    if (currentThemeInstance) engine().DestroyImmediate(currentThemeInstance->gameObject());
    currentThemeInstance = nullptr;
    if (themeIndex < 0 || themeIndex >= static_cast<int>(themePrefabs.size())) {
        engine::Log::Warning("[SkinPlayer] Theme Index truyền vào không hợp lệ!");
        return;
    }
    const ThemeTemplate& make = themePrefabs[static_cast<size_t>(themeIndex)];
    if (!make) return;
    currentThemeInstance = make(skinContainer ? skinContainer.get() : gameObject());
    // The new look takes over the remembered state, so changing looks during Win also plays
    // soundWin.
    if (currentThemeInstance) currentThemeInstance->SetState(currentState);
}

void SkinPlayer::ChangeState(CatState newState) {
    currentState = newState;
    if (currentThemeInstance) currentThemeInstance->SetState(newState);
}

}  // namespace Minigame::SaveTheCat
