/*
 * Keeps the random road layout in the preference store, so the same chunks can be rebuilt until
 * StoreNew draws others.
 */
#include "minigames/brainrot_voice/doremi_kit/ChunkLayout.h"

#include <string>

#include "core/data/SaveStep.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/storage/PreferenceStore.h"

namespace TobiRK::Minigame::DoReMi {

namespace {
std::string ChunkKey(int index) {
    std::string key = "ObjDo";
    key.append(std::to_string(index));
    return key;
}
}  // namespace

void ChunkLayout::StoreNew(engine::Engine& engine, int templates) {
    engine::PreferenceStore& prefs = engine.prefs();
    // The upper end of Range is exclusive, so the + 1 lets kMaxChunks itself be drawn.
    int count = engine.random().Range(5, kMaxChunks + 1);
    // The count and its chunks are saved as one step.
    Pelican::SaveStep::Run(prefs, "DoReMi layout", [&] {
        prefs.SetInt("countObjDore", count);
        for (int i = 0; i < count; ++i)
            prefs.SetInt(ChunkKey(i), templates > 0 ? engine.random().Range(0, templates) : 0);
    });
}

int ChunkLayout::StoredCount(engine::Engine& engine) {
    return engine.prefs().GetIntInRange("countObjDore", 6, 0, kMaxChunks);
}

int ChunkLayout::TemplateOf(engine::Engine& engine, int index, int templates) {
    if (templates <= 0) return -1;
    int stored = engine.prefs().GetInt(ChunkKey(index), 0);
    // The second modulo brings a negative stored value into range: with 4 templates, -3 stays -3
    // after the first one and ends as 1, while 6 ends as 2.
    return ((stored % templates) + templates) % templates;
}

}  // namespace TobiRK::Minigame::DoReMi
