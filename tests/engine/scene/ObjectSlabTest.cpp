#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/scene/ObjectSlab.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

// Under AddressSanitizer the slabs hand every block to the general heap, so reuse is not checked there.
#if defined(__SANITIZE_ADDRESS__)
#define MG_SLABS_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MG_SLABS_POOLED 0
#endif
#endif
#ifndef MG_SLABS_POOLED
#define MG_SLABS_POOLED 1
#endif

namespace {

// Blocks of mixed sizes, filled with their own pattern: none overlaps another, each keeps the heap's
// alignment, and a released block of a size is handed out again for that size.
TEST(ObjectSlabTest, BlocksAreAlignedApartAndReusedBySize) {
    const std::vector<size_t> sizes = {1, 8, 16, 17, 120, 128, 333, 1024, 1025, 4000};
    std::vector<std::pair<unsigned char*, size_t>> blocks;
    for (int round = 0; round < 50; ++round)
        for (size_t size : sizes) {
            auto* p = static_cast<unsigned char*>(ObjectSlab::Allocate(size));
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << size;
            std::memset(p, static_cast<int>(blocks.size() & 0xFF), size);
            blocks.emplace_back(p, size);
        }
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t k = 0; k < blocks[i].second; ++k)
            ASSERT_EQ(blocks[i].first[k], static_cast<unsigned char>(i & 0xFF))
                << "block " << i << " overwritten";

    std::set<unsigned char*> released;
    for (auto& [p, size] : blocks)
        if (size > 112 && size <= 128) released.insert(p);  // the class of 120 and 128 bytes
    for (auto& [p, size] : blocks) ObjectSlab::Release(p, size);
#if MG_SLABS_POOLED
    std::vector<unsigned char*> again;
    for (size_t i = 0; i < released.size(); ++i) {
        again.push_back(static_cast<unsigned char*>(ObjectSlab::Allocate(120)));
        EXPECT_TRUE(released.count(again.back())) << "a block of the same size class is reused";
    }
    for (unsigned char* p : again) ObjectSlab::Release(p, 120);
#endif
}

// Threads allocate and release at once without a lock between them (each has its own lists), and a block
// made on one thread and released on another is sound to hand out again there.
TEST(ObjectSlabTest, ThreadsAllocateAtOnceAndABlockMayBeReleasedOnAnotherThread) {
    auto churn = [](unsigned char mark, std::vector<unsigned char*>* keep) {
        for (int round = 0; round < 200; ++round) {
            std::vector<unsigned char*> blocks;
            for (int i = 0; i < 64; ++i) {
                auto* p = static_cast<unsigned char*>(ObjectSlab::Allocate(48));
                std::memset(p, mark, 48);
                blocks.push_back(p);
            }
            for (unsigned char* p : blocks)
                for (int k = 0; k < 48; ++k)
                    if (p[k] != mark) return false;
            for (size_t i = 0; i < blocks.size(); ++i) {
                if (keep && round == 0 && i % 2 == 0)
                    keep->push_back(blocks[i]);  // released by the main thread later
                else
                    ObjectSlab::Release(blocks[i], 48);
            }
        }
        return true;
    };
    std::vector<unsigned char*> handedOver;
    bool workerOk = false;
    std::thread worker([&] { workerOk = churn(0xA5, &handedOver); });
    const bool mainOk = churn(0x5A, nullptr);
    worker.join();
    EXPECT_TRUE(workerOk);
    EXPECT_TRUE(mainOk);
    for (unsigned char* p : handedOver) ObjectSlab::Release(p, 48);
    EXPECT_TRUE(churn(0x3C, nullptr));
}

struct alignas(64) WideState {
    float lanes[16] = {};
};

class WideComponent : public Component {
public:
    WideState state;
    void Update() override { state.lanes[0] += 1.0f; }
};

class ObjectSlabEngineTest : public testsupport::EngineTest {};

// An over-aligned component keeps its alignment (it does not come from the slabs' 16-byte blocks), updates,
// and goes at unload.
TEST_F(ObjectSlabEngineTest, AnOverAlignedComponentKeepsItsAlignmentAndUpdates) {
    LoadScene("Wide", [](Scene& s) {
        for (int i = 0; i < 64; ++i) s.CreateObject("W")->AddComponent<WideComponent>();
    });
    RunFrames(3);
    std::vector<WideComponent*> found = E().FindObjectsOfType<WideComponent>();
    ASSERT_EQ(found.size(), 64u);
    for (WideComponent* c : found) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(c) % 64, 0u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(&c->state) % 64, 0u);
        EXPECT_FLOAT_EQ(c->state.lanes[0], 3.0f);  // one update a frame
    }
    LoadScene("Empty", [](Scene&) {});
    EXPECT_EQ(E().FindObjectsOfType<WideComponent>().size(), 0u);
}

}  // namespace
