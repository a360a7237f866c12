#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace TobiRK::Minigame::DoReMi {

// The random chunk layout both DoReMi runners keep between plays: "countObjDore" chunks, chunk i built from
// template "ObjDo" + i. A retry replays the stored layout; a win draws a new one.
struct ChunkLayout {
    // Draws 5-7 chunks from `templates` templates and stores them.
    static void StoreNew(engine::Engine& engine, int templates);
    // The stored chunk count (six before any layout was stored), at most kMaxChunks.
    static int StoredCount(engine::Engine& engine);
    static constexpr int kMaxChunks = 7;
    // The template of stored chunk `index`, wrapped into [0, templates); -1 with no templates.
    static int TemplateOf(engine::Engine& engine, int index, int templates);
};

}  // namespace TobiRK::Minigame::DoReMi
