/*
 * Decides whether an untextured sprite or skeleton is drawn as a picture, and in which tint. Of
 * turns away unsuitable items, picks the tint, measures the item's bounding box on screen and lets
 * PictureTable choose by name and judge by size.
 */
#include "app/desktop/WorldPictures.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"
#include "engine/render/SpriteRenderer.h"

namespace desktop {

WorldPictures::Picture WorldPictures::Of(const engine::DrawItem& item, const engine::Camera* camera) {
    Picture out;
    if (item.kind != engine::DrawItemKind::Sprite && item.kind != engine::DrawItemKind::Skeleton) return out;
    if (item.texture || item.points.size() < 4) return out;
    if (const auto* sr = dynamic_cast<const engine::SpriteRenderer*>(item.source)) {
        if (sr->drawMode == engine::SpriteDrawMode::Tiled) return out;
        out.tint = sr->color;
        // Only a sprite whose name states its colour adds that colour to the tint.
        if (sr->sprite && PictureTable::NamesColour(sr->sprite->name))
            out.tint = sr->sprite->color * sr->color;
    } else {
        out.tint = item.color;
    }
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const engine::Vector3& p : item.points) {
        // Without a camera, the points' own x and y serve as screen coordinates.
        engine::Vector2 s = camera ? camera->WorldToScreenPoint(p).xy() : p.xy();
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
    }
    PictureTable::Choice choice = PictureTable::ForSprite(item.spriteName, item.objectName);
    // On a misfit the tint stays set but the choice stays empty, so test the Picture itself.
    if (PictureTable::Fits(choice, x1 - x0, y1 - y0)) out.choice = choice;
    return out;
}

}  // namespace desktop
