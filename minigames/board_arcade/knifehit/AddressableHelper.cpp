/*
 * Creates scene objects from an address through the engine's template loader, reports the outcome
 * through callbacks, and destroys such objects on request.
 */
#include "minigames/board_arcade/knifehit/AddressableHelper.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLoad.h"
#include "engine/scene/Transform.h"

namespace KnifeHit::SamoLD {

void AddressableHelper::InstantiateAsync(engine::Engine& engine, const std::string& address,
                                         engine::Vector3 position, engine::Quaternion rotation,
                                         ObjectDone onSuccess, Failed onFailure) {
    engine::TemplateLoadPtr load = engine::InstantiateAsync(engine, address, nullptr);
    // The callback holds the load handle itself, because the finished object is read from it.
    load->OnCompleted([load, address, position, rotation, onSuccess = std::move(onSuccess),
                       onFailure = std::move(onFailure)](engine::AsyncOperation& op) {
        engine::SceneObject* made = load->Result();
        // A load that reports success but yields no object is also handled as a failure, so
        // onSuccess never gets null.
        if (!op.succeeded() || !made) {
            engine::Log::Error("Instantiate Failed: " + address);
            if (onFailure) onFailure();
            return;
        }
        // The object is placed before onSuccess runs, so the receiver may move it again.
        made->transform()->setPosition(position);
        made->transform()->setRotation(rotation);
        if (onSuccess) onSuccess(made);
    });
}

void AddressableHelper::Release(engine::SceneObject* instance) {
    if (instance) instance->engine().Destroy(instance);
}

}  // namespace KnifeHit::SamoLD
