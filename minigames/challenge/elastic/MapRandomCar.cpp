/*
 * Keeps a random map as a count and template indexes in the preferences, apart for car and animal.
 * SetLvlNew draws and saves them, and Init builds the pieces from what is saved, so it must come
 * after the draw. DeleteAll has to run before another Init, which only appends to listObjMap.
 */
#include "minigames/challenge/elastic/MapRandomCar.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/elastic/ElasticKeys.h"

namespace Challenge::Elastic {

int MapRandomCar::DrawPiece(int index, bool& holdsHard) const {
    int n = static_cast<int>(objMap.size());
    engine::Random& random = engine().random();
    // The animal's first piece leaves out the last two templates; max keeps the range from being
    // empty.
    if (isMapAnimal) return random.Range(0, std::max(1, index == 0 ? n - 2 : n));
    if (n < kHardPieces + 1) return random.Range(0, std::max(1, n));  // too few to keep the hard ones apart
    int easy = n - kHardPieces;
    // A car map gets at most one hard piece and never as its first. With 10 templates, 7 to 9 are
    // hard, so these draws stay within 0 to 6.
    if (index == 0 || holdsHard) return random.Range(0, easy);
    int pick = random.Range(0, n);
    if (pick >= easy) holdsHard = true;
    return pick;
}

void MapRandomCar::SetLvlNew(int lvl) {
    engine::Random& random = engine().random();
    // The upper bound is exclusive: 3 pieces below level 5, 3 or 4 up to level 10, then 3 to 5.
    int count = lvl > 10 ? random.Range(3, 6) : lvl >= 5 ? random.Range(3, 5) : 3;
    engine().prefs().SetInt(ElasticKeys::Count(isMapAnimal), count);
    bool holdsHard = false;
    for (int i = 0; i < count; ++i) SaveObjDo(i, DrawPiece(i, holdsHard));
}

void MapRandomCar::SaveObjDo(int index, int value) {
    engine().prefs().SetInt(ElasticKeys::Piece(isMapAnimal, index), value);
}

int MapRandomCar::GetValueObjDo(int index) const {
    return engine().prefs().GetInt(ElasticKeys::Piece(isMapAnimal, index), 0);
}

int MapRandomCar::SavedCount() const {
    return engine().prefs().GetIntInRange(ElasticKeys::Count(isMapAnimal), kDefaultCount, 0, kMaxPieces);
}

void MapRandomCar::Init() {
    int count = SavedCount();
    int n = static_cast<int>(objMap.size());
    for (int i = 0; i < count && n > 0; ++i) {
        int value = GetValueObjDo(i);
        // A saved index may not fit the present template list, so it is checked before it is used.
        if (value < 0 || value >= n) {
            engine::Log::Error("Elastic: saved piece " + std::to_string(value) +
                               " is not a template, using 0");
            value = 0;
        }
        engine::SceneObject* piece = objMap[static_cast<size_t>(value)](gameObject());
        if (!piece) continue;
        engine::Vector3 p = piece->transform()->position();
        p.z = transform()->position().z + static_cast<float>(i + 1) * Spacing();
        piece->transform()->setPosition(p);
        listObjMap.push_back(piece);
    }
    // One spacing past the last piece: four car pieces stand at 32 to 128 and the end at 160.
    if (pointEnd)
        pointEnd->transform()->setLocalPosition({0, 4.17f, static_cast<float>(count + 1) * Spacing()});
}

void MapRandomCar::DeleteAll() {
    for (auto& piece : listObjMap)
        if (piece) engine().Destroy(piece.get());
    listObjMap.clear();
}

}  // namespace Challenge::Elastic
