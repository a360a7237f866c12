// Saved records read back from the preference store and the data folder: the level progress, the last ad on
// screen, the drop-and-merge board, a voice-runner level and the one-stroke progress.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/AdInfo.h"
#include "core/data/LevelConstraint.h"
#include "core/data/PelicanDataLevel.h"
#include "engine/storage/Json.h"
#include "fuzz/FuzzScratch.h"
#include "minigames/brainrot_voice/merge/JsonSave.h"
#include "minigames/pets_music/voice_runner/AnimalSoundData.h"
#include "minigames/tap_timing/one_stroke/GameManager.h"

// Tries the same bytes as each kind of saved record in turn. The readers are independent, so a
// refusal by one does not stop the others.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzzsupport::QuietLog(), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    Pelican::PelicanDataLevel level;
    if (engine::FromJsonText(text, level, "DataLevel")) {
        // Clamping comes first because text that parses can still hold numbers out of range; the
        // getters and the increases below then work on the clamped record.
        level.ClampLoaded();
        level.SetLevelConstraint(Pelican::LevelConstraint{});
        (void)level.GetBuildIndex();
        (void)level.GetCurrentLevel();
        level.IncreaseLevel();
        level.IncreaseWins();
        (void)engine::ToJsonText(level);
    }

    Pelican::AdInfo ad;
    if (engine::FromJsonText(text, ad, "LastAdInfo")) (void)engine::ToJsonText(ad);

    // One owned string serves the three readers below, which are handed the whole text.
    const std::string whole(text);
    // Only a record the reader accepted is written back, so the writer is exercised with whatever
    // values got through.
    if (auto board = Minigame::MergeBrainrot::JsonSave::FromJson(whole))
        (void)Minigame::MergeBrainrot::JsonSave::ToJson(*board);
    if (auto voice = Minigame::KirPA::LevelData::FromJson(whole)) (void)voice->ToJson();
    if (auto progress = OnelineGame::GameManager::FromJson(whole))
        (void)OnelineGame::GameManager::ToJson(*progress);
    return 0;
}
