/*
 * Builds the levels of a line-drawing puzzle from a table of recipes. RegisterDrawLevels walks the
 * table and registers one template per recipe; instantiating a template calls Build, which makes a
 * root object and hands its DrawLevel the collider, pictures, hint and marks. Coordinates in a
 * recipe are in the level's own space, and the small helpers turn them into sprites and polylines.
 * Registration has to come first, since it also provides the plain sprite that the fills fetch by
 * name.
 */
#include "minigames/makeup/drawpuzzle/DrawLevels.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/drawpuzzle/DrawLevel.h"

namespace TobiRK::Minigame::DrawPuzze {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr const char* kWhite = "DrawPuzzle_White";
const Color kBoard{0.93f, 0.93f, 0.96f, 1};
const Color kBoardBefore{0.72f, 0.74f, 0.8f, 1};
const Color kWall{0.22f, 0.2f, 0.3f, 1};
const Color kMark{1, 1, 1, 1};
constexpr float kMarkRadius = 0.3f;

SceneObject* Child(engine::Engine& e, SceneObject* parent, const std::string& name, Vector2 at, float z = 0) {
    SceneObject* o = e.CreateObject(name, parent->transform());
    o->transform()->setLocalPosition({at.x, at.y, z});
    return o;
}

// The size goes into the object's scale, with the 100 by 100 pixel sprite as the unit, so a board
// of {9, 8} is scaled 9 by 8. The fill gets an object of its own because a collider or child on it
// would be scaled too.
engine::SpriteRenderer* Fill(engine::Engine& e, SceneObject* parent, const std::string& name, Vector2 at,
                             Vector2 size, Color colour, int order) {
    SceneObject* o = Child(e, parent, name, at);
    o->transform()->setLocalScale({size.x, size.y, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(e).Get(kWhite);
    r->color = colour;
    r->sortingOrder = order;
    return r;
}

engine::Polyline* Line(SceneObject* o, const std::vector<Vector2>& points, float thickness, Color colour,
                       int order) {
    auto* line = o->AddComponent<engine::Polyline>();
    for (Vector2 p : points) line->AddPoint({p.x, p.y, 0});
    line->Thickness = thickness;
    line->color = colour;
    line->sortingOrder = order;
    return line;
}

// Gives 21 points in steps of 18 degrees: i = 5 is a quarter turn, about {0, radius}, and i = 20
// is a full turn, back at {radius, 0}.
std::vector<Vector2> Ring(float radius) {
    std::vector<Vector2> ring;
    // The first point again at the end closes the ring without a seam.
    for (int i = 0; i <= 20; ++i) {
        float a = static_cast<float>(i) * 6.2831853f / 20.0f;
        ring.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return ring;
}

SceneObject* Build(engine::Engine& e, engine::Transform* parent, const DrawRecipe& r, int number) {
    std::string name = "DrawLevel_";
    name.append(std::to_string(number));
    SceneObject* root = e.CreateObject(name, parent);
    auto* level = root->AddComponent<DrawLevel>();
    level->colourMark = kMark;
    level->colourMarkDone = r.colour;

    // The allowed area: its collider, with the board before and after the solve drawn over it.
    SceneObject* area = Child(e, root, "Area", r.area.center);
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->setSize(r.area.size);
    box->setIsTrigger(true);
    level->boxCanTouch = box;
    SceneObject* before = Child(e, root, "Before", {0, 0});
    Fill(e, before, "Board", r.area.center, r.area.size, kBoardBefore, 0);
    level->goBefore = before;
    SceneObject* after = Child(e, root, "After", {0, 0});
    Fill(e, after, "Board", r.area.center, r.area.size, kBoard, 0);
    Line(Child(e, after, "Picture", {0, 0}), r.solution, 0.35f, r.colour, 2);
    after->SetActive(false);
    level->goAfter = after;

    // The walls lie in front of the area (lower z), so a point query over one answers the wall.
    for (size_t i = 0; i < r.walls.size(); ++i) {
        std::string wallName = "Wall_";
        wallName.append(std::to_string(i));
        // The collider takes its size on this unscaled object and only the Fill child is
        // stretched. That child sits at {0, 0} because the wall object is already at the box's
        // centre.
        SceneObject* wall = Child(e, root, wallName, r.walls[i].center, -0.5f);
        auto* collider = wall->AddComponent<engine::BoxCollider2D>();
        collider->setSize(r.walls[i].size);
        collider->setIsTrigger(true);
        Fill(e, wall, "Fill", {0, 0}, r.walls[i].size, kWall, 1);
    }

    SceneObject* tut = Child(e, root, "Tutorial", {0, 0});
    Line(tut, r.solution, 0.22f, Color(0.3f, 0.55f, 0.95f, 0.55f), 3);
    // Calling front() on an empty vector is undefined, so a recipe without a solution gets a hint
    // object with no start dot.
    if (!r.solution.empty()) {
        SceneObject* start = Child(e, tut, "Start", r.solution.front());
        start->transform()->setLocalScale({0.5f, 0.5f, 1});
        auto* dot = start->AddComponent<engine::SpriteRenderer>();
        dot->sprite = engine::SpriteLibrary::Of(e).Get(kWhite);
        dot->color = Color(0.3f, 0.55f, 0.95f, 0.9f);
        dot->sortingOrder = 4;
    }
    tut->SetActive(false);
    level->objectTut = tut;

    auto* checks = root->AddComponent<MakeUpASMR::CheckPoints>();
    checks->distanceCheck = r.distanceCheck;
    // Index i means the same point in pointsCheck, pointMarks and isCheckDone, in the recipe's
    // order. A change that adds or drops a point has to keep all three in step.
    for (size_t i = 0; i < r.points.size(); ++i) {
        std::string pointName = "Point_";
        pointName.append(std::to_string(i));
        SceneObject* point = Child(e, root, pointName, r.points[i]);
        engine::Polyline* mark = Line(point, Ring(kMarkRadius), 0.16f, kMark, 5);
        checks->pointsCheck.push_back(point->transform());
        level->pointMarks.push_back(mark);
    }
    checks->isCheckDone.assign(checks->pointsCheck.size(), false);
    level->checkPoints = checks;
    return root;
}

}  // namespace

// The table is made on the first call and lives until the program ends, so pointers to its entries
// stay valid. A solution has to keep clear of the walls: in Zigzag the first wall spans x from
// -4.5 to 2.5, so the stroke goes down at 3.5, inside the gap that ends at the area's edge at 4.5.
const std::vector<DrawRecipe>& DrawRecipes() {
    static const std::vector<DrawRecipe> recipes = {
        // A smile: five points, no walls (the first level shows its stroke).
        {"Smile",
         {{0, 0}, {9, 8}},
         {},
         {{-3, 1}, {-1.5f, -1}, {0, -1.6f}, {1.5f, -1}, {3, 1}},
         0.45f,
         {{-3, 1}, {-1.5f, -1}, {0, -1.6f}, {1.5f, -1}, {3, 1}},
         {0.98f, 0.75f, 0.15f, 1}},
        // A zigzag: two walls from the sides leave a gap at alternate ends.
        {"Zigzag",
         {{0, 0}, {9, 10}},
         {{{-1, 2}, {7, 0.6f}}, {{1, -2}, {7, 0.6f}}},
         {{-3, 4}, {3.5f, 0}, {-3.5f, 0}, {3, -4}},
         0.45f,
         {{-3, 4}, {3.5f, 4}, {3.5f, 0}, {-3.5f, 0}, {-3.5f, -4}, {3, -4}},
         {0.95f, 0.4f, 0.55f, 1}},
        // A frame: the four corners around a block in the middle.
        {"Frame",
         {{0, 0}, {9, 9}},
         {{{0, 0}, {4, 4}}},
         {{-3, 3}, {3, 3}, {3, -3}, {-3, -3}},
         0.45f,
         {{-3, 3}, {3, 3}, {3, -3}, {-3, -3}},
         {0.35f, 0.75f, 0.45f, 1}},
        // A comb: a point in each pocket between the teeth, which hang from the top and stand on the floor.
        {"Comb",
         {{0, 0}, {9.6f, 10}},
         {{{-2.4f, 1.5f}, {0.6f, 7}}, {{0, -1.5f}, {0.6f, 7}}, {{2.4f, 1.5f}, {0.6f, 7}}},
         {{-3.8f, 3.5f}, {-1.2f, 3.5f}, {1.2f, 3.5f}, {3.8f, 3.5f}},
         0.45f,
         {{-3.8f, 3.5f},
          {-3.8f, -3.5f},
          {-1.2f, -3.5f},
          {-1.2f, 3.5f},
          {1.2f, 3.5f},
          {1.2f, -3.5f},
          {3.8f, -3.5f},
          {3.8f, 3.5f}},
         {0.45f, 0.6f, 0.95f, 1}},
        // Two rooms: a door in the wall between the upper rooms and one at the right of the floor.
        {"Rooms",
         {{0, 0}, {9, 9}},
         {{{-0.75f, 0}, {7.5f, 0.6f}}, {{0, 3.15f}, {0.6f, 2.7f}}},
         {{-3, 3}, {2.5f, 3}, {3, -3}, {-3, -3}},
         0.45f,
         {{-3, 3}, {-3, 1}, {2.5f, 1}, {2.5f, 3}, {3.8f, 3}, {3.8f, -3}, {-3, -3}},
         {0.7f, 0.45f, 0.9f, 1}},
    };
    return recipes;
}

// May run again each time the scene is built: a sprite or template that is already registered is
// left alone, yet the full list of paths is still returned.
std::vector<std::string> RegisterDrawLevels(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    if (!library.Contains(kWhite)) {
        engine::Sprite s(kWhite, {100, 100});
        library.Register(s);
    }
    std::vector<std::string> paths;
    const auto& recipes = DrawRecipes();
    for (size_t i = 0; i < recipes.size(); ++i) {
        std::string path = "DrawPuzzle/Level_";
        path.append(std::to_string(i + 1));
        int number = static_cast<int>(i) + 1;
        // The template outlives this call, so it captures a pointer into the static table and not
        // a loop variable's address. The table is const and never resized, which keeps that
        // pointer good.
        const DrawRecipe* recipe = &recipes[i];
        if (!engine.templates().Has(path))
            engine.templates().Register(path, [recipe, number](engine::Engine& e, engine::Transform* parent) {
                return Build(e, parent, *recipe, number);
            });
        paths.push_back(path);
    }
    return paths;
}

}  // namespace TobiRK::Minigame::DrawPuzze
