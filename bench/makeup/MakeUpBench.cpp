/*
 * Times one engine frame of a cleaning step while a finger drags over its masks. The Scrub
 * constructor wires camera, manager, level, tool, masks and spots together by hand, enters the
 * step and leaves the pointer pressed. The benchmark then only moves that pointer and runs a frame
 * per move, so set-up and the initial press are not timed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/ActionMultiClean.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpManager.h"

namespace {

namespace mu = TobiRK::Minigame::MakeUpASMR;

// A multi-layer scrub at work: six 512 x 512 masks under one working point and a checker of 200 spots that
// the stroke never reaches, so every frame tests them all.
struct Scrub {
    engine::Engine engine;
    mu::ActionMultiClean* step = nullptr;
    Scrub() {
        engine::SceneObject* cam = engine.CreateObject("Camera");
        cam->transform()->setPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 10.0f;
        engine::SceneObject* managerObj = engine.CreateObject("MakeUpManager");
        auto* manager = managerObj->AddComponent<mu::MakeUpManager>();
        manager->mainCamera = camera;
        engine::SceneObject* levelObj = engine.CreateObject("Level");
        auto* level = levelObj->AddComponent<mu::LevelController>();
        step = levelObj->CreateChild("Step")->AddComponent<mu::ActionMultiClean>();
        engine::SceneObject* tool = engine.CreateObject("Tool");
        engine::SceneObject* tip = tool->CreateChild("Tip");
        step->ObjectUpdate = tool->transform();
        // The tip is a child of the tool, so whatever moves the tool carries the checked point
        // with it.
        step->tranformCheck = tip->transform();
        engine::Sprite layer("BenchLayer", {512, 512});
        // The sprite has to be registered before the loop, where each of the six renderers fetches
        // it by name.
        engine::SpriteLibrary::Of(engine).Register(layer);
        for (int k = 0; k < 6; ++k) {
            std::string name("Mask_");
            name.append(std::to_string(k));
            engine::SceneObject* o = engine.CreateObject(name);
            // The masks stand one unit apart, from x = -2.5 to x = 2.5, centred on the camera's
            // axis.
            o->transform()->setPosition({-2.5f + static_cast<float>(k), 0, 0});
            o->AddComponent<engine::SpriteRenderer>()->sprite =
                engine::SpriteLibrary::Of(engine).Get("BenchLayer");
            auto* card = o->AddComponent<engine::ScratchCard>();
            card->brushSize = 90.0f;
            auto* holder = o->AddComponent<engine::ScratchCardManager>();
            holder->Card = card;
            holder->SpriteCard = o;
            step->scratchCardManagers.emplace_back(holder);
        }
        engine::SceneObject* spots = engine.CreateObject("Spots");
        step->checkPoints = spots->AddComponent<mu::CheckPoints>();
        for (int i = 0; i < 200; ++i) {
            engine::SceneObject* p = spots->CreateChild("Spot");
            // Ten rows of 20 spots, with x from -3.0 to 2.7 and y from 40 to 49. Spot 45 has
            // column 5 and row 2 and stands at (-1.5, 42). The camera is at y = 0 with an
            // orthographic size of 10, so even the top of its view lies far below them.
            p->transform()->setPosition(
                {static_cast<float>(i % 20) * 0.3f - 3.0f, 40.0f + static_cast<float>(i / 20), 0});
            step->checkPoints->pointsCheck.emplace_back(p->transform());
        }
        // The reset follows the filling of the list, so that all 200 spots are there when it runs.
        step->checkPoints->ResetCheckPoint();
        level->levelSteps.emplace_back(step);
        level->numNow = 1;
        manager->levelController = level;
        manager->isStartLevel = true;
        // The step is entered only after its tool, masks, spots, level and manager are in place.
        step->Enter();
        step->StartTouchMove();
        engine.RunFrames(2);
        // The press gets a frame of its own and is not released, so every later move belongs to
        // one long drag.
        engine::Input::Of(engine).InjectPointerDown(0, {540, 960});
        engine.RunFrames(1);
    }
};

void BM_MultiCleanDragFrame(benchmark::State& state) {
    Scrub s;
    engine::Input& input = engine::Input::Of(s.engine);
    int i = 0;
    for (auto _ : state) {
        // A sweep takes 40 frames, 12 pixels each, from x = 300 to 768; the next starts again at
        // 300 with y 40 higher. After 8 sweeps, or 320 frames, the path repeats. For i = 85, 85 %
        // 40 = 5 gives x = 360 and 85 / 40 = 2 gives y = 880.
        float x = 300.0f + static_cast<float>(i % 40) * 12.0f;
        float y = 800.0f + static_cast<float>((i / 40) % 8) * 40.0f;
        input.InjectPointerMove(0, {x, y});
        s.engine.Frame(1.0 / 60.0);
        ++i;
    }
    benchmark::DoNotOptimize(s.step->checkPoints->intCheck);
}
BENCHMARK(BM_MultiCleanDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
