#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. Owned by its object.
class Transform {
public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}

    SceneObject* gameObject() const { return owner_; }
    Transform* parent() const;
    // Moves the object under a new parent (null: to the root of its scene).
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        Moved();
    }

    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    int childCount() const;
    Transform* GetChild(int index) const;
    // Finds a descendant by a child path such as "Panel/Button".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* root() const;

private:
    // World values are kept once computed, until this transform or one above it changes. A kept value is
    // the one the walk up the parents gives, so reading it never differs from computing it. A transform
    // keeps values only while every transform above it keeps theirs, so a change stops its walk down at
    // the first transform that keeps nothing.
    enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };
    void Moved();
    void KeepAbove() const;  // makes every transform above keep its values

    SceneObject* owner_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    mutable uint8_t kept_ = 0;
    mutable Vector3 position_{};
    mutable Quaternion rotation_{};
    mutable Vector3 lossyScale_{1, 1, 1};
};

}  // namespace engine
