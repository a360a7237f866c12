#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class DataFolder;
}

namespace Minigame::MergeBrainrot {

// One saved piece: its world position, the z component of its turn as a quaternion with w >= 0, its type.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    int TypeFruits = 1;
    Point() = default;
    Point(float x_, float y_, float z_, int typeFruits) : x(x_), y(y_), z(z_), TypeFruits(typeFruits) {}
};

struct PointList {
    std::vector<Point> points;
};

// The board snapshot files of the drop-and-merge game, one per theme, in the app's data folder.
class JsonSave {
public:
    static std::string FileName(bool isFruitMerge);
    // The pretty-printed JSON text of a list.
    static std::string ToJson(const PointList& list);
    // The points of a text; nullopt (logged) when it is not a snapshot. Entries that are not a valid piece
    // (a type outside 1 to 11, a position or turn that is not a finite number) are skipped with a warning.
    static std::optional<PointList> FromJson(const std::string& text);
    // No more pieces than the box holds: the smallest piece covers about a two-hundredth of it. A snapshot
    // with more keeps its first ones, with a line in the log.
    static constexpr size_t kMaxPieces = 200;
    // Replaces the theme's file atomically, without waiting on the disk sync (it is made on a worker
    // thread; a restart after a kill reads the new board); false (logged) when it could not be written.
    static bool SaveJson(engine::DataFolder& folder, const PointList& list, bool isFruitMerge);
    // Every point of the theme's file; nullopt when the file is missing or cannot be read.
    static std::optional<PointList> LoadAll(engine::DataFolder& folder, bool isFruitMerge);
    // The point at an index of the theme's file, or nothing.
    static std::optional<Point> LoadJson(engine::DataFolder& folder, int index, bool isFruitMerge);

    // The saved turn component of a turn about z (degrees), taken with w >= 0, and the turn it stands for.
    static float TurnToZ(float degrees);
    static float ZToTurn(float z);
};

}  // namespace Minigame::MergeBrainrot
