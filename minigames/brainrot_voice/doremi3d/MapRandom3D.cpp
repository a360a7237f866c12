/*
 * Builds a level out of chunks in the order kept by ChunkLayout, spaced evenly along z with the
 * finish behind them. SetLvlNew stores a layout and Init builds it; DeleteAll has to run before
 * another Init, which only appends.
 */
#include "minigames/brainrot_voice/doremi3d/MapRandom3D.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/doremi3d/SkinMap3D.h"
#include "minigames/brainrot_voice/doremi_kit/ChunkLayout.h"

using TobiRK::Minigame::DoReMi::ChunkLayout;

void MapRandom3D::SetLvlNew() {
    ChunkLayout::StoreNew(engine(), static_cast<int>(objMap.size()));
}

int MapRandom3D::TemplateOf(int index) const {
    return ChunkLayout::TemplateOf(engine(), index, static_cast<int>(objMap.size()));
}

void MapRandom3D::Init() {
    if (objMap.empty()) {
        engine::Log::Error("DoReMi: the random layout has no chunk template");
        return;
    }
    int count = ChunkLayout::StoredCount(engine());
    for (int i = 0; i < count; ++i) {
        SkinNot3D* chunk = objMap[static_cast<size_t>(TemplateOf(i))](transform());
        // A template that yields nothing leaves its slot empty; later chunks keep their places.
        if (!chunk) continue;
        Place(chunk->transform(), i);
        listObjMap.emplace_back(chunk);
    }
    PlaceEnd(count);
}

// With the default spacing of 8, chunk 0 stands at z 8 and chunk 5 at 48; for six chunks the
// finish gets 56, one step further.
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
