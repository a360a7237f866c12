#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

using namespace engine;

// A loaded empty scene with the UI systems installed, and builders for common widgets. Screens are
// 1080 x 1920 and canvases have no scaler unless asked, so canvas units are screen pixels.
class UiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Ui", [](Scene&) {});
        EventSystem::Install(E());
        driver_ = std::make_unique<UiDriver>(E(), kFrame);
    }
    void TearDown() override {
        driver_.reset();
        EngineTest::TearDown();
    }

    Input& In() { return Input::Of(E()); }
    EventSystem& Events() { return EventSystem::Of(E()); }
    UiDriver& Ui() { return *driver_; }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        SceneObject* o = E().CreateObject(name);
        auto* c = o->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        o->AddComponent<GraphicRaycaster>();
        c->UpdateRoot();
        return c;
    }
    // A child rectangle centred at pos (relative to the parent's centre) with the given size.
    static RectTransform* MakeRect(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
        SceneObject* o = parent->CreateChild(name);
        auto* rt = o->AddComponent<RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return rt;
    }
    static Image* MakeImage(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
        return MakeRect(parent, name, pos, size)->gameObject()->AddComponent<Image>();
    }
    // A full-screen stretched image.
    static Image* MakeFullScreen(SceneObject* parent, const std::string& name) {
        SceneObject* o = parent->CreateChild(name);
        auto* rt = o->AddComponent<RectTransform>();
        rt->setAnchors({0, 0}, {1, 1});
        rt->setSizeDelta({0, 0});
        rt->setAnchoredPosition({0, 0});
        return o->AddComponent<Image>();
    }
    static Button* MakeButton(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                              int* clicks) {
        Image* img = MakeImage(parent, name, pos, size);
        auto* b = img->gameObject()->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Screen point of a canvas-local point (canvas centred on the screen, scale 1).
    static Vector2 Screen(Vector2 canvasLocal) { return {540 + canvasLocal.x, 960 + canvasLocal.y}; }

    void Press(Vector2 p, int id = 0) {
        In().InjectPointerDown(id, p);
        RunFrames(1);
    }
    void MoveTo(Vector2 p, int id = 0) {
        In().InjectPointerMove(id, p);
        RunFrames(1);
    }
    void Release(Vector2 p, int id = 0) {
        In().InjectPointerUp(id, p);
        RunFrames(1);
    }

    std::unique_ptr<UiDriver> driver_;
};

inline void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace uitest
