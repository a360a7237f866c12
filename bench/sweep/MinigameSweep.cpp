// Opens every minigame of the list the way a play script's load-minigame does (the hub tile's own launch),
// plays steady frames with taps, drags, a shake, a hold and singing, and goes home. Prints one row per
// minigame, and one for the hub: the steady frame's mean and 99th percentile, the busiest frame of the
// open and the busiest frame of the way home, in microseconds of this thread's processor time and as
// ratios of the hub's steady mean measured in the same run. The hub's row gives, as its open, the
// processor time from start-up to a hub that takes taps.
//
//   minigame_sweep [--sweeps N] [--frames N] [--repeat N] [--only WORD] [--goals] [--census] [--spread]
//
// With several sweeps every figure is the median over them. --repeat N opens each minigame N times in a
// sweep, and its figures are the medians over those openings (the first, cold opening counts once). --goals
// ends with status 1 when a figure is over the frame-cost goals (steady mean 200, p99 500, open 2000, home
// 500 microseconds; median open 500), or an open is over 250 times the hub's steady mean or a way home
// over 60 times it; the minigames over the ratio goals are named.
// --census prints, for each minigame, the largest subtrees of its scene by object count. --spread prints,
// for each minigame, the fastest, tenth, quarter and middle of its ways home (with --repeat, a figure that
// a busy machine disturbs less than the median). Under a profiler (bench/support/ProfileWindow.h) each way
// home's call and first frame are a window of their own.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AppStart.h"
#include "bench/support/ProfileWindow.h"
#include "bench/support/SweepPlay.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace {

using benchsupport::kFrame;

struct Row {
    std::string name;
    double mean = 0, p99 = 0, open = 0, home = 0;
    int objects = 0;  // objects of the minigame's scenes once it is open
};

int CountObjects(const engine::SceneObject* o) {
    int n = 1;
    for (const auto& ch : o->children()) n += CountObjects(ch.get());
    return n;
}

// The largest subtrees down to a depth, by object count: where a scene's objects are.
void Census(const engine::SceneObject* o, const std::string& path, int depth,
            std::vector<std::pair<int, std::string>>& out) {
    out.emplace_back(CountObjects(o), path);
    if (depth == 0) return;
    for (const auto& ch : o->children()) Census(ch.get(), path + "/" + ch->name(), depth - 1, out);
}

