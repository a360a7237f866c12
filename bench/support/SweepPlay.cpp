/*
 * Drives the app for the long sweeps: brings it up to the hub, launches minigames through a
 * temporary tile, plays a scripted loop of input and times frames by processor time. A launch or a
 * return home only starts the change, so RunUntilSettled follows it before SteadyFrames plays.
 * Launching and settling both need an existing game manager.
 */
#include "bench/support/SweepPlay.h"

#include <algorithm>
#include <ctime>

#include "bench/support/AppStart.h"
#include "core/game/GameManager.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "scenes/LoadingStartManager.h"
#include "scenes/SceneTable.h"

namespace benchsupport {

double ThreadMicros() {
    // Time spent waiting or used by other threads is not counted. For example, 2 s and 500000 ns
    // give 2000500 microseconds.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

double TimedFrame(engine::Engine& e) {
    double t0 = ThreadMicros();
    e.Frame(kFrame);
    return ThreadMicros() - t0;
}

std::unique_ptr<engine::Engine> StartAppToHub() {
    auto e = std::make_unique<engine::Engine>();
    Pelican::RegisterAllScenes(*e);
    e->scenes().LoadSceneAsync(Pelican::kLoadingScene, engine::LoadSceneMode::Single);
    // Gives up after 900 frames, 15 virtual seconds, and still returns the engine, so callers
    // check for the game manager themselves.
    for (int i = 0; i < 900; ++i) {
        e->Frame(kFrame);
        auto* loading = Pelican::LoadingStartManager::Instance();
        if (loading && loading->isOpenDoneLoading && Pelican::GameManager::Instance()) break;
    }
    return e;
}

void SteadyFrames(engine::Engine& e, int frames, std::vector<double>& times) {
    auto& in = engine::Input::Of(e);
    // Null when the microphone is not the simulated one; the singing is then left out and the
    // other inputs still run.
    auto* mic = dynamic_cast<engine::device::SimulatedMicrophone*>(
        &e.System<engine::PlatformServices>().microphone());
    const engine::Vector2 centre{540, 960};
    engine::Vector3 rest = in.acceleration();
    for (int i = 0; i < frames; ++i) {
        // The script repeats every 300 frames and starts over with each call. A call of 90 frames
        // gets the first tap and the drag, but not the shake at 100.
        int phase = i % 300;
        if (phase == 20 || phase == 240) in.InjectPointerDown(0, centre);
        if (phase == 22 || phase == 242) in.InjectPointerUp(0, centre);
        if (phase == 60) in.InjectPointerDown(0, {340, 700});
        // The drag moves 30 units a frame, from x 370 at phase 61 to 670 at phase 71, and is
        // released at 700.
        if (phase > 60 && phase < 72)
            in.InjectPointerMove(0, {340.0f + 30.0f * static_cast<float>(phase - 60), 760});
        if (phase == 72) in.InjectPointerUp(0, {700, 760});
        if (phase == 100) in.SetAcceleration({rest.x + 6.0f, rest.y, rest.z});
        if (phase == 101) in.SetAcceleration(rest);
        if (phase == 140) in.InjectPointerDown(0, {540, 600});
        if (phase == 200) in.InjectPointerUp(0, {540, 600});
        if (mic && phase == 150) mic->SetConstantLoudness(0.7f);
        if (mic && phase == 220) mic->SetConstantLoudness(0.0f);
        times.push_back(TimedFrame(e));
    }
}

void LaunchMinigame(engine::Engine& e, int level) {
    auto* gm = Pelican::GameManager::Instance();
    engine::SceneObject* standIn = e.CreateObject("SweepTile");
    standIn->SetActive(false);
    auto* tile = standIn->AddComponent<Pelican::ItemChooseLevel>();
    tile->numChoose = level;
    // The tile also needs its position in the chooser list; without a match numBtn keeps its
    // initial value.
    for (size_t i = 0; i < gm->ListLevelChoose.size(); ++i)
        if (static_cast<int>(gm->ListLevelChoose[i]) == level) tile->numBtn = static_cast<int>(i);
    tile->CallBackChooseLvl(false);
    e.Destroy(standIn);
}

double RunUntilSettled(engine::Engine& e, double startedMicros, std::vector<double>* times) {
    auto* gm = Pelican::GameManager::Instance();
    double worst = 0.0;
    int settled = -1;
    // If loading is over after frame 12, the last frame run is 71. A load that never ends stops at
    // 900 frames.
    for (int i = 0; i < 900 && (settled < 0 || i < settled + 60); ++i) {
        double t = TimedFrame(e) + (i == 0 ? startedMicros : 0.0);
        if (times) times->push_back(t);
        worst = std::max(worst, t);
        if (settled < 0 && !gm->IsLevelLoading()) settled = i;
    }
    return worst;
}

}  // namespace benchsupport
