/*
 * Draws one straight piece of a match path, drops stars along it and returns itself to the pool.
 * The spawner fills in the points, target and flags before OnInit, which restores the line's alpha
 * and starts RenderLine. That coroutine starts the fade, places the stars with staggered delays,
 * and despawns the segment once the fade time has passed.
 */
#include "minigames/board_arcade/onet/PathRenderer.h"

#include <cmath>
#include <vector>

#include "core/kits/valdek/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "minigames/board_arcade/onet/ConnectStar.h"
#include "minigames/board_arcade/onet/OnetGame.h"

namespace Onet {

void PathRenderer::Awake() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
}

void PathRenderer::OnInit() {
    if (engine::LineRenderer* line = lineRenderer.get()) {
        // A pooled segment ended its last run faded to zero alpha, so it must be made opaque
        // before it is drawn again.
        line->startColor.a = 1.0f;
        line->endColor.a = 1.0f;
    }
    StartCoroutine(RenderLine(startPoint, endPoint, spawnFirstPoint));
}

engine::Vector3 PathRenderer::GetUIWorldPosition(engine::RectTransform* uiElement) const {
    OnetGame* gm = gameManager.get();
    engine::Camera* cam = gm ? gm->mainCamera.get() : nullptr;
    // Without a target or a camera the result is the origin, and the stars fly there.
    if (!uiElement || !cam) return {0, 0, 0};
    engine::Vector3 corners[4];
    uiElement->GetWorldCorners(corners);
    engine::Vector2 screen =
        engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, 0};
}

engine::Routine PathRenderer::RenderLine(engine::Vector3 start, engine::Vector3 end, bool firstPoint) {
    engine::LineRenderer* line = lineRenderer.get();
    if (line) line->SetPositions({start, end});
    // Both line colours fade out together.
    engine::Ref<engine::LineRenderer> lineRef = line;
    // The tween callbacks go through a Ref because the line may be gone while the tween still
    // runs.
    engine::Tween::To(
        line, [lineRef] { return lineRef ? lineRef->startColor.a : 0.0f; },
        [lineRef](float a) {
            if (engine::LineRenderer* l = lineRef.get()) {
                l->startColor.a = a;
                l->endColor.a = a;
            }
        },
        0.0f, kFadeSeconds);
    engine::Vector3 target = GetUIWorldPosition(targetUI.get());
    float length = (end - start).magnitude();
    // Rounding up keeps the star spacing at one unit or less. A length of 3 gives n = 3 and four
    // points; without the first point, three stars remain. A zero length gives just the start
    // point.
    int n = static_cast<int>(std::ceil(length));
    OnetGame* gm = gameManager.get();
    const OnetMode& mode = gm ? *gm->mode : OnetMode::Level();
    std::vector<engine::Vector3> placed;
    int k = 0;
    for (int i = 0; i <= n; ++i) {
        float t = n > 0 ? std::clamp(static_cast<float>(i) / static_cast<float>(n), 0.0f, 1.0f) : 0.0f;
        engine::Vector3 p{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, -1.0f};
        bool seen = false;
        for (const auto& q : placed) seen = seen || (q - p).magnitude() < 1e-3f;
        // A later segment starts where the previous one ended, so leaving out its first point
        // avoids two stars on the shared corner.
        if (seen || (i == 0 && !firstPoint)) continue;
        placed.push_back(p);
        auto* star =
            MiniGame::ValdekJO::SimplePool::Spawn<ConnectStar>(mode.star, p, engine::Quaternion::identity());
        if (!star) continue;
        // The star is moved under the game object so that it does not depend on this segment,
        // which is despawned after half a second.
        if (gm) star->transform()->SetParent(gm->transform(), true);
        if (auto* sr = star->GetComponent<engine::SpriteRenderer>()) sr->color = engine::Color::white();
        star->Fly(static_cast<float>(k) * kStarStagger, target, gm);
        // Counts spawned stars, not points, so a skipped point leaves no gap in the delays: 0,
        // 0.05, 0.1 seconds and so on.
        ++k;
    }
    co_await engine::WaitSeconds(kFadeSeconds);
    MiniGame::ValdekJO::SimplePool::Despawn(this);
}

}  // namespace Onet
