/*
 * Collects log records in one process-wide, bounded list that callers can read and clear.
 */
#include "core/utilities/Logger.h"

namespace Pelican::Utilities {

namespace {
std::vector<Logger::Record>& Records() {
    // Built on the first call, so static initialisers elsewhere can log too.
    static std::vector<Logger::Record> records;
    return records;
}
void Add(Logger::Record record) {
    auto& records = Records();
    // With 256 records held, the first is dropped to make room for the new one.
    if (records.size() >= Logger::kMaxRecords) records.erase(records.begin());
    records.push_back(std::move(record));
}
}  // namespace

void Logger::Log(const std::string& message) {
    Add({false, message});
}
void Logger::LogWarning(const std::string&) {}
void Logger::LogError(const std::string&) {}
void Logger::LogError(const std::exception& exception) {
    Add({true, exception.what()});
}
const std::vector<Logger::Record>& Logger::CrashReportLog() {
    return Records();
}
void Logger::ClearCrashReportLog() {
    Records().clear();
}

}  // namespace Pelican::Utilities
