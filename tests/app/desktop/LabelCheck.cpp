/*
 * Finds labels a player could not read on the app's current screen and returns a line of text for
 * each finding, so an empty list means nothing was found. The checks walk the canvas draw list,
 * whose order is the drawing order: a later command lies over an earlier one. They estimate where
 * a label's glyphs stand, leave out labels that belong to a screen under a popup, and then test
 * contrast, banners or partial cover. The contrast check also draws the app twice, first without
 * its labels to sample what is behind them.
 */
#include "tests/app/desktop/LabelCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/desktop/BannerPlaceholders.h"
#include "app/desktop/CanvasDrawList.h"
#include "app/desktop/DesktopApp.h"
#include "app/desktop/ReadableText.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace testsupport {

using desktop::CanvasDrawList;
using desktop::ReadableText;
using desktop::UiDrawCommand;
using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

Rect Bounds(const UiDrawCommand& c) {
    float x0 = c.corners[0].x, x1 = c.corners[0].x, y0 = c.corners[0].y, y1 = c.corners[0].y;
    for (const Vector2& p : c.corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// The shared area, or 0 when the boxes are apart or only touch. Both sides must be positive before
// multiplying: -2 by -3 would otherwise count as an area of 6.
float Overlap(const Rect& a, const Rect& b) {
    float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0 && h > 0 ? w * h : 0.0f;
}

// A label counts from half opacity up and with at least one line that is not blank; one that is
// fading in or out is left alone.
bool Visible(const UiDrawCommand& c) {
    return c.kind == UiDrawCommand::Kind::Text && c.color.a >= 0.5f && !c.lines.empty() &&
           std::any_of(c.lines.begin(), c.lines.end(),
                       [](const std::string& l) { return l.find_first_not_of(' ') != std::string::npos; });
}

const engine::SceneObject* ObjectOf(const UiDrawCommand& c) {
    return c.source ? c.source->gameObject() : nullptr;
}

// An object counts as its own ancestor, because the walk starts at `of` itself. PartlyCovered
// needs this for a button whose face is on the same object.
bool IsAncestor(const engine::SceneObject* maybe, const engine::SceneObject* of) {
    for (const engine::SceneObject* o = of; o; o = o->parentObject())
        if (o == maybe) return true;
    return false;
}

// The nearest object at or above `o` that is a button (its face, label and icons belong together).
const engine::SceneObject* ControlOf(const engine::SceneObject* o) {
    for (; o; o = o->parentObject())
        if (o->GetComponent<engine::Button>()) return o;
    return nullptr;
}

// A copy of the viewport's pixels, top row first, with the view that turns logical positions into
// places in it.
struct Picture {
    int w = 0, h = 0;
    std::vector<Uint32> pixels;
    desktop::ViewTransform view;
    Color At(Vector2 logical) const {
        Vector2 p = view.ToWindow(logical);
        // ToWindow answers in window pixels while the copy starts at the viewport's corner, so
        // that corner is taken off. The clamp lets a label hanging over the edge sample the
        // nearest pixel instead of reading outside the array.
        int x = static_cast<int>(p.x - view.viewport().x), y = static_cast<int>(p.y - view.viewport().y);
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        Uint32 v = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        return Color(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f);
    }
};

// The picture as drawn with every label of the scenes switched off.
Picture WithoutLabels(desktop::DesktopApp& app) {
    engine::Engine& e = *app.engine();
    std::vector<engine::Text*> switched;
    // Only labels that were on are switched off and remembered, so those the game had hidden stay
    // hidden when the rest come back.
    for (engine::Text* t : e.FindObjectsOfType<engine::Text>(false))
        if (t->enabled()) {
            t->setEnabled(false);
            switched.push_back(t);
        }
    app.Draw();
    Picture pic;
    pic.view = app.view();
    Rect vp = pic.view.viewport();
    SDL_Rect area{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                  static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height))};
    pic.w = area.w;
    pic.h = area.h;
    pic.pixels.resize(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
    // The row length is four bytes a pixel with no padding, which is what the y * w + x lookup in
    // At expects.
    SDL_RenderReadPixels(app.renderer(), &area, SDL_PIXELFORMAT_ARGB8888, pic.pixels.data(), area.w * 4);
    for (engine::Text* t : switched) t->setEnabled(true);
    // Drawn once more so that the renderer holds the full picture again, labels included.
    app.Draw();
    return pic;
}

// Whether a later command (not a label, not a glyph) is drawn over the middle of the label's glyphs: the
// label then belongs to a screen under a popup or its shade.
bool Beneath(const std::vector<UiDrawCommand>& list, size_t i, const Rect& box) {
    for (size_t j = i + 1; j < list.size(); ++j) {
        const UiDrawCommand& q = list[j];
        if (q.kind == UiDrawCommand::Kind::Text || q.glyph != desktop::PlaceholderGlyphs::Glyph::None)
            continue;
        // A clipped quad covers the middle only if its clip reaches there too. Opacity is not
        // asked, so a thin shade counts like a solid panel.
        if (q.clipped && !q.clip.Contains(box.center())) continue;
        if (Bounds(q).Contains(box.center())) return true;
    }
    return false;
}

}  // namespace