void PrintCensus(engine::Engine& e, const std::string& name) {
    std::vector<std::pair<int, std::string>> subtrees;
    auto scenes = e.scenes().AllScenes();
    for (size_t i = 1; i + 1 < scenes.size(); ++i)
        for (engine::SceneObject* root : scenes[i]->GetRootGameObjects())
            Census(root, root->name(), 4, subtrees);
    std::sort(subtrees.begin(), subtrees.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("%s: largest subtrees\n", name.c_str());
    for (size_t i = 0; i < subtrees.size() && i < 15; ++i)
        std::printf("  %6d  %s\n", subtrees[i].first, subtrees[i].second.c_str());
}

// Objects in the scenes loaded after the master scene (the minigame's own).
int MinigameObjects(engine::Engine& e) {
    int n = 0;
    auto scenes = e.scenes().AllScenes();
    for (size_t i = 1; i + 1 < scenes.size(); ++i)
        for (engine::SceneObject* root : scenes[i]->GetRootGameObjects()) n += CountObjects(root);
    return n;
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double Median(std::vector<double> v) {
    return Percentile(std::move(v), 0.5);
}

void PrintSpread(const std::string& name, std::vector<double> homes) {
    std::sort(homes.begin(), homes.end());
    std::printf("home spread %-24s fastest %7.1f  tenth %7.1f  quarter %7.1f  middle %7.1f  (%zu)\n",
                name.c_str(), homes.front(), homes[homes.size() / 10], homes[homes.size() / 4],
                homes[homes.size() / 2], homes.size());
}

std::vector<Row> Sweep(int frames, int repeat, const std::string& only, bool census, bool spread) {
    std::vector<Row> rows;
    double t0 = benchsupport::ThreadMicros();
    auto e = benchsupport::StartAppToHub();
    // Processor time from the engine's creation to a hub that takes taps (the frames run after it for
    // the hub's entrance are left out).
    double startMicros = benchsupport::ThreadMicros() - t0;
    e->RunFrames(120, kFrame);
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) {
        std::fprintf(stderr, "minigame_sweep: the hub did not come up\n");
        std::exit(2);
    }
    {
        std::vector<double> hub;
        benchsupport::SteadyFrames(*e, frames, hub);
        double sum = 0;
        for (double t : hub) sum += t;
        rows.push_back({"hub", sum / static_cast<double>(hub.size()), Percentile(hub, 0.99), startMicros, 0});
    }
    for (size_t level = 0; level < gm->listLevels.size(); ++level) {
        std::string name = gm->MinigameName(static_cast<int>(level));
        if (!only.empty() && name != only) continue;
        if (gm->listLevels[level].empty()) continue;
        Row row;
        row.name = name;
        std::vector<double> opens, homes, means, p99s;
        for (int r = 0; r < repeat; ++r) {
            double tapped = benchsupport::ThreadMicros();
            benchsupport::LaunchMinigame(*e, static_cast<int>(level));
            opens.push_back(benchsupport::RunUntilSettled(*e, benchsupport::ThreadMicros() - tapped));
            row.objects = MinigameObjects(*e);
            if (census && r == 0) PrintCensus(*e, name);
            std::vector<double> steady;
            benchsupport::SteadyFrames(*e, frames, steady);
            double sum = 0;
            for (double t : steady) sum += t;
            means.push_back(sum / static_cast<double>(steady.size()));
            p99s.push_back(Percentile(steady, 0.99));
            const bool window = benchsupport::ProfileWindow::Active();
            if (window) benchsupport::ProfileWindow::Open();
            double leaving = benchsupport::ThreadMicros();
            if (auto* mgr = Pelican::GameManager::Instance()) mgr->LoadHome();
            if (window) {
                e->Frame(kFrame);
                benchsupport::ProfileWindow::Close();
            }
            homes.push_back(benchsupport::RunUntilSettled(*e, benchsupport::ThreadMicros() - leaving));
            e->RunFrames(30, kFrame);
        }
        row.open = Median(opens);
        row.home = Median(homes);
        if (spread) PrintSpread(name, homes);
        row.mean = Median(means);
        row.p99 = Median(p99s);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    int sweeps = 1, frames = 300, repeat = 1;
    bool goals = false, census = false, spread = false;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--sweeps" && i + 1 < argc) {
            sweeps = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::max(10, std::atoi(argv[++i]));
        } else if (a == "--repeat" && i + 1 < argc) {
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (a == "--goals") {
            goals = true;
        } else if (a == "--census") {
            census = true;
        } else if (a == "--spread") {
            spread = true;
        } else {
            std::fprintf(stderr,
                         "usage: minigame_sweep [--sweeps N] [--frames N] [--repeat N] [--only WORD] "
                         "[--goals] [--census] [--spread]\n");
            return 2;
        }
    }
    engine::Log::SetEnabled(false);
    std::vector<std::vector<Row>> all;
    for (int s = 0; s < sweeps; ++s) all.push_back(Sweep(frames, repeat, only, census && s == 0, spread));

    std::vector<Row> rows;
    for (size_t r = 0; r < all.front().size(); ++r) {
        std::vector<double> mean, p99, open, home;
        for (const auto& sweep : all) {
            if (r >= sweep.size()) continue;
            mean.push_back(sweep[r].mean);
            p99.push_back(sweep[r].p99);
            open.push_back(sweep[r].open);
            home.push_back(sweep[r].home);
        }
        rows.push_back({all.front()[r].name, Median(mean), Median(p99), Median(open), Median(home),
                        all.front()[r].objects});
    }

    double hub = std::max(rows.front().mean, 1e-3);
    std::printf("%-28s %9s %9s %9s %9s   %8s %8s %8s %8s %8s\n", "minigame", "mean_us", "p99_us", "open_us",
                "home_us", "mean/hub", "p99/hub", "open/hub", "home/hub", "objects");
    constexpr double kOpenRatio = 250.0, kHomeRatio = 60.0;
    int over = 0;
    std::string overRatio;
    std::vector<double> opens;
    for (const Row& r : rows) {
        std::printf("%-28s %9.1f %9.1f %9.1f %9.1f   %8.1f %8.1f %8.1f %8.1f %8d\n", r.name.c_str(), r.mean,
                    r.p99, r.open, r.home, r.mean / hub, r.p99 / hub, r.open / hub, r.home / hub, r.objects);
        if (r.name == "hub") continue;
        opens.push_back(r.open);
        if (r.mean > 200 || r.p99 > 500 || r.open > 2000 || r.home > 500) ++over;
        if (r.open / hub > kOpenRatio) overRatio += " " + r.name + " (open)";
        if (r.home / hub > kHomeRatio) overRatio += " " + r.name + " (home)";
    }
    double medianOpen = Median(opens);
    std::printf("median open %.1f us; %d of %zu minigames over a frame-cost goal\n", medianOpen, over,
                opens.size());
    std::printf("over %.0fx the hub frame to open or %.0fx to go home:%s\n", kOpenRatio, kHomeRatio,
                overRatio.empty() ? " none" : overRatio.c_str());
    if (goals && (over > 0 || medianOpen > 500 || !overRatio.empty())) return 1;
    return 0;
}
