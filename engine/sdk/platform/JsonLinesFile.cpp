/*
 * Each object makes one write target for its path and hands it, along with every record, to the
 * process-wide writer.
 */
#include "engine/sdk/platform/JsonLinesFile.h"

#include <utility>

namespace engine::sdk {

JsonLinesFile::JsonLinesFile(std::string path)
    : path_(std::move(path)), target_(std::make_shared<JsonLinesWriter::Target>(path_)) {}

void JsonLinesFile::Append(nlohmann::ordered_json record) const {
    JsonLinesWriter::Instance().Append(target_, std::move(record));
}

void JsonLinesFile::FlushAll() {
    JsonLinesWriter::Instance().Flush();
}

}  // namespace engine::sdk
