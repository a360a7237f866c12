/*
 * Builds a candy from shape data and answers questions about it during play. Create turns the
 * outline, checkpoints, dangers and starts into child objects and fills the lists that the other
 * methods read. AutoFindDangerAndPoints can rebuild two of those lists from the children's names,
 * so these names are part of the contract. Draw orders go from the inner piece at 1, through outer
 * pieces and track, to the markers at 4.
 */
#include "minigames/satisfying/candy_fruit_rhythm/CandyPrefab.h"

#include <cmath>
#include <string>

#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyShapes.h"

namespace Parvand::Game2 {
namespace {

engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name, engine::Vector2 at) {
    engine::SceneObject* obj = parent->CreateChild(name);
    obj->transform()->setLocalPosition({at.x, at.y, 0});
    return obj;
}

engine::SpriteRenderer* Sprite(engine::SceneObject* obj, const char* sprite, int order) {
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    r->sortingOrder = order;
    return r;
}

}  // namespace

CandyPrefab* CandyPrefab::Create(engine::SceneObject* parent, const CandyShape& shape) {
    engine::SceneObject* root = parent->CreateChild(std::string("Candy_").append(shape.name));
    auto* candy = root->AddComponent<CandyPrefab>();
    candy->outline = shape.outline;
    candy->centerPoint = Child(root, "CenterPoint", {0, 0});

    const int n = static_cast<int>(shape.checkpoints.size());
    const int points = static_cast<int>(shape.outline.size());
    // Adds one outer piece and one checkpoint per round, so the same index in both lists belongs
    // to the same stretch.
    for (int i = 0; i < n; ++i) {
        // The piece sits outside the middle of its stretch of outline.
        int from = shape.checkpoints[static_cast<size_t>(i)];
        int to = shape.checkpoints[static_cast<size_t>((i + 1) % n)];
        // The last stretch runs past the end of the outline. With 40 points and checkpoints 0, 10,
        // 20 and 30, the last goes from 30 to 0, which becomes 40, so its middle is point 35.
        if (to <= from) to += points;
        engine::Vector2 mid = shape.outline[static_cast<size_t>(((from + to) / 2) % points)];
        float len = std::hypot(mid.x, mid.y);
        // A middle exactly at the centre has no direction, so up is used and division by zero is
        // avoided. Otherwise (3, 4) has length 5 and moves out by 0.75 to (3.45, 4.6).
        engine::Vector2 dir = len > 0.0f ? engine::Vector2{mid.x / len, mid.y / len} : engine::Vector2{0, 1};
        engine::Vector2 at{mid.x + dir.x * 0.75f, mid.y + dir.y * 0.75f};
        candy->listFragmentOut.emplace_back(Sprite(
            Child(root, std::string("FragmentOut").append(std::to_string(i)), at), "Dalgona_PieceOut", 2));
        engine::Vector2 cp = shape.outline[static_cast<size_t>(shape.checkpoints[static_cast<size_t>(i)])];
        engine::SceneObject* check = Child(root, std::string("CheckPoint").append(std::to_string(i)), cp);
        Sprite(check, "Dalgona_CheckPoint", 4);
        candy->fragmentCheckPoint.emplace_back(check);
    }
    candy->listFragmentIn.emplace_back(Sprite(Child(root, "FragmentIn", {0, 0}), "Dalgona_PieceIn", 1));
    for (size_t i = 0; i < shape.dangers.size(); ++i) {
        engine::SceneObject* danger =
            Child(root, std::string("Danger Point").append(std::to_string(i)), shape.dangers[i]);
        Sprite(danger, "Dalgona_Danger", 4);
        candy->fragmentDanger.emplace_back(danger);
    }
    for (size_t i = 0; i < shape.starts.size(); ++i)
        candy->pointNeedles.emplace_back(
            Child(root, std::string("Point First").append(std::to_string(i)),
                  shape.outline[static_cast<size_t>(shape.starts[i]) % shape.outline.size()]));

    // The stamped track.
    auto* track = Child(root, "Track", {0, 0})->AddComponent<engine::Polyline>();
    std::vector<engine::Vector3> line;
    for (engine::Vector2 p : shape.outline) line.push_back({p.x, p.y, 0});
    track->SetPoints(std::move(line));
    // Joins the last point to the first, so the outline need not repeat its first point.
    track->closed = true;
    track->Thickness = 0.12f;
    track->color = {0.55f, 0.33f, 0.12f, 1};
    track->sortingOrder = 3;
    return candy;
}

// The outline is stored in the candy's own space, so the point is converted first. The tolerance
// is therefore in local units and scales with the candy.
bool CandyPrefab::OnOutline(engine::Vector3 world, float tolerance) const {
    engine::Vector3 local = transform()->InverseTransformPoint(world);
    return DistanceToOutline(outline, {local.x, local.y}) <= tolerance;
}

// Danger points are optional; pieces, matching checkpoints and a start are not.
bool CandyPrefab::IsPlayable() const {
    return !listFragmentOut.empty() && fragmentCheckPoint.size() == listFragmentOut.size() &&
           !pointNeedles.empty() && outline.size() >= 3;
}

void CandyPrefab::AutoFindDangerAndPoints() {
    // Cleared first, so a repeated call does not add duplicates.
    fragmentDanger.clear();
    pointNeedles.clear();
    std::vector<engine::SceneObject*> stack;
    // Children are pushed in reverse so that the first is popped first, which keeps the lists in
    // hierarchy order.
    for (auto it = gameObject()->children().rbegin(); it != gameObject()->children().rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        // A destroyed object is skipped along with everything below it.
        if (!o->IsAlive()) continue;
        if (o->name().find("Danger Point") != std::string::npos) fragmentDanger.emplace_back(o);
        if (o->name().find("Point First") != std::string::npos) pointNeedles.emplace_back(o);
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
}

}  // namespace Parvand::Game2
