#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class SoundAll;

namespace TobiRK::Minigame::BrainRot::Ranking {

class RankingSlot;

// The ranking gameplay: seven characters drawn one after another with a short roll, each placed by the
// player into a free numbered rank; the level is won when the last one is placed.
class BrainRotGameManager : public engine::Component {
public:
    engine::Ref<engine::Image> currentCharacterImage;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::SceneObject> rankingSlotsParent;
    std::function<RankingSlot*(engine::SceneObject* parent, int index)> rankingSlotPrefab;
    BrainRotData characterData;
    std::vector<int> presetCharacterIndices;
    bool isFirstPlay = true;
    std::vector<BrainRotData::BrainRotCharacter> charactersToRank;
    int currentCharacterIndex = 0;
    std::vector<engine::Ref<RankingSlot>> rankingSlots;
    engine::Ref<SoundAll> soundAll;
    bool isDoneGame = false;
    engine::Ref<engine::SceneObject> objFinger;
    engine::Ref<engine::SceneObject> objOffEnd;
    int numRanking = 7;
    std::vector<std::string> spriteTop;
    float duration = 1.25f;
    float interval = 0.16f;

    static constexpr const char* kFirstPlayKey = "isFirstPlayRanking";

    void OnRankChosen(int rankIndex);
    void ShowNextCharacter();
    void EndShow();
    void WinLevel();
    bool IsRolling() const { return rolling_; }

    void Start() override;

private:
    void PrepareCharacters();
    void PrepareRandomCharacters();
    void ShowCharacter(const BrainRotData::BrainRotCharacter& c);
    engine::Routine ShowNextCharacterWithEffect();
    engine::Routine WinAfter();
    bool rolling_ = false;
};

}  // namespace TobiRK::Minigame::BrainRot::Ranking
