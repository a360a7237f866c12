#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider2D;
class RopePiece;
class SceneObject;

// A rope from an anchor to a front end (the hand) that wraps around the corners of the colliders it
// meets, stepped right after each physics step. It is made of pieces (RopePiece, child objects), one per
// straight stretch between band points: when the stretch at the front end runs into a collider, the rope
// bends at the corner the front end swept past and a new first piece starts there; when the front end
// swings back across a corner, that piece goes again. With maxLength above zero the path from the anchor
// through the corners to the front end is held to that length (the front end's body is pulled back and
// loses its outward speed); at zero the rope stretches freely. The rope draws as a line through its band
// points, and (pieceColliders) each piece carries a trigger edge on the rope's own frozen body, so that
// the triggers of a level see the rope.
class Rope : public Renderer {
public:
    Ref<SceneObject> anchor;    // the rope object itself when not set
    Ref<SceneObject> frontEnd;  // the first 2D body among the rope's children when not set
    float maxLength = 0.0f;
    float width = 0.1f;
    Color color = Color::white();
    int wrapLayerMask = Physics2D::kDefaultRaycastLayers;
    float wrapOffset = 0.02f;  // how far from a corner the rope bends
    bool pieceColliders = true;

    RopePiece* firstPiece() const;
    int pieceCount() const;
    // Anchor first, then each corner, then the front end.
    std::vector<Vector3> BandPoints() const;
    float Length() const;
    // Lays the rope over the given corners (anchor side first) at once.
    void SetCorners(const std::vector<Vector2>& corners);
    // One step: unwrap, wrap, hold the length, move the piece colliders.
    void Step();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Bounds bounds() const override;
    bool HasContent() const override { return firstPiece() != nullptr; }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    Vector2 AnchorPoint() const;
    Vector2 FrontPoint() const;
    SceneObject* FrontObject() const;
    RopePiece* AddPiece(Vector2 back, Vector2 front, RopePiece* behind);
    void RemoveFirst();
    bool Ignored(const Collider2D* c) const;
    bool WrapOnce(Vector2 front);
    void HoldLength();
    void SyncColliders();
    std::vector<Vector2> CornersOf(const Collider2D* c) const;

    Vector2 lastFront_;
    bool started_ = false;
    int pieceSerial_ = 0;
};

// Steps every enabled rope after the physics step.
class RopeSystem : public EngineSystem {
public:
    int Order() const override { return -90; }  // after the 2D physics
    void FixedStep(Engine& engine, float fixedDt) override;
    void Add(Rope* r);
    void Remove(Rope* r);

private:
    std::vector<Rope*> ropes_;
};

}  // namespace engine
