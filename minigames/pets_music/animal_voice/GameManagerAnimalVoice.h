#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/animal_voice/AnimalVoiceTypes.h"

namespace engine {
class Text;
}

namespace Minigame::AnimalVoice {

class ItemAnimal;
class SoundLoopAnimal;

// Animal voice: a backing track plays while a row of animal pictures lights up one by one on the beat and
// the player imitates each. A level is a number of turns, each dealing new animals from the level's pool;
// the last turn over wins and raises the saved level. Nothing is judged.
class GameManagerAnimalVoice : public engine::Component {
public:
    static constexpr const char* kLevelKey = "AnimalVoice_Level";
    static GameManagerAnimalVoice* Instance;

    struct LevelShape {
        int poolMin, poolMax, turns;
    };
    // The pool size range and the turns of a level.
    static LevelShape ShapeOf(int level);

    std::vector<engine::Ref<ItemAnimal>> itemAnimals;
    std::vector<engine::Ref<ItemAnimal>> itemAnimalsLobby;
    engine::Ref<SoundLoopAnimal> soundLoopAnimal;
    engine::Ref<engine::Text> textQuantity;

    int level = 1;
    int quantityLevel = 0;
    int start = 1;
    bool isPlaying = false;
    std::vector<ThemeData> themes;
    int selectedThemeIndex = 0;
    std::vector<AnimalData> animalUse;

    float time1 = 1.5f, time2 = 1.5f, time3 = 0.375f, time4 = 1.6f, time41 = 1.63f;
    static constexpr float kEndTrackAfter = 5.4f;
    static constexpr float kEmojiAfter = 1.0f;
    static constexpr float kWinAfter = 1.5f;

    const ThemeData* CurrentTheme();
    void Init();
    void StartGame();
    void SetAnimalItem(bool isFirst);
    // Starts the highlight sweep of the dealt row.
    void PlaySelectItem(bool isFirst);
    void NextQuantity(bool isFirst);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlaySelectItemDelay();
    engine::Routine SelectItem(bool isFirst);
    engine::Routine StopSoundLoop();
    void ShowQuantity();
};

}  // namespace Minigame::AnimalVoice
