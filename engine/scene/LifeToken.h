#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

namespace lifetable {
// The process-wide table of life slots: chunks of entries that are made when first needed and kept for
// the life of the process, so that a slot's entry never moves and may be read from any thread.
constexpr uint32_t kChunkBits = 12;
constexpr uint32_t kChunkSize = 1u << kChunkBits;
constexpr uint32_t kMaxChunks = 1u << 16;
struct Entry {
    std::atomic<uint32_t> generation;
    uint32_t nextFree;  // the next free slot of the thread that freed this one; 0 ends the list
};
extern std::atomic<Entry*> g_chunks[kMaxChunks];

inline Entry& Slot(uint32_t slot) {
    return g_chunks[slot >> kChunkBits].load(std::memory_order_acquire)[slot & (kChunkSize - 1)];
}
}  // namespace lifetable

// Whether an object (or anything else with a life) still lives, as a small value: a slot in a
// process-wide table and the generation the slot had when the life began. Ending the life moves the slot
// to its next generation, so every copy reads as dead at once; the slot then serves a later life under a
// newer generation, which no old copy matches. Copies own nothing: a token is copied and dropped on any
// thread without touching a shared count, and alive() may be read on any thread. A life is begun, ended
// and released by its owner.
class LifeToken {
public:
    LifeToken() = default;  // names no life: never alive

    // Begins a life in a free slot (one the calling thread freed, or a new one).
    static LifeToken Begin();
    // Ends the life; a token whose life ended already (or whose slot serves a later life) changes nothing.
    void End() const {
        if (slot_ == 0) return;
        auto& generation = lifetable::Slot(slot_).generation;
        if (generation.load(std::memory_order_relaxed) == generation_)
            generation.store(generation_ + 1, std::memory_order_release);
    }
    // Ends the life and gives its slot back for a later one; a stale token (or a second call) does nothing.
    void Release() const;

    bool alive() const {
        return lifetable::Slot(slot_).generation.load(std::memory_order_relaxed) == generation_;
    }
    // Names a life, live or ended.
    explicit operator bool() const { return slot_ != 0; }
    bool operator==(const LifeToken&) const = default;

private:
    LifeToken(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    // Slot 0 is never handed out; its generation is odd (ended), so the default token never reads as alive.
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
