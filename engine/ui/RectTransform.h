#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class SceneObject;

// The layout rectangle of a UI object. It drives its object's Transform: the local position of the object
// is the anchor reference point inside the parent rectangle plus anchoredPosition. Moving the Transform
// directly (a tween) is read back into anchoredPosition, so both views always agree. The parent rectangle
// is the parent object's RectTransform (a root canvas sizes its own from the screen); an object whose
// parent has none measures against an empty rectangle.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // A new rectangle changes what its children measure against.
    RectTransform() { Object::NoteTreeChanged(); }

    // The object's RectTransform, added when missing.
    static RectTransform* Require(SceneObject* object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 v);
    void setSizeDelta(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    void setAnchoredPosition3D(Vector3 v);
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    // Anchors, pivot, size and anchored position at once (what the four setters do one after another).
    void SetShape(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 anchored);

    // The rectangle in local space (origin at the pivot). Kept until the tree or any shape changes, so that
    // a walk down a deep tree measures each rectangle once.
    Rect rect() const;
    // The parent rectangle this one is measured against.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Writes anchoredPosition into the Transform (and reads back an outside move first) for this object
    // and its RectTransform ancestors. Queries call it; the canvas update runs it every frame.
    void Sync() const;
    void SyncWithAncestors() const;
    // The same with the parent rectangle already known (for walks down a tree).
    void SyncIn(const Rect& parentRect) const;
    Rect RectIn(const Rect& parentRect) const;

    // Screen-space helpers. With no camera the UI world plane is the screen (overlay canvases); with a
    // camera the screen point is cast as a ray onto the rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    void OnDestroy() override;

    // Marks for the canvas update, which re-syncs only what changed: this one and all below it must sync
    // (self), this rectangle changed so all below must sync (children), or something below is marked.
    bool selfStale() const { return selfStale_; }
    bool childrenStale() const { return childrenStale_; }
    bool descendantStale() const { return descendantStale_; }
    bool anyStale() const { return selfStale_ || childrenStale_ || descendantStale_; }
    void ClearStaleMarks() {
        selfStale_ = false;
        childrenStale_ = false;
        descendantStale_ = false;
    }
    void MarkSelfStale();
    void MarkChildrenStale();

private:
    Vector2 AnchorReference(const Rect& parentRect) const;
    void ChangeShape(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                     Vector2 anchored);
    void MarkParentLayoutDirty();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    // Reconciliation with the Transform (see Sync).
    mutable Vector2 anchoredPosition_;
    mutable Vector2 appliedLocal_;
    mutable Vector2 appliedRef_;
    mutable const Transform* appliedParent_ = nullptr;
    mutable bool synced_ = false;
    mutable Rect rect_;
    mutable uint64_t rectEpoch_ = ~uint64_t{0};  // the tree count rect_ was measured at
    void MarkAncestors();

    bool selfStale_ = false;
    bool childrenStale_ = false;
    bool descendantStale_ = false;
};

}  // namespace engine
