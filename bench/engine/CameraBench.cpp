#include <benchmark/benchmark.h>

#include "engine/device/SimulatedCameraDevice.h"

namespace {

// One frame of a playing 1280 x 720 camera stream that nobody reads (a preview behind the game).
void BM_CameraTickUnwatched(benchmark::State& state) {
    engine::device::SimulatedCameraDevice cameras;
    auto texture = cameras.Open("", 1280, 720, 60);
    texture->Play();
    for (auto _ : state) {
        cameras.Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(texture->FrameCount());
    }
}
BENCHMARK(BM_CameraTickUnwatched)->Unit(benchmark::kMicrosecond);

// The same stream with its picture read every frame (a photo taken, a texture copied).
void BM_CameraTickRead(benchmark::State& state) {
    engine::device::SimulatedCameraDevice cameras;
    auto texture = cameras.Open("", 1280, 720, 60);
    texture->Play();
    for (auto _ : state) {
        cameras.Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(texture->Pixels().data());
    }
}
BENCHMARK(BM_CameraTickRead)->Unit(benchmark::kMicrosecond);

}  // namespace
