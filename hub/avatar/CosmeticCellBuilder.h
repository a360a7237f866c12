#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
class ItemChooseCosmetic;

// Builds one cell of the profile's avatar or frame list: the button with the picture and its background
// or lock picture, and the equipped, price, video and lock marks. `T` is ItemChooseAvatar or
// ItemChooseFrames.
namespace CosmeticCellBuilder {

void Fill(engine::SceneObject* cellObj, ItemChooseCosmetic* cell, bool isFrame);

template <typename T>
T* Build(engine::SceneObject* list, const std::string& name, engine::Vector2 position, engine::Vector2 size);

}  // namespace CosmeticCellBuilder
