#include "engine/scene/LifeToken.h"

#include <new>

namespace engine {
namespace lifetable {
namespace {

Entry g_firstChunk[kChunkSize] = {{{1u}, 0u}};  // slot 0's generation never matches a default token

}  // namespace

constinit std::atomic<Entry*> g_chunks[kMaxChunks] = {g_firstChunk};

namespace {

// New slots are handed to threads in runs that never cross a chunk's end.
constexpr uint32_t kRun = 256;
static_assert(kChunkSize % kRun == 0);

std::atomic<uint64_t> g_nextFresh{kRun};  // the first run holds slot 0, which is never handed out

// Each thread keeps the slots it freed and the rest of its run of new slots, so that a life begins and
// ends without a lock or an atomic exchange.
struct ThreadSlots {
    uint32_t free = 0;
    uint32_t next = 0;
    uint32_t end = 0;
};
constinit thread_local ThreadSlots t_slots;

void TakeRun(ThreadSlots& slots) {
    const uint64_t first = g_nextFresh.fetch_add(kRun, std::memory_order_relaxed);
    if (first + kRun > static_cast<uint64_t>(kMaxChunks) * kChunkSize) throw std::bad_alloc();
    const auto chunk = static_cast<uint32_t>(first >> kChunkBits);
    // Threads whose runs open the same chunk race to make it without a lock (so that a forked copy of the
    // process never waits on one its other threads held); the loser drops its copy.
    if (!g_chunks[chunk].load(std::memory_order_acquire)) {
        Entry* made = new Entry[kChunkSize]();
        Entry* none = nullptr;
        if (!g_chunks[chunk].compare_exchange_strong(none, made, std::memory_order_acq_rel)) delete[] made;
    }
    slots.next = static_cast<uint32_t>(first);
    slots.end = static_cast<uint32_t>(first + kRun);
}

}  // namespace
}  // namespace lifetable

LifeToken LifeToken::Begin() {
    lifetable::ThreadSlots& slots = lifetable::t_slots;
    if (uint32_t slot = slots.free) {
        lifetable::Entry& e = lifetable::Slot(slot);
        slots.free = e.nextFree;
        return {slot, e.generation.load(std::memory_order_relaxed)};
    }
    if (slots.next == slots.end) lifetable::TakeRun(slots);
    const uint32_t slot = slots.next++;
    return {slot, lifetable::Slot(slot).generation.load(std::memory_order_relaxed)};
}

// A live slot holds the generation its life began with, an ended one the next (odd) and a freed one the
// one after (even): the generation its next life begins with. So a token that is stale (its slot freed
// or serving a later life) frees nothing.
void LifeToken::Release() const {
    if (slot_ == 0) return;
    lifetable::Entry& e = lifetable::Slot(slot_);
    const uint32_t now = e.generation.load(std::memory_order_relaxed);
    if (now != generation_ && now != generation_ + 1) return;
    e.generation.store(generation_ + 2, std::memory_order_release);
    lifetable::ThreadSlots& slots = lifetable::t_slots;
    e.nextFree = slots.free;
    slots.free = slot_;
}

}  // namespace engine
