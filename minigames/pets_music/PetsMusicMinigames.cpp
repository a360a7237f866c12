/*
 * Fills the minigame table with this family's entries, pairing each level with the static Build
 * function that creates its scene. No scene is built here, because the table receives the function
 * itself and not the result of a call. Five games are added under a LEVEL_NAME value, and the
 * other three under a word and a title that their own classes define.
 */
#include "minigames/pets_music/PetsMusicMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/pets_music/animal_voice/AnimalVoiceSceneBuilder.h"
#include "minigames/pets_music/brushing_cat/BrushingCatSceneBuilder.h"
#include "minigames/pets_music/bubble_tea/BubbleTeaSceneBuilder.h"
#include "minigames/pets_music/dogwoof/DogWoofSceneBuilder.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleSceneBuilder.h"
#include "minigames/pets_music/music_box/MusicBoxManager.h"
#include "minigames/pets_music/music_box/MusicBoxSceneBuilder.h"
#include "minigames/pets_music/save_cat/SaveCatSceneBuilder.h"
#include "minigames/pets_music/voice_runner/AnimalSoundStageControl.h"
#include "minigames/pets_music/voice_runner/VoiceRunnerSceneBuilder.h"

void RegisterPetsMusicMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_DOG_WOOF, Minigame::DogWoof::DogWoofSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_SAVE_CAT, Minigame::SaveTheCat::SaveCatSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_BUBBLE_TEA, Minigame::BubbleTea::BubbleTeaSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_ANIMAL_VOICE, Minigame::AnimalVoice::AnimalVoiceSceneBuilder::Build);
    // Brushing cat also takes its turn in CHALLENGE play (a score target against the countdown).
    table.AddChallenge(LEVEL_NAME::LVL_BRUSHING_CAT, Minigame::BrushingCat::BrushingCatSceneBuilder::Build);
    // These three have no LEVEL_NAME value, so kWord takes its place as the first argument.
    // Reading word and title from the game's own class keeps them defined in a single spot.
    table.AddUnnamed(Minigame::KirPA::MusicBoxManager::kWord, Minigame::KirPA::MusicBoxSceneBuilder::Build,
                     Minigame::KirPA::MusicBoxManager::kTitle);
    table.AddUnnamed(Minigame::KirPA::AnimalSoundStageControl::kWord,
                     Minigame::KirPA::VoiceRunnerSceneBuilder::Build,
                     Minigame::KirPA::AnimalSoundStageControl::kTitle);
    table.AddUnnamed(Minigame::KirPA::FacePuzzleManager::kWord,
                     Minigame::KirPA::FacePuzzleSceneBuilder::Build,
                     Minigame::KirPA::FacePuzzleManager::kTitle);
}
