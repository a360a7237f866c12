/*
 * Turns world positions into screen points and feeds them to the engine as pointer 0, running
 * frames after each event so that the game can react. Press, MoveTo and Release share the last
 * pointer position and belong in that order; Drag, Tap and Sweep chain them. Page and Find look up
 * what to touch and return null when nothing matches.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RecyclingListView.h"
#include "minigames/satisfying/task_collection/ItemChooseLevel.h"

namespace moravindtest {

// Plays the collection's levels with injected pointer input. The level view is 100 screen pixels a world
// unit, centred on the screen.
class MoravindPlayer {
public:
    explicit MoravindPlayer(engine::Engine& engine) : e_(engine) {}

    static engine::Vector2 Screen(engine::Vector2 world) {
        // World (1.5, 2) becomes pixel (690, 1160).
        return {540.0f + 100.0f * world.x, 960.0f + 100.0f * world.y};
    }
    static engine::Vector2 Screen(const engine::SceneObject* o) {
        if (!o) {
            // This failure does not stop the test; the gesture goes on at a point just off the
            // screen instead of reading a null object.
            ADD_FAILURE() << "the object to touch is not in the scene";
            return {-1.0f, -1.0f};
        }
        engine::Vector3 p = o->transform()->position();
        return Screen(engine::Vector2{p.x, p.y});
    }

    void Press(engine::Vector2 screen) {
        at_ = screen;
        engine::Input::Of(e_).InjectPointerDown(0, screen);
        e_.RunFrames(3, kFrame);
    }
    // Moves the held pointer in small steps, a few frames each.
    void MoveTo(engine::Vector2 screen, float step = 50.0f) {
        // Kept apart because at_ changes on every step; interpolating from at_ would bend the even
        // spacing.
        engine::Vector2 from = at_;
        float d = std::max(std::fabs(screen.x - from.x), std::fabs(screen.y - from.y));
        // Rounds down, so steps can be slightly longer than asked: 320 pixels at 50 give 6 steps
        // of about 53. At least one step keeps a zero-length move from dividing by zero.
        int n = std::max(1, static_cast<int>(d / step));
        for (int k = 1; k <= n; ++k) {
            at_ = from + (screen - from) * (static_cast<float>(k) / static_cast<float>(n));
            engine::Input::Of(e_).InjectPointerMove(0, at_);
            e_.RunFrames(2, kFrame);
        }
        e_.RunFrames(8, kFrame);
    }
    void Release() {
        engine::Input::Of(e_).InjectPointerUp(0, at_);
        e_.RunFrames(3, kFrame);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        Press(from);
        MoveTo(to);
        Release();
    }
    void Tap(engine::Vector2 at) {
        Press(at);
        Release();
    }
    // Holds the tool and sweeps rows over a world rectangle (centre, size).
    void Sweep(const engine::SceneObject* tool, engine::Vector2 centre, engine::Vector2 size,
               float rowStep = 0.9f) {
        Press(Screen(tool));
        float left = centre.x - size.x * 0.5f - 0.3f, right = centre.x + size.x * 0.5f + 0.3f;
        // For centre (0, 2) and size (6, 6) the rows run from x -3.3 to 3.3 and from y 4.8 down to
        // -0.8.
        float top = centre.y + size.y * 0.5f - 0.2f, bottom = centre.y - size.y * 0.5f + 0.2f;
        bool ltr = true;
        MoveTo(Screen(engine::Vector2{left, top}));
        // The 0.01 slack keeps a last row that rounding has pushed just below the bottom. The
        // direction flips so that each row starts on the side where the previous one ended.
        for (float y = top; y >= bottom - 0.01f; y -= rowStep, ltr = !ltr) {
            MoveTo(Screen(engine::Vector2{ltr ? left : right, y}));
            MoveTo(Screen(engine::Vector2{ltr ? right : left, y}));
        }
        // The row step may miss the bottom edge, so one more pass runs along it.
        MoveTo(Screen(engine::Vector2{ltr ? left : right, bottom}));
        MoveTo(Screen(engine::Vector2{ltr ? right : left, bottom}));
        Release();
    }

    // The list page of a level, with the list scrolled to its row.
    ::Minigame::Moravind::ItemChooseLevel* Page(int index) {
        // Rows hold two levels each, so level 7 is in row 3. The list must scroll before the
        // lookup, since a recycling list reuses its row objects.
        for (auto* list : e_.FindObjectsOfType<engine::RecyclingListView>())
            if (list->gameObject()->name() == "Scroll") list->JumpToDataIndex(index / 2);
        e_.RunFrames(3, kFrame);
        return Shown(index);
    }
    engine::SceneObject* Find(const std::string& name) {
        // Only objects with a sprite renderer are searched, and the first with the name wins.
        for (auto* r : e_.FindObjectsOfType<engine::SpriteRenderer>())
            if (r->gameObject()->name() == name) return r->gameObject();
        return nullptr;
    }

private:
    ::Minigame::Moravind::ItemChooseLevel* Shown(int index) {
        // The row's name is checked too, so a page with the right index under another row is
        // passed over.
        for (auto* page : e_.FindObjectsOfType<::Minigame::Moravind::ItemChooseLevel>())
            if (page->levelIndex == index && page->gameObject()->activeInHierarchy() &&
                page->transform()->parent()->gameObject()->name() == "Row_" + std::to_string(index / 2))
                return page;
        return nullptr;
    }
    static constexpr double kFrame = 1.0 / 60.0;
    engine::Engine& e_;
    engine::Vector2 at_;
};

}  // namespace moravindtest