std::string LabelCheck::Describe(const UiDrawCommand& text) {
    return text.objectName + " \"" + (text.lines.empty() ? "" : text.lines[0]) + "\"";
}

// Estimates where the glyphs stand within the label's box, from line length, line count and font
// size. The result never exceeds the box, so empty space in a wide label is not taken for text.
Rect LabelCheck::GlyphBox(const UiDrawCommand& text) {
    Rect r = Bounds(text);
    float widest = 0.0f;
    for (const std::string& line : text.lines)
        widest =
            std::max(widest, static_cast<float>(line.size()) * engine::Text::kGlyphWidth * text.fontPixels);
    float tall = static_cast<float>(text.lines.size()) * text.fontPixels * engine::Text::kLineHeight;
    float w = std::min(widest, r.width), h = std::min(tall, r.height);
    int a = static_cast<int>(text.alignment);
    // Alignment 5, for example, gives column 2 and row 1: the right edge, halfway up. As y grows
    // upwards, the upper row hangs from yMax.
    int column = a % 3, row = a / 3;  // anchors run upper-left, upper-centre ... lower-right
    float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.center().y - h * 0.5f : r.yMin();
    return Rect(x, y, w, h);
}

std::vector<std::string> LabelCheck::Unreadable(desktop::DesktopApp& app) {
    std::vector<UiDrawCommand> list = CanvasDrawList::Build(*app.engine());
    // The samples come from a picture without labels, otherwise a glyph under a sample point would
    // be taken for its own backdrop.
    Picture picture = WithoutLabels(app);
    std::vector<std::string> bad;
    for (size_t i = 0; i < list.size(); ++i) {
        const UiDrawCommand& c = list[i];
        if (!Visible(c)) continue;
        Rect box = GlyphBox(c);
        if (box.width <= 0 || box.height <= 0) continue;
        // A label with something drawn over its middle (a popup's shade, another screen) is not read there.
        if (Beneath(list, i, box)) continue;
        if (c.clipped) {
            float w = std::min(box.xMax(), c.clip.xMax()) - std::max(box.xMin(), c.clip.xMin());
            if (w <= 0) continue;
        }
        // The backdrop across the glyphs: the colour most of the samples agree on (by luminance).
        std::vector<Color> samples;
        // Nine points, kept off the box's edges, where a neighbouring colour could be picked up.
        for (float fx : {0.15f, 0.5f, 0.85f})
            for (float fy : {0.25f, 0.5f, 0.75f})
                samples.push_back(picture.At({box.xMin() + box.width * fx, box.yMin() + box.height * fy}));
        std::sort(samples.begin(), samples.end(), [](const Color& a, const Color& b) {
            return ReadableText::Luminance(a) < ReadableText::Luminance(b);
        });
        // A label drawn with a halo reads against its rim, whatever lies behind.
        Color behind =
            c.halo ? Color(c.haloColor.r, c.haloColor.g, c.haloColor.b, 1.0f) : samples[samples.size() / 2];
        // A translucent label is seen mixed with what is behind it, so the mix is measured: white
        // at half opacity over black counts as mid-grey.
        double contrast = ReadableText::Contrast(ReadableText::Blend(c.color, behind), behind);
        if (contrast < ReadableText::kMinimumContrast) {
            char figure[32];
            std::snprintf(figure, sizeof figure, " %.2f : 1", contrast);
            bad.push_back(Describe(c) + figure);
        }
    }
    return bad;
}

