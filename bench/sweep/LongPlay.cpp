// A long play in one process: passes over every minigame of the list, each opened the way its hub tile's
// launch does, played with taps, drags, a shake, a hold and singing, and left for the hub. Along the way
// every visit buys a star pack and watches a rewarded video, and every challenge game is won. Prints one
// row per pass: its processor time, the resident memory at its end and its busiest frame, in
// microseconds (megabytes) and as ratios of the hub's steady frame measured in the same run.
//
//   long_play [--passes N] [--frames N] [--only WORD [--visits N]] [--goals]
//
// --only WORD makes each pass N visits (10 by default) of that one minigame instead.
//
// --goals ends with status 1 when the processor time of a pass from the second on, or the resident memory
// at its end, is more than 10 % off the second pass's, or when a frame after the first pass takes more
// than 2 milliseconds.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/support/AppStart.h"
#include "bench/support/SweepPlay.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "services/ads/AdManager.h"
#include "services/ads/IapController.h"

namespace {

using benchsupport::kFrame;

constexpr double kFrameGoalMicros = 2000.0;
constexpr double kFlatGoal = 0.10;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Slow {
    int pass;
    std::string minigame;
    const char* phase;
    double micros;
};

struct Pass {
    std::map<std::string, double> visitMicros;  // processor time of each minigame's visit
    double cpuMicros = 0;
    double residentMb = 0;
    double worstMicros = 0;
    std::string worstWhere;
    int wins = 0;
};

// Frames of one phase of a visit: each over the frame goal is kept.
void Note(const std::vector<double>& times, int pass, const std::string& minigame, const char* phase,
          Pass& row, std::vector<Slow>& slow) {
    for (double t : times) {
        if (t > row.worstMicros) {
            row.worstMicros = t;
            row.worstWhere = minigame + " (" + phase + ")";
        }
        if (t > kFrameGoalMicros) slow.push_back({pass, minigame, phase, t});
    }
}

// Wins the challenge game of the open minigame, if it is one: its win sequence and records.
bool WinChallengeGame(engine::Engine& e) {
    for (Challenge::ChallengeGame* game : e.FindObjectsOfType<Challenge::ChallengeGame>())
        if (game->Win(1)) return true;
    return false;
}

Pass PlayPass(engine::Engine& e, int pass, int frames, const std::string& only, int visits,
              std::vector<Slow>& slow) {
    auto* gm = Pelican::GameManager::Instance();
    Pass row;
    const double started = benchsupport::ThreadMicros();
    std::vector<size_t> levels;
    for (size_t level = 0; level < gm->listLevels.size(); ++level) {
        if (gm->listLevels[level].empty()) continue;
        if (only.empty()) {
            levels.push_back(level);
        } else if (gm->MinigameName(static_cast<int>(level)) == only) {
            levels.insert(levels.end(), static_cast<size_t>(visits), level);
        }
    }
    for (size_t level : levels) {
        const std::string name = gm->MinigameName(static_cast<int>(level));
        std::vector<double> times;
        const double visitStarted = benchsupport::ThreadMicros();
        double tapped = visitStarted;
        benchsupport::LaunchMinigame(e, static_cast<int>(level));
        benchsupport::RunUntilSettled(e, benchsupport::ThreadMicros() - tapped, &times);
        Note(times, pass, name, "open", row, slow);

        // The purchase is answered a second later and the video closes two seconds after it opens, both
        // inside the steady frames.
        times.clear();
        double bought = benchsupport::ThreadMicros();
        if (gm->iap) gm->iap->PurchaseProduct(IdPack::PACK_STAMP_1);
        if (auto* ads = Pelican::AdManager::Instance()) ads->ShowAdsReward([] {}, "long_play", true);
        double boughtMicros = benchsupport::ThreadMicros() - bought;
        benchsupport::SteadyFrames(e, frames / 2, times);
        if (!times.empty()) times.front() += boughtMicros;
        double won = benchsupport::ThreadMicros();
        if (WinChallengeGame(e)) ++row.wins;
        double wonMicros = benchsupport::ThreadMicros() - won;
        size_t first = times.size();
        benchsupport::SteadyFrames(e, frames - frames / 2, times);
        if (times.size() > first) times[first] += wonMicros;
        Note(times, pass, name, "play", row, slow);

        times.clear();
        double leaving = benchsupport::ThreadMicros();
        gm->LoadHome();
        benchsupport::RunUntilSettled(e, benchsupport::ThreadMicros() - leaving, &times);
        for (int i = 0; i < 30; ++i) times.push_back(benchsupport::TimedFrame(e));
        Note(times, pass, name, "home", row, slow);
        row.visitMicros[name] += benchsupport::ThreadMicros() - visitStarted;
    }
    row.cpuMicros = benchsupport::ThreadMicros() - started;
    row.residentMb = ResidentMegabytes();
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    int passes = 25, frames = 180, visits = 10;
    std::string only;
    bool goals = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--passes" && i + 1 < argc) {
            passes = std::max(2, std::atoi(argv[++i]));
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::max(10, std::atoi(argv[++i]));
        } else if (a == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (a == "--visits" && i + 1 < argc) {
            visits = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--goals") {
            goals = true;
        } else {
            std::fprintf(stderr,
                         "usage: long_play [--passes N] [--frames N] [--only WORD [--visits N]] [--goals]\n");
            return 2;
        }
    }
    engine::Log::SetEnabled(false);
    auto e = benchsupport::StartAppToHub();
    e->RunFrames(120, kFrame);
    if (!Pelican::GameManager::Instance()) {
        std::fprintf(stderr, "long_play: the hub did not come up\n");
        return 2;
    }
    std::vector<double> hubFrames;
    benchsupport::SteadyFrames(*e, 300, hubFrames);
    double hub = 0;
    for (double t : hubFrames) hub += t;
    hub = std::max(hub / static_cast<double>(hubFrames.size()), 1e-3);

