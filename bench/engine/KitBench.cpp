#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/destruct/SpriteCutter.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/scene/SceneObject.h"

namespace {

// One frame (physics step, rope step, draw list) with a rope of 100 pieces: bent at 99 corners on a
// spiral, its hand swinging under gravity.
void BM_RopeFrame100Pieces(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    e.sceneBuilders().Register("Bench", [](engine::Scene&) {});
    e.scenes().LoadSceneImmediate("Bench");
    engine::SceneObject* o = e.CreateObject("Rope");
    engine::SceneObject* hand = o->CreateChild("Hand");
    hand->transform()->setPosition({30, 0, 0});
    hand->AddComponent<engine::Rigidbody2D>()->setGravityScale(0);
    hand->AddComponent<engine::CircleCollider2D>()->setRadius(0.1f);
    auto* rope = o->AddComponent<engine::Rope>();
    std::vector<engine::Vector2> corners;
    for (int i = 1; i < 100; ++i) {
        float a = static_cast<float>(i) * 0.35f;
        corners.push_back(
            {std::cos(a) * static_cast<float>(i) * 0.3f, std::sin(a) * static_cast<float>(i) * 0.3f});
    }
    e.RunFrames(1);
    rope->SetCorners(corners);
    rope->maxLength = rope->Length();
    e.RunFrames(1);
    for (auto _ : state) {
        e.Frame(0.02);
        benchmark::DoNotOptimize(engine::RenderQueue::BuildFrame(e));
    }
    state.counters["pieces"] = rope->pieceCount();
}
BENCHMARK(BM_RopeFrame100Pieces)->Unit(benchmark::kMicrosecond);

// Cutting a sprite whose outline is a 64-point polygon collider in two (pieces with colliders and
// bodies included).
void BM_CutSprite64PointOutline(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    e.sceneBuilders().Register("Bench", [](engine::Scene&) {});
    e.scenes().LoadSceneImmediate("Bench");
    auto sprite = std::make_shared<engine::Sprite>("item", engine::Vector2{200, 200}, 100.0f);
    std::vector<engine::Vector2> outline;
    for (int i = 0; i < 64; ++i) {
        float a = 2 * engine::Mathf::PI * static_cast<float>(i) / 64.0f;
        float r = 1.0f + 0.15f * std::sin(a * 5);
        outline.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneObject* item = e.CreateObject("Item");
        item->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
        item->AddComponent<engine::PolygonCollider2D>()->setPoints(outline);
        state.ResumeTiming();
        engine::SpriteCut cut = engine::SpriteCutter::Cut(item, {-0.3f, -2}, {0.4f, 2});
        benchmark::DoNotOptimize(cut);
        state.PauseTiming();
        // A frame steps the world and removes the pieces again (the world's move list would grow otherwise).
        for (engine::SceneObject* p : cut.pieces) e.Destroy(p);
        e.Frame(0.02);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CutSprite64PointOutline)->Unit(benchmark::kMicrosecond);

}  // namespace
