/*
 * Lays out the 2D runner's random levels as a row of chunks, following a layout that ChunkLayout
 * stores. SetLvlNew draws and stores a layout, Init builds it, and DeleteAll must run before Init
 * is called again. Rebuilding without a new draw repeats the stored layout.
 */
#include "minigames/brainrot_voice/doremi/MapRandom.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/doremi/SkinMap.h"
#include "minigames/brainrot_voice/doremi_kit/ChunkLayout.h"

namespace TobiRK::Minigame::DoReMi {

void MapRandom::SetLvlNew() {
    ChunkLayout::StoreNew(engine(), static_cast<int>(objMap.size()));
}

int MapRandom::TemplateOf(int index) const {
    return ChunkLayout::TemplateOf(engine(), index, static_cast<int>(objMap.size()));
}

void MapRandom::Init() {
    if (objMap.empty()) {
        engine::Log::Error("DoReMi: the random layout has no chunk template");
        return;
    }
    int count = ChunkLayout::StoredCount(engine());
    for (int i = 0; i < count; ++i) {
        SkinNot* chunk = objMap[static_cast<size_t>(TemplateOf(i))](transform());
        // A template that yields nothing leaves a gap; later chunks keep their own slots because x
        // depends on i.
        if (!chunk) continue;
        engine::Vector3 p = chunk->transform()->position();
        chunk->transform()->setPosition({12.0f + 12.0f * static_cast<float>(i), p.y, p.z});
        listObjMap.emplace_back(chunk);
    }
    // One step past the last chunk: with 5 chunks at 12 to 60, the finish goes to 72.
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
