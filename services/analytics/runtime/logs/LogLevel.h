/*
 * Severity levels that select the analytics log's colours and console channel.
 */
#pragma once

namespace Corvid::Analytics::Runtime::Logs {

enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Assert = 5, Message = 6 };

}  // namespace Corvid::Analytics::Runtime::Logs
