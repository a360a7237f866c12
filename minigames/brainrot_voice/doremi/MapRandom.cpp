#include "minigames/brainrot_voice/doremi/MapRandom.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/brainrot_voice/doremi/SkinMap.h"

namespace TobiRK::Minigame::DoReMi {

namespace {
std::string ChunkKey(int index) {
    std::string key = "ObjDo";
    key.append(std::to_string(index));
    return key;
}
}  // namespace

void MapRandom::SetLvlNew() {
    engine::PreferenceStore& prefs = engine().prefs();
    int count = engine().random().Range(5, 8);
    prefs.SetInt("countObjDore", count);
    int templates = static_cast<int>(objMap.size());
    for (int i = 0; i < count; ++i)
        prefs.SetInt(ChunkKey(i), templates > 0 ? engine().random().Range(0, templates) : 0);
}

int MapRandom::TemplateOf(int index) const {
    int templates = static_cast<int>(objMap.size());
    if (templates == 0) return -1;
    int stored = engine().prefs().GetInt(ChunkKey(index), 0);
    return ((stored % templates) + templates) % templates;
}

void MapRandom::Init() {
    if (objMap.empty()) {
        engine::Log::Error("DoReMi: the random layout has no chunk template");
        return;
    }
    int count = engine().prefs().GetInt("countObjDore", 6);
    for (int i = 0; i < count; ++i) {
        SkinNot* chunk = objMap[static_cast<size_t>(TemplateOf(i))](transform());
        if (!chunk) continue;
        engine::Vector3 p = chunk->transform()->position();
        chunk->transform()->setPosition({12.0f + 12.0f * static_cast<float>(i), p.y, p.z});
        listObjMap.emplace_back(chunk);
    }
    if (pointEnd) pointEnd->transform()->setLocalPosition({12.0f + 12.0f * static_cast<float>(count), 0, 0});
}

void MapRandom::DeleteAll() {
    for (auto& chunk : listObjMap)
        if (chunk) engine().Destroy(chunk->gameObject());
    listObjMap.clear();
}

void MapRandom::ChangeMap() {
    for (auto& chunk : listObjMap)
        if (chunk) chunk->ChangeMap();
}

}  // namespace TobiRK::Minigame::DoReMi
