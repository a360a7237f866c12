// Saved records read back from the preference store: the level progress and the last ad on screen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/data/AdInfo.h"
#include "core/data/LevelConstraint.h"
#include "core/data/PelicanDataLevel.h"
#include "engine/storage/Json.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzzsupport::QuietLog(), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    Pelican::PelicanDataLevel level;
    if (engine::FromJsonText(text, level, "DataLevel")) {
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
    return 0;
}
