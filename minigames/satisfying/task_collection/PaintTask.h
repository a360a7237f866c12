#pragma once

#include <vector>

#include "engine/paint/PaintPointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/satisfying/task_collection/InteractSender.h"
#include "minigames/satisfying/task_collection/MoravellTask.h"

namespace engine {
class Camera;
class ChangeCounter;
class PaintableSprite;
class PaintableTexture;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quillo::Moravind {

class PenInteractSender;

// A painted or wiped surface: sets its texture and counter up for painting (the ratio grows as strokes
// cover it) or for wiping (the ratio grows as strokes clear it).
class PaintCanvasControl : public engine::Component {
public:
    bool initAsPaint = false;
    // A canvas that is set up when it starts rather than by its task: 0 for wiping, 1 for painting.
    int setUpOnStart = -1;

    engine::PaintableSprite* paintSprite();
    engine::PaintableTexture* paintTexture();
    engine::ChangeCounter* paintCounter();

    void Start() override;
    void SetUp(bool isPaint);
    // Shows the canvas fully painted (or fully wiped).
    void Fill();
    void Activate();
    void Deactivate();
    float GetRatio();

private:
    engine::Ref<engine::PaintableSprite> paintSprite_;
    engine::Ref<engine::ChangeCounter> paintCounter_;
};

// Completes when, at a release of its pen, every target canvas has reached the threshold.
class PaintTask : public MoravellTask {
public:
    engine::Ref<PenInteractSender> pen;
    std::vector<engine::Ref<PaintCanvasControl>> targetCanvases;
    bool isPaint = true;
    float threadhold = 0.95f;

    void Activate() override;
    void Deactivate() override;
    virtual void CheckCompletion();

protected:
    void DoLimitSender() override;

private:
    void StopListening();
    engine::Event<>::Token token_ = 0;
    bool listening_ = false;
};

// The tool's tip and the paint pointers it carries.
class PenTarget : public engine::Component {
public:
    engine::Transform* targetPos = nullptr;
    std::vector<engine::Ref<engine::PaintPointer>> arrPointers;
    void ToggleInteract(bool isOn);
};

// A pen, brush, sponge or spray: only the allowed pen paints, and only while it is held.
class PenInteractSender : public VEffectInteractSender {
public:
    engine::Ref<PenTarget> pen;
    bool isOn = false;

    static std::vector<PenInteractSender*>& allPens();
    static PenInteractSender* allowedPen() { return allowed_; }
    static void SetAllowedPen(PenInteractSender* targetPen);

    void ToggleInteract(bool isOn);
    void Select() override;
    void Deselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline PenInteractSender* allowed_ = nullptr;
};

// Paints where a transform is, through a simulated finger.
class PaintPointerFromTransform : public engine::PaintPointer {
public:
    engine::Transform* targetPos = nullptr;
    int fingerId = 777;
    float pressure = 1.0f;
    bool alwaysPaint = true;
    bool painting = false;

    void SetTarget(engine::Transform* t) { targetPos = t; }
    void Press(bool on);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// The dry-hair picture follows a counter once it was reset for the drying task.
class HairFadeController : public engine::Component {
public:
    engine::Ref<engine::ChangeCounter> changeCounter;
    engine::Ref<engine::SpriteRenderer> dryHairVisual;
    float alphaWhenRatioZero = 1.0f;
    float alphaWhenRatioOne = 0.0f;
    float fullThreshold = 0.95f;
    float resetThreshold = 0.05f;
    bool hasSeenFullCounter = false;
    bool taskStarted = false;
    float previousRatio = 0.0f;

    void Start() override;
    void Update() override;
    void SetAlpha(float alpha);
    void UpdateAlpha(float currentRatio);
};

}  // namespace Quillo::Moravind
