#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Engine;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the world. Orthographic by default (2D games); perspective looks along the object's forward
// axis (+z with no rotation). Viewport coordinates are 0..1 over the camera's rect; screen coordinates are
// pixels from the bottom-left of the screen; the z of a screen or viewport point is the distance in front
// of the camera along its forward axis.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0.0f;     // cameras draw in ascending depth
    int cullingMask = -1;   // bit per layer; -1 draws all layers
    Rect rect{0, 0, 1, 1};  // normalised viewport on the screen

    // Width over height of the camera's pixel rect, unless set explicitly.
    float aspect() const;
    void setAspect(float value) { aspectOverride_ = value; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Whether a layer is drawn by this camera.
    bool DrawsLayer(int layer) const;

    // The enabled camera on an active object tagged "MainCamera" of the scene shown on top (the latest
    // loaded one that has such a camera; the first to come on within a scene), else null.
    static Camera* main(Engine& engine);
    // Every enabled camera on an active object, in ascending depth.
    static std::vector<Camera*> allCameras(Engine& engine);

    void OnEnable() override;
    void OnDisable() override;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // A ray from the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Half extents of the view in world units at a distance in front of the camera.
    Vector2 HalfExtentsAt(float distance) const;
    // The world rectangle the camera sees on the plane z = planeZ (orthographic, unrotated use).
    Rect WorldViewRect(float distance = 0.0f) const;

private:
    float aspectOverride_ = 0.0f;
};

}  // namespace engine
