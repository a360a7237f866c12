#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace engine::sdk {

// An append-only log with one JSON object per line: what a simulated SDK would have sent.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path);
    ~JsonLinesFile();
    JsonLinesFile(JsonLinesFile&&) noexcept;
    JsonLinesFile& operator=(JsonLinesFile&&) noexcept;

    // Appends the record as one line, written at once; a failed write is logged and the record is lost
    // for the file only.
    void Append(const nlohmann::ordered_json& record) const;
    const std::string& Path() const { return path_; }

private:
    struct Handle;

    std::string path_;
    // The file stays open between records (an event costs one write, not an open and a close); it is
    // opened again when the file at the path was removed or replaced.
    mutable std::unique_ptr<Handle> handle_;
};

}  // namespace engine::sdk
