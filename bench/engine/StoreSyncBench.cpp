// The longest wait of the main thread in a playing session's saves: 2,000 setters with a save point every
// 100 (as a win screen, a purchase or going home make), on the preference store, whose journal is folded
// in and copied by its worker thread, against the same SQLite file driven the way the store did before:
// the journal folded in by the setter's own connection, inside a commit or at the save point, on the main
// thread. The counters, in microseconds: the longest single call of the calmest session (a busy machine
// takes the thread away now and then; a wait on the disk comes back in every session), and the 99th
// percentile and median of all calls. Files go to $MG_BENCH_DIR, or a folder under the system temporary
// one (a real disk shows the syncs best).
// The board file a minigame saves as it closes (on the frame that goes home) is measured the same way:
// written with its sync waited for, and with the sync left to the data folder's worker thread.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWrites = 2000;
constexpr int kSaveEvery = 100;

std::string BenchFile(const std::string& name) {
    const char* env = std::getenv("MG_BENCH_DIR");
    fs::path base =
        env ? fs::path(env) : fs::temp_directory_path() / ("mg_store_sync_bench_" + std::to_string(getpid()));
    fs::path dir = base / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return (dir / "prefs.db").string();
}

// The store's earlier way: one connection that writes and folds the journal in on the calling thread.
class InlineCheckpointStore {
public:
    explicit InlineCheckpointStore(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(
            db_,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
            "value) WITHOUT ROWID",
            nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT INTO preferences (key, type, value) VALUES (?1, 1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &upsert_, nullptr);
    }
    ~InlineCheckpointStore() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    void SetInt(const std::string& key, int value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert_, 2, value);
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
    }
    void Save() { sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

struct Waits {
    std::vector<double> all;
    double calmestLongest = 1e300;
};

template <class Store>
void Session(Store& store, Waits& waits) {
    double longest = 0;
    for (int i = 0; i < kWrites; ++i) {
        auto start = Clock::now();
        store.SetInt("minigame_" + std::to_string(i % 400) + "_progress", i);
        if ((i + 1) % kSaveEvery == 0) store.Save();
        double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        waits.all.push_back(us);
        longest = std::max(longest, us);
    }
    waits.calmestLongest = std::min(waits.calmestLongest, longest);
}

void Report(benchmark::State& state, Waits& w) {
    std::vector<double>& waits = w.all;
    std::sort(waits.begin(), waits.end());
    state.counters["longest_us"] = w.calmestLongest;
    state.counters["p99_us"] = waits[waits.size() * 99 / 100];
    state.counters["median_us"] = waits[waits.size() / 2];
}

void BM_MainThreadWaits_Store(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    const std::string path = BenchFile("store");
    Waits waits;
    for (auto _ : state) {
        auto store = engine::PreferenceStore::Open(path);
        Session(*store, waits);
        state.PauseTiming();
        store.reset();  // the close waits for the worker: not a frame
        state.ResumeTiming();
    }
    Report(state, waits);
}
BENCHMARK(BM_MainThreadWaits_Store)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_MainThreadWaits_InlineCheckpoints(benchmark::State& state) {
    const std::string path = BenchFile("inline");
    Waits waits;
    for (auto _ : state) {
        InlineCheckpointStore store(path);
        Session(store, waits);
    }
    Report(state, waits);
}
BENCHMARK(BM_MainThreadWaits_InlineCheckpoints)->Unit(benchmark::kMillisecond)->Iterations(7);

// A board of 40 pieces as the drop-and-merge game writes it, saved 60 times in a session.
constexpr int kBoardSaves = 60;

std::string BoardText() {
    std::string text = "{\n    \"points\": [\n";
    for (int i = 0; i < 40; ++i) {
        if (i) text += ",\n";
        text += "        {\n            \"x\": -1.25,\n            \"y\": " + std::to_string(i * 0.3) +
                ",\n            \"z\": 0.5,\n            \"TypeFruits\": " + std::to_string(1 + i % 11) +
                "\n        }";
    }
    return text + "\n    ]\n}";
}

// Each save is timed alone; between two saves (untimed) the game plays on, here until the syncs are done.
template <class Save, class Between>
void BoardSession(Save save, Between between, Waits& waits) {
    double longest = 0;
    for (int i = 0; i < kBoardSaves; ++i) {
        auto start = Clock::now();
        save(i);
        double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        waits.all.push_back(us);
        longest = std::max(longest, us);
        between();
    }
    waits.calmestLongest = std::min(waits.calmestLongest, longest);
}

void BM_MainThreadWaits_BoardFileSynced(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::DataFolder folder(fs::path(BenchFile("board_synced")).parent_path().string());
    const std::string text = BoardText();
    Waits waits;
    for (auto _ : state)
        BoardSession([&](int) { folder.WriteTextAtomic("points.json", text); }, [] {}, waits);
    Report(state, waits);
}
BENCHMARK(BM_MainThreadWaits_BoardFileSynced)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_MainThreadWaits_BoardFileSyncedLater(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::DataFolder folder(fs::path(BenchFile("board_later")).parent_path().string());
    const std::string text = BoardText();
    Waits waits;
    // The worker's syncs are not a frame.
    for (auto _ : state)
        BoardSession([&](int) { folder.WriteTextSyncedLater("points.json", text); },
                     [&] { folder.FlushSyncs(); }, waits);
    Report(state, waits);
}
BENCHMARK(BM_MainThreadWaits_BoardFileSyncedLater)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace
