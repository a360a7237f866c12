/*
 * Throws the pieces of a broken board upwards with random force and spin as soon as it starts, and
 * schedules their removal.
 */
#include "minigames/board_arcade/knifehit/BoardBreak.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace KnifeHit::SamoLD {

void BoardBreak::Start() {
    engine::Random& random = engine().random();
    for (auto& ref : breakPieces) {
        engine::SceneObject* piece = ref.get();
        if (!piece) continue;
        if (auto* body = piece->GetComponent<engine::Rigidbody2D>()) {
            body->AddForce({0.0f, random.Range(1000.0f, 2000.0f)});
            body->AddTorque(random.Range(-200.0f, 200.0f));
        }
        engine().Destroy(piece, kLifeSeconds);
    }
    // The holder gets the same delay as its pieces, so it does not go before them.
    engine().Destroy(gameObject(), kLifeSeconds);
}

}  // namespace KnifeHit::SamoLD
