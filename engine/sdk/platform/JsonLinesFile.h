#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/sdk/platform/JsonLinesWriter.h"

namespace engine::sdk {

// An append-only log with one JSON object per line: what a simulated SDK would have sent. The lines are
// written by the process's JSON-lines writer thread, in the order they were appended; a reader of the file
// calls FlushAll first.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path);

    // Hands the record over to be written as one line; a failed write is logged (at a later append or
    // flush) and the record is lost for the file only.
    void Append(nlohmann::ordered_json record) const;
    const std::string& Path() const { return path_; }

    // Waits until every record appended in this process is in its file.
    static void FlushAll();

private:
    std::string path_;
    std::shared_ptr<JsonLinesWriter::Target> target_;
};

}  // namespace engine::sdk
