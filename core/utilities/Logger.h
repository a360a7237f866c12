#pragma once

#include <exception>
#include <string>
#include <vector>

namespace Pelican::Utilities {

// A thin logger onto the crash-report log: plain messages become breadcrumbs, exceptions non-fatal
// error records. Warnings and errors given as text are dropped.
class Logger {
public:
    struct Record {
        bool nonFatal = false;
        std::string text;
    };
    static constexpr size_t kMaxRecords = 256;  // the oldest records go first

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void LogError(const std::exception& exception);

    static const std::vector<Record>& CrashReportLog();
    static void ClearCrashReportLog();
};

}  // namespace Pelican::Utilities
