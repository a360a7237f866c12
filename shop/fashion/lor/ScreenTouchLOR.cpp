#include "shop/fashion/lor/ScreenTouchLOR.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Pelican::LeftOrRight {

void ScreenTouchLOR::Update() {
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0)) SpawnFx(input.mousePosition());
}

engine::SceneObject* ScreenTouchLOR::SpawnFx(engine::Vector3 position) {
    if (!fxPrefab) return nullptr;
    engine::SceneObject* fx = fxPrefab(gameObject());
    if (!fx) return nullptr;
    fx->transform()->setPosition(position);
    fx->transform()->setRotation(transform()->rotation());
    engine().Destroy(fx, fxLifeTime);
    return fx;
}

}  // namespace Pelican::LeftOrRight
