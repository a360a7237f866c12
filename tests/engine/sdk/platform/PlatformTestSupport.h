#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/platform/JsonLinesFile.h"
#include "tests/support/LogCapture.h"

namespace platformtest {

// A fresh data folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    // Two random draws in the name keep test processes running side by side out of each other's
    // folders.
    TempFolder() {
        std::random_device rd;
        path_ = (std::filesystem::temp_directory_path() /
                 ("mg_platform_" + std::to_string(rd()) + std::to_string(rd())))
                    .string();
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder when destroyed, while the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }

private:
    std::string path_;
};

using LogCapture = testsupport::LogCapture;

inline void PumpFor(engine::MainThreadDispatcher& dispatcher, double seconds, double step = 1.0 / 60.0) {
    // The small tolerance absorbs rounding in the running sum: one second at 1/60 gives 60 pumps,
    // not a 61st when the sum ends just under 1.
    for (double t = 0.0; t < seconds - 1e-9; t += step) dispatcher.Pump(step);
}

inline std::vector<nlohmann::ordered_json> ReadJsonLines(const std::string& path) {
    // Records are written off the calling thread, so they must be flushed before the file is read.
    engine::sdk::JsonLinesFile::FlushAll();
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // A malformed line throws and so fails the calling test; a missing file just gives an
        // empty list.
        if (!line.empty()) lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace platformtest