std::vector<std::string> LabelCheck::UnderBanners(desktop::DesktopApp& app) {
    std::vector<std::string> bad;
    std::vector<desktop::BannerPlaceholders::Shown> banners = app.banners()->OnScreen();
    std::vector<UiDrawCommand> list = CanvasDrawList::Build(*app.engine());
    for (size_t i = 0; i < list.size(); ++i) {
        const UiDrawCommand& c = list[i];
        if (!Visible(c)) continue;
        Rect box = GlyphBox(c);
        if (Beneath(list, i, box)) continue;
        // Banners are not looked for in the canvas list but taken from the app. An overlap of up
        // to one square pixel is let pass as a touching edge, and a label under two banners is
        // reported for each.
        for (const auto& b : banners)
            if (Overlap(box, b.rect) > 1.0f) bad.push_back(Describe(c) + " under \"" + b.label + "\"");
    }
    return bad;
}

// Looks for labels cut by something solid. The first pass over the later commands drops labels
// that lie wholly under a layer, the second looks for a cover that hides just a part.
std::vector<std::string> LabelCheck::PartlyCovered(desktop::DesktopApp& app) {
    std::vector<UiDrawCommand> list = CanvasDrawList::Build(*app.engine());
    std::vector<std::string> bad;
    for (size_t i = 0; i < list.size(); ++i) {
        const UiDrawCommand& c = list[i];
        if (!Visible(c)) continue;
        Rect box = GlyphBox(c);
        float area = box.width * box.height;
        if (area <= 0) continue;
        const engine::SceneObject* own = ControlOf(ObjectOf(c));
        // A label under a layer drawn over its whole box (a popup's shade) belongs to the screen below.
        bool below = false;
        for (size_t j = i + 1; j < list.size() && !below; ++j) {
            const UiDrawCommand& q = list[j];
            if (q.kind == UiDrawCommand::Kind::Text || q.glyph != desktop::PlaceholderGlyphs::Glyph::None)
                continue;
            // 99% stands for the whole box, to allow for rounding. A clipped quad does not count
            // as such a layer.
            below = Overlap(box, Bounds(q)) >= area * 0.99f && !q.clipped;
        }
        if (below) continue;
        for (size_t j = i + 1; j < list.size(); ++j) {
            const UiDrawCommand& q = list[j];
            // A cover less than 90% opaque lets the label show through.
            if (q.kind == UiDrawCommand::Kind::Text || q.color.a < 0.9f) continue;
            if (q.glyph != desktop::PlaceholderGlyphs::Glyph::None) continue;  // a glyph leaves most showing
            const engine::SceneObject* other = ObjectOf(q);
            if (own && other && IsAncestor(own, other)) continue;  // the control's own parts
            Rect qb = Bounds(q);
            if (q.clipped) {
                // Only the part inside the clip is drawn, so a scrolled list's item covers no more
                // than that; with nothing left it covers nothing.
                float x0 = std::max(qb.xMin(), q.clip.xMin()), x1 = std::min(qb.xMax(), q.clip.xMax());
                float y0 = std::max(qb.yMin(), q.clip.yMin()), y1 = std::min(qb.yMax(), q.clip.yMax());
                if (x1 <= x0 || y1 <= y0) continue;
                qb = Rect(x0, y0, x1 - x0, y1 - y0);
            }
            float covered = Overlap(box, qb) / area;
            // A box of 100 x 20 with 30 x 20 hidden gives 600 / 2000 = 0.3, reported as 30%. Below
            // 5% the glyphs are hardly touched, and from 95% the label counts as hidden, not cut.
            if (covered > 0.05f && covered < 0.95f) {
                char figure[64];
                std::snprintf(figure, sizeof figure, " %.0f%% under ", covered * 100.0f);
                bad.push_back(Describe(c) + figure + q.objectName);
                // One finding per label is enough: the first cover in drawing order is named.
                break;
            }
        }
    }
    return bad;
}

}  // namespace testsupport
