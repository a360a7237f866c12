/*
 * Answers configuration reads from two sources in a fixed order: a value pinned on the running
 * engine first, then the game service, with the caller's default when neither is available. Pins
 * are kept as text, so the getters for flags and numbers convert them on every read.
 */
#include "services/ads/AdSettings.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "services/analytics/GameService.h"

namespace Pelican {
namespace {

// Pinned values live with the engine, so a new engine starts without any.
struct PinnedSettings : engine::EngineSystem {
    std::map<std::string, std::string> values;
};

// The pointer leads into the map itself, so it must not be kept past a Clear.
const std::string* Pinned(const std::string& key) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    auto& values = e->System<PinnedSettings>().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

GameService* Service() {
    engine::Engine* e = engine::Engine::Current();
    return e ? GameService::Instance() : nullptr;
}

}  // namespace

bool AdSettings::GetBool(const std::string& key, bool valueDefault) {
    // Only "true" and "1" count as true; another pinned text, such as "yes", gives false and not
    // the default.
    if (const std::string* v = Pinned(key)) return *v == "true" || *v == "1";
    GameService* gs = Service();
    return gs ? gs->GetBoolValue(key, valueDefault) : valueDefault;
}

double AdSettings::GetDouble(const std::string& key, double valueDefault) {
    if (const std::string* v = Pinned(key)) {
        char* end = nullptr;
        double d = std::strtod(v->c_str(), &end);
        // strtod stops at the first character that does not fit, so "1.5s" gives 1.5. A text with
        // no leading number, such as "abc", leaves end at the start and falls through to the
        // default.
        if (end != v->c_str()) return d;
        engine::Log::Warning("The setting " + key + " is not a number: '" + *v + "'; using its default.");
        return valueDefault;
    }
    GameService* gs = Service();
    return gs ? gs->GetDoubleValue(key, valueDefault) : valueDefault;
}

std::string AdSettings::GetString(const std::string& key, const std::string& valueDefault) {
    if (const std::string* v = Pinned(key)) return *v;
    GameService* gs = Service();
    return gs ? gs->GetStringValue(key, valueDefault) : valueDefault;
}

void AdSettings::Set(const std::string& key, const std::string& value) {
    if (engine::Engine* e = engine::Engine::Current()) e->System<PinnedSettings>().values[key] = value;
}

void AdSettings::SetDouble(const std::string& key, double value) {
    // to_string writes six decimals, so 0.0000004 is pinned as "0.000000" and reads back as 0.
    Set(key, std::to_string(value));
}

void AdSettings::Clear() {
    if (engine::Engine* e = engine::Engine::Current()) e->System<PinnedSettings>().values.clear();
}

}  // namespace Pelican
