/*
 * Places text in the world with an extent estimated from character and line counts, not measured
 * glyphs. The estimate feeds bounds(), and the draw item's rect comes from those bounds. The drawn
 * line height repeats the same formula, so the two must change together.
 */
#include "engine/render/TextMeshWorld.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

Vector2 TextMeshWorld::approximateSize() const {
    float lineHeight = fontSize * characterSize * 0.1f;
    // Non-empty text starts at one line: "ab\ncde" gives 2 lines and longest 3, or 0.54 by 0.72 at
    // the default sizes and unit scale.
    size_t longest = 0, current = 0, lines = text.empty() ? 0 : 1;
    for (char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // Count UTF-8 lead bytes only.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) longest = std::max(longest, ++current);
    }
    Vector3 s = transform()->lossyScale();
    return {static_cast<float>(longest) * lineHeight * 0.5f * s.x,
            static_cast<float>(lines) * lineHeight * s.y};
}

Bounds TextMeshWorld::bounds() const {
    Vector2 s = approximateSize();
    Vector3 p = transform()->position();
    float cx = p.x;
    // The position is the left edge of left-aligned text, so the centre lies half a width to its
    // right.
    if (alignment == TextAlignment::Left) cx += s.x * 0.5f;
    if (alignment == TextAlignment::Right) cx -= s.x * 0.5f;
    return Bounds{{cx, p.y, p.z}, {s.x * 0.5f, s.y * 0.5f, 0}};
}

void TextMeshWorld::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItemKind::Text;
    item.points.push_back(transform()->position());
    item.rect = RectOf(bounds());
    item.color = color;
    item.text = text;
    item.fontSize = fontSize * characterSize * 0.1f * transform()->lossyScale().y;  // world line height
    item.alignment = static_cast<int>(alignment);
    out.push_back(std::move(item));
}

}  // namespace engine
