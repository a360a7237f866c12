// One setter on a store of 2,000 keys: the SQLite store (one upsert per setter) against the common
// mobile preference file that rewrites all its keys as XML, atomically, on every setter. Also the cold
// open of a 2,000-key SQLite store. Files go to $MG_BENCH_DIR, or a folder under the system temporary one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeyCount = 2000;

std::string BenchFolder(const std::string& name) {
    const char* env = std::getenv("MG_BENCH_DIR");
    fs::path base =
        env ? fs::path(env) : fs::temp_directory_path() / ("mg_prefs_bench_" + std::to_string(getpid()));
    fs::path dir = base / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeyCount; ++i) keys.push_back("minigame_" + std::to_string(i) + "_progress");
    return keys;
}

// A store of typed values, like the game's: a third each of ints, floats and short texts.
template <class Store>
void Fill(Store& store, const std::vector<std::string>& keys) {
    for (int i = 0; i < kKeyCount; ++i) {
        switch (i % 3) {
            case 0:
                store.SetInt(keys[i], i);
                break;
            case 1:
                store.SetFloat(keys[i], i * 0.25f);
                break;
            default:
                store.SetString(keys[i], "2026-01-01 12:00:" + std::to_string(i % 60));
                break;
        }
    }
}

// The comparison store: every setter writes the whole map out as an XML file through a temporary
// file and a rename.
class WholeFileStore {
public:
    WholeFileStore(std::string path, bool sync) : path_(std::move(path)), sync_(sync) {}

    void SetInt(const std::string& key, int v) { Set(key, v); }
    void SetFloat(const std::string& key, float v) { Set(key, v); }
    void SetString(const std::string& key, const std::string& v) { Set(key, v); }
    void SetQuietly(const std::string& key, std::variant<int, float, std::string> v) {
        values_[key] = std::move(v);
    }

private:
    void Set(const std::string& key, std::variant<int, float, std::string> v) {
        values_[key] = std::move(v);
        Flush();
    }

    static void Escape(std::string& out, const std::string& text) {
        for (char c : text) {
            switch (c) {
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '&':
                    out += "&amp;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                default:
                    out += c;
            }
        }
    }

    void Flush() {
        std::string xml = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
        for (const auto& [key, value] : values_) {
            if (const int* i = std::get_if<int>(&value)) {
                xml += "    <int name=\"";
                Escape(xml, key);
                xml += "\" value=\"" + std::to_string(*i) + "\" />\n";
            } else if (const float* f = std::get_if<float>(&value)) {
                xml += "    <float name=\"";
                Escape(xml, key);
                xml += "\" value=\"" + std::to_string(*f) + "\" />\n";
            } else {
                xml += "    <string name=\"";
                Escape(xml, key);
                xml += "\">";
                Escape(xml, std::get<std::string>(value));
                xml += "</string>\n";
            }
        }
        xml += "</map>\n";
        std::string temp = path_ + ".tmp";
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) std::abort();
        if (::write(fd, xml.data(), xml.size()) != static_cast<ssize_t>(xml.size())) std::abort();
        if (sync_) ::fsync(fd);
        ::close(fd);
        if (::rename(temp.c_str(), path_.c_str()) != 0) std::abort();
    }

    std::string path_;
    bool sync_;
    std::unordered_map<std::string, std::variant<int, float, std::string>> values_;
};

void BM_SqliteStoreSetter(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    std::string dir = BenchFolder("sqlite_setter");
    auto keys = MakeKeys();
    auto store = engine::PreferenceStore::Open(dir + "/prefs.db");
    Fill(*store, keys);
    int i = 0;
    for (auto _ : state) {
        store->SetInt(keys[(i * 3) % kKeyCount], i);
        ++i;
    }
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreSetter)->Unit(benchmark::kMicrosecond);

// Argument: 1 = fsync before the rename (as a durable commit does), 0 = no fsync.
void BM_WholeFileRewriteSetter(benchmark::State& state) {
    std::string dir = BenchFolder("xml_setter");
    auto keys = MakeKeys();
    WholeFileStore store(dir + "/prefs.xml", state.range(0) != 0);
    for (int k = 0; k < kKeyCount; ++k) store.SetQuietly(keys[k], k);
    int i = 0;
    for (auto _ : state) {
        store.SetInt(keys[(i * 3) % kKeyCount], i);
        ++i;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_WholeFileRewriteSetter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SqliteStoreColdOpen(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    std::string dir = BenchFolder("sqlite_open");
    auto keys = MakeKeys();
    const std::string path = dir + "/prefs.db";
    {
        auto store = engine::PreferenceStore::Open(path);
        Fill(*store, keys);
    }
    for (auto _ : state) {
        auto store = engine::PreferenceStore::Open(path);
        if (store->Count() != static_cast<size_t>(kKeyCount)) state.SkipWithError("keys lost");
        benchmark::DoNotOptimize(store.get());
        state.PauseTiming();  // closing (a journal checkpoint) is not part of the open
        store.reset();
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreColdOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
