#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Json.h"

namespace app {

// The events the analytics stand-in wrote to its JSON-lines file in the data folder, from the point the log
// was opened on: the file is read on from where the last look stopped.
class AnalyticsLog {
public:
    struct Event {
        std::string name;
        engine::Json params;
    };
    // FIELD=VALUE pairs an event's parameters must hold.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Only what is written after this point counts.
    explicit AnalyticsLog(std::string path);

    // The events written since the log was opened.
    const std::vector<Event>& Events();
    // Whether an event of that name with those parameters was written; what was found instead, when not.
    bool Find(const std::string& name, const Fields& fields, std::string& found);
    // Whether a parameter shows the text (numbers compare by value).
    static bool ParamMatches(const engine::Json& value, const std::string& want);
    static std::string ParamsText(const engine::Json& params);

private:
    void ReadOn();

    std::string path_;
    std::uintmax_t offset_ = 0;
    std::vector<Event> events_;
};

}  // namespace app
