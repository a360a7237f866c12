#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace engine::sdk {

// An append-only log with one JSON object per line: what a simulated SDK would have sent.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path) : path_(std::move(path)) {}

    // Appends the record as one line; a failed write is logged and the record is lost for the file only.
    void Append(const nlohmann::ordered_json& record) const;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine::sdk
