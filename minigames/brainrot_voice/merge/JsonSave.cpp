/*
 * Turns a board snapshot into JSON text and back, and keeps it in one file per theme. Saving goes
 * from ToJson to the data folder; loading reads the file and passes the text to FromJson, which
 * checks each entry before it can become a piece. The functions share no state. TurnToZ and
 * ZToTurn are a pair: the first fixes the sign that the second relies on.
 */
#include "minigames/brainrot_voice/merge/JsonSave.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonInteger.h"

namespace Minigame::MergeBrainrot {

namespace {
constexpr float kPi = 3.14159265358979f;
}

std::string JsonSave::FileName(bool isFruitMerge) {
    return isFruitMerge ? "points.json" : "pointsBrainrot.json";
}

float JsonSave::TurnToZ(float degrees) {
    // Half the angle in radians: 90 degrees gives z 0.707. For 270 degrees z is 0.707 but w is
    // -0.707, so -0.707 is returned, which ZToTurn reads as -90, the same turn.
    float half = degrees * kPi / 360.0f;
    float z = std::sin(half);
    float w = std::cos(half);
    // q and -q are the same turn; the one with w >= 0 is kept so that w can be rebuilt from z alone.
    return w < 0.0f ? -z : z;
}

float JsonSave::ZToTurn(float z) {
    // The clamp keeps the value under the root from going negative. Results lie between -180 and
    // 180 degrees.
    float clamped = std::clamp(z, -1.0f, 1.0f);
    float w = std::sqrt(std::max(0.0f, 1.0f - clamped * clamped));
    return 2.0f * std::atan2(clamped, w) * 180.0f / kPi;
}

std::string JsonSave::ToJson(const PointList& list) {
    // The ordered type writes the keys in the order they are added; the plain nlohmann type would
    // sort them.
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const Point& p : list.points) {
        nlohmann::ordered_json entry;
        entry["x"] = p.x;
        entry["y"] = p.y;
        entry["z"] = p.z;
        entry["TypeFruits"] = p.TypeFruits;
        points.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["points"] = std::move(points);
    return root.dump(4);
}

std::optional<PointList> JsonSave::FromJson(const std::string& text) {
    std::string reason;
    std::optional<engine::Json> parsed = engine::TryParseJson(text, reason);
    // Each test guards the next, as a key can be looked up only in an object. An empty array
    // passes and gives an empty list, not nullopt.
    if (!parsed || !parsed->is_object() || !parsed->contains("points") || !(*parsed)["points"].is_array()) {
        engine::Log::Error("Merge snapshot: the text is not a board snapshot.");
        return std::nullopt;
    }
    PointList list;
    int skipped = 0;
    // A coordinate is read as a double and kept only when a float holds it: no cast out of range.
    auto coordinate = [](const engine::Json& entry, const char* name, float& out) {
        if (!entry.contains(name) || !entry[name].is_number()) return false;
        double v = entry[name].get<double>();
        if (!std::isfinite(v) || std::abs(v) > 1.0e6) return false;
        out = static_cast<float>(v);
        return true;
    };
    const engine::Json& entries = (*parsed)["points"];
    for (const auto& entry : entries) {
        // Counts kept pieces, not entries read: 205 entries of which the first 5 are invalid still
        // yield 200 pieces without this warning.
        if (list.points.size() == kMaxPieces) {
            engine::Log::Warning("Merge snapshot: the file holds " + std::to_string(entries.size()) +
                                 " entries, more than the board's " + std::to_string(kMaxPieces) +
                                 " pieces; the first " + std::to_string(kMaxPieces) + " are kept.");
            break;
        }
        float x = 0, y = 0, z = 0;
        const int type = entry.is_object() ? engine::JsonInteger(entry, "TypeFruits", 0) : 0;
        // The object test comes first because coordinate looks up keys. Type 0, given to an entry
        // that is no object, fails the range, and z is a sine, so it cannot exceed 1 in size.
        bool ok = entry.is_object() && coordinate(entry, "x", x) && coordinate(entry, "y", y) &&
                  coordinate(entry, "z", z) && std::abs(z) <= 1.0f && type >= 1 && type <= 11;
        if (ok) list.points.push_back(Point(x, y, z, type));
        if (!ok) ++skipped;
    }
    if (skipped > 0)
        engine::Log::Warning("Merge snapshot: " + std::to_string(skipped) +
                             " entries are not pieces and were skipped.");
    return list;
}

bool JsonSave::SaveJson(engine::DataFolder& folder, const PointList& list, bool isFruitMerge) {
    std::string text = ToJson(list);
    std::string name = FileName(isFruitMerge);
    // Saved as the minigame closes, on the frame that goes home: the disk sync is not waited for here.
    if (!folder.WriteTextSyncedLater(name, text)) {
        engine::Log::Error("Merge snapshot: " + name +
                           " could not be written; the saved game stays as it was.");
        return false;
    }
    engine::Log::Info("Merge snapshot: " + std::to_string(list.points.size()) + " pieces written to " +
                      folder.PathOf(name));
    return true;
}

std::optional<PointList> JsonSave::LoadAll(engine::DataFolder& folder, bool isFruitMerge) {
    std::string name = FileName(isFruitMerge);
    if (!folder.Exists(name)) return std::nullopt;
    std::optional<std::string> text = folder.ReadText(name);
    if (!text) return std::nullopt;
    return FromJson(*text);
}

// Reads and parses the whole file on each call. The index counts the kept pieces, so skipped
// entries shift it.
std::optional<Point> JsonSave::LoadJson(engine::DataFolder& folder, int index, bool isFruitMerge) {
    std::optional<PointList> list = LoadAll(folder, isFruitMerge);
    if (!list || index < 0 || index >= static_cast<int>(list->points.size())) return std::nullopt;
    return list->points[static_cast<size_t>(index)];
}

}  // namespace Minigame::MergeBrainrot
