#include "minigames/brainrot_voice/doremi3d/MapRandom3D.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/brainrot_voice/doremi3d/SkinMap3D.h"

namespace {
std::string ChunkKey(int index) {
    std::string key = "ObjDo";
    key.append(std::to_string(index));
    return key;
}
}  // namespace

void MapRandom3D::SetLvlNew() {
    engine::PreferenceStore& prefs = engine().prefs();
    int count = engine().random().Range(5, 8);
    prefs.SetInt("countObjDore", count);
    int templates = static_cast<int>(objMap.size());
    for (int i = 0; i < count; ++i)
        prefs.SetInt(ChunkKey(i), templates > 0 ? engine().random().Range(0, templates) : 0);
}

int MapRandom3D::TemplateOf(int index) const {
    int templates = static_cast<int>(objMap.size());
    if (templates == 0) return -1;
    int stored = engine().prefs().GetInt(ChunkKey(index), 0);
    return ((stored % templates) + templates) % templates;
}

void MapRandom3D::Init() {
    if (objMap.empty()) {
        engine::Log::Error("DoReMi: the random layout has no chunk template");
        return;
    }
    int count = engine().prefs().GetInt("countObjDore", 6);
    for (int i = 0; i < count; ++i) {
        SkinNot3D* chunk = objMap[static_cast<size_t>(TemplateOf(i))](transform());
        if (!chunk) continue;
        Place(chunk->transform(), i);
        listObjMap.emplace_back(chunk);
    }
    PlaceEnd(count);
}

void MapRandom3D::Place(engine::Transform* chunk, int index) {
    engine::Vector3 p = chunk->position();
    chunk->setPosition({p.x, p.y, spacing + spacing * static_cast<float>(index)});
}

void MapRandom3D::PlaceEnd(int count) {
    if (pointEnd)
        pointEnd->transform()->setLocalPosition({0, 4.17f, spacing + spacing * static_cast<float>(count)});
}

void MapRandom3D::DeleteAll() {
    for (auto& chunk : listObjMap)
        if (chunk) engine().Destroy(chunk->gameObject());
    listObjMap.clear();
}

void MapRandom3D::ChangeChristmas(bool shown) {
    for (auto& chunk : listObjMap)
        if (chunk) chunk->ShowSock(shown);
}