    std::vector<Slow> slow;
    std::vector<Pass> rows;
    std::printf("hub steady frame %.2f us\n", hub);
    std::printf("%4s %10s %10s %9s %9s %9s %5s  %s\n", "pass", "cpu_ms", "cpu/hub", "rss_mb", "worst_us",
                "worst/hub", "wins", "worst frame");
    for (int p = 1; p <= passes; ++p) {
        rows.push_back(PlayPass(*e, p, frames, only, visits, slow));
        const Pass& r = rows.back();
        std::printf("%4d %10.1f %10.0f %9.1f %9.1f %9.1f %5d  %s\n", p, r.cpuMicros / 1e3, r.cpuMicros / hub,
                    r.residentMb, r.worstMicros, r.worstMicros / hub, r.wins, r.worstWhere.c_str());
        std::fflush(stdout);
    }

    const Pass& second = rows[1];
    double cpuOff = 0, rssOff = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        cpuOff = std::max(cpuOff, std::abs(rows[i].cpuMicros / second.cpuMicros - 1.0));
        rssOff = std::max(rssOff, std::abs(rows[i].residentMb / second.residentMb - 1.0));
    }
    // The visits that grew most from the second pass to the last three (their mean).
    std::vector<std::pair<double, std::string>> growth;
    for (const auto& [name, first] : second.visitMicros) {
        double last = 0;
        int n = 0;
        for (size_t i = rows.size() >= 4 ? rows.size() - 3 : 1; i < rows.size(); ++i, ++n)
            last += rows[i].visitMicros[name];
        if (n > 0 && first > 0) growth.emplace_back(last / n / first, name);
    }
    std::sort(growth.rbegin(), growth.rend());
    std::printf("visits grown most from pass 2 to the last passes:");
    for (size_t i = 0; i < growth.size() && i < 6; ++i)
        std::printf(" %s x%.2f", growth[i].second.c_str(), growth[i].first);
    std::printf("\n");
    int late = 0;
    for (const Slow& s : slow) {
        if (s.pass == 1) continue;
        ++late;
        if (late <= 20)
            std::printf("  over %.0f us: pass %d %s (%s) %.1f us, %.1f x hub\n", kFrameGoalMicros, s.pass,
                        s.minigame.c_str(), s.phase, s.micros, s.micros / hub);
    }
    std::printf(
        "from pass 2 on: cpu per pass within %.1f %% of pass 2, resident memory within %.1f %%; "
        "%d frames over %.0f us (%.1f x hub) after the first pass\n",
        cpuOff * 100, rssOff * 100, late, kFrameGoalMicros, kFrameGoalMicros / hub);
    // The trend, less sensitive to one pass slowed by the rest of the machine: the median of the last
    // five passes against the median of passes 2 to 6.
    auto medianCpu = [&](size_t from, size_t to) {
        std::vector<double> v;
        for (size_t i = from; i < to && i < rows.size(); ++i) v.push_back(rows[i].cpuMicros);
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double early = medianCpu(1, 6),
                 lateCpu = medianCpu(rows.size() > 5 ? rows.size() - 5 : 1, rows.size());
    std::printf(
        "trend: cpu per pass %.1f ms (%.0f x hub) in passes 2-6, %.1f ms (%.0f x hub) in the last five "
        "(%+.1f %%); resident memory %.1f MB after pass 2, %.1f MB after the last (%+.1f %%)\n",
        early / 1e3, early / hub, lateCpu / 1e3, lateCpu / hub, (lateCpu / early - 1.0) * 100,
        second.residentMb, rows.back().residentMb, (rows.back().residentMb / second.residentMb - 1.0) * 100);
    if (goals && (cpuOff > kFlatGoal || rssOff > kFlatGoal || late > 0)) return 1;
    return 0;
}
