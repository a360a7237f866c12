/*
 * Reduces a camera's lit, untextured meshes to one picture and screen rectangle per recognised
 * object. For each mesh, Of asks FigureOf which ancestor it stands for, then grows that ancestor's
 * box by the mesh's projected points. Boxes that end up empty or of an unsuitable size are dropped
 * at the end.
 */
#include "app/desktop/FigurePictures.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>

#include "app/desktop/PictureTable.h"
#include "app/desktop/PictureWords.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace desktop {

namespace {

bool HasWord(const std::vector<std::string>& words, std::span<const std::string_view> list) {
    for (const std::string& w : words)
        if (std::find(list.begin(), list.end(), w) != list.end()) return true;
    return false;
}

// Objects that hold a level's pieces, not a figure: the climb stops there.
constexpr std::string_view kHolders[] = {"map", "level", "stage", "scene", "manager", "container", "root"};

// Plain shapes are what a primitive already shows: a ring's disc is not drawn as a ring picture.
bool IsShape(std::string_view picture) {
    for (std::string_view shape : {"⭕", "🔵", "⬜", "🔺", "🔷", "⚫"})
        if (picture == shape) return true;
    return false;
}

// Returns the ancestor and sets picture together; on null, picture is left untouched. The mesh's
// own name can only rule it out, as the search for a picture starts at its parent.
const engine::SceneObject* FigureOf(const engine::SceneObject* mesh, std::string_view& picture) {
    std::vector<std::string> own = PictureTable::Words(mesh->name());
    // "Look" names a figure's visual, not a backdrop of its own.
    own.erase(std::remove(own.begin(), own.end(), "look"), own.end());
    if (HasWord(own, PictureWords::Backdrops())) return nullptr;
    const engine::SceneObject* up = mesh->parentObject();
    for (int depth = 0; up && depth < 3; ++depth, up = up->parentObject()) {
        std::vector<std::string> words = PictureTable::Words(up->name());
        if (HasWord(words, PictureWords::Backdrops()) || HasWord(words, kHolders)) return nullptr;
        // A skipped part still uses up one of the three steps. Backdrops and holders are tested
        // before this, so a name with both kinds of word ends the climb.
        if (HasWord(words, PictureWords::Parts())) continue;
        PictureTable::Choice choice = PictureTable::For(up->name());
        if (choice && !IsShape(choice.picture)) {
            picture = choice.picture;
            return up;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<FigurePictures::Figure> FigurePictures::Of(const engine::CameraView& view) {
    std::vector<Figure> out;
    if (!view.camera) return out;
    struct Box {
        std::string_view picture;
        // Starts inside out so that the first visible point sets all four sides. If every point is
        // behind the camera, the width stays negative and the figure is dropped below.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    };
    std::map<const engine::SceneObject*, Box> figures;
    // The map is sorted by address, which can differ between runs; this list keeps the order in
    // which figures first appear among the draw items.
    std::vector<const engine::SceneObject*> order;
    for (const engine::DrawItem& item : view.items) {
        if (item.kind != engine::DrawItemKind::Mesh || !item.lit || item.texture || !item.source) continue;
        std::string_view picture;
        const engine::SceneObject* figure = FigureOf(item.source->gameObject(), picture);
        if (!figure) continue;
        auto [it, fresh] = figures.try_emplace(figure);
        if (fresh) order.push_back(figure);
        Box& box = it->second;
        box.picture = picture;
        for (const engine::Vector3& p : item.points) {
            engine::Vector3 s = view.camera->WorldToScreenPoint(p);
            if (s.z <= 0.0f) continue;  // behind the camera
            box.x0 = std::min(box.x0, s.x), box.x1 = std::max(box.x1, s.x);
            box.y0 = std::min(box.y0, s.y), box.y1 = std::max(box.y1, s.y);
        }
    }
    for (const engine::SceneObject* f : order) {
        const Box& b = figures[f];
        float w = b.x1 - b.x0, h = b.y1 - b.y0;
        if (!(w > 0.0f && h > 0.0f) || !PictureTable::FitsThing(w, h)) continue;
        out.push_back({b.picture, engine::Rect(b.x0, b.y0, w, h)});
    }
    return out;
}

}  // namespace desktop
