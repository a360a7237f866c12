/*
 * Checks for a mouse press every frame and, on the frame the button goes down, takes an effect
 * from the pool, parents it here and starts a coroutine that hands it back after fxLifeTime
 * seconds.
 */
#include "shop/fashion/lor/ScreenTouchLOR.h"

#include "core/kits/SimplePool.h"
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
    if (fxPrefab.empty()) return nullptr;
    engine::SceneObject* fx = SimplePool::Spawn(fxPrefab, position, transform()->rotation());
    if (!fx) return nullptr;
    fx->transform()->SetParent(transform(), true);
    StartCoroutine(ReturnAfterLifeTime(engine::Ref<engine::SceneObject>(fx)));
    return fx;
}

engine::Routine ScreenTouchLOR::ReturnAfterLifeTime(engine::Ref<engine::SceneObject> fx) {
    co_await engine::WaitSeconds(fxLifeTime);
    // The effect may be gone after the wait, so the reference is tested again.
    if (fx) SimplePool::Despawn(fx.get());
}

}  // namespace Pelican::LeftOrRight
