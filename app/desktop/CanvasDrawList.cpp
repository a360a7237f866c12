/*
 * Turns the live UI tree into a flat list of draw commands in screen coordinates, sorted from
 * bottom to top. Build sends one Walker through the root canvases; Visit goes down the objects and
 * narrows the clip at masks, and Emit turns a graphic into a command with its text, glyph, picture
 * or fill shape. The commands carry a sort key until Build has ordered them, and ReadableText then
 * works over the finished list. Corners keep one order throughout: bottom-left, top-left,
 * top-right, bottom-right.
 */
#include "app/desktop/CanvasDrawList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

#include "app/desktop/PictureTable.h"
#include "app/desktop/ReadableText.h"
#include "app/desktop/ShaderLooks.h"
#include "engine/core/AsciiLower.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawOrder.h"

namespace desktop {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// A command with its place in the draw order. The key is dropped once Build has sorted the list.
struct Keyed {
    UiDrawCommand command;
    int rank = 0;  // 1: camera or world canvas, 0: overlay (drawn last)
    int order = 0;
    int depth = 0;
};

// What an object hands down to its children. It is passed by value, so a change made for one
// branch does not reach its siblings.
struct Context {
    const engine::Camera* camera = nullptr;
    int rank = 0;
    int order = 0;
    std::optional<Rect> clip;
};

// Without a camera the world position is taken as the screen position as it stands.
Vector2 ToScreen(const engine::Camera* camera, Vector3 world) {
    if (!camera) return world.xy();
    return engine::RectTransform::WorldToScreenPoint(camera, world);
}

// Screen corners of a rectangle transform, bottom-left, top-left, top-right, bottom-right.
std::array<Vector2, 4> ScreenCorners(const engine::RectTransform* rt, const engine::Camera* camera) {
    Vector3 w[4];
    rt->GetWorldCorners(w);
    return {ToScreen(camera, w[0]), ToScreen(camera, w[1]), ToScreen(camera, w[2]), ToScreen(camera, w[3])};
}

// The upright box around four corners, which may be rotated. It is larger than a rotated rectangle
// itself, so clips and size checks built on it err on the large side.
Rect Bounds(const std::array<Vector2, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// No clip yet means the new rectangle becomes the clip. Rectangles that do not meet give a size of
// zero, not a negative one: spans 0 to 100 and 150 to 200 start at 150 with width 0, which Emit
// takes as nothing visible.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// A point of the rectangle given in normalised coordinates (0..1 on both axes, origin bottom-left).
Vector2 Bilinear(const std::array<Vector2, 4>& c, float u, float v) {
    // Goes along the bottom and top edges by u, then between those two points by v, so the result
    // follows a rotated or skewed rectangle.
    Vector2 bottom = c[0] + (c[3] - c[0]) * u;
    Vector2 top = c[1] + (c[2] - c[1]) * u;
    return bottom + (top - bottom) * v;
}

std::array<Vector2, 4> SubRect(const std::array<Vector2, 4>& c, float u0, float v0, float u1, float v1) {
    return {Bilinear(c, u0, v0), Bilinear(c, u0, v1), Bilinear(c, u1, v1), Bilinear(c, u1, v0)};
}

// Where a ray from a point inside the unit square leaves it.
Vector2 ExitPoint(Vector2 from, float degrees) {
    float rad = degrees * 3.14159265f / 180.0f;
    Vector2 d{std::cos(rad), std::sin(rad)};
    float t = 1e9f;
    // The nearest side in the ray's direction decides: from (0.5, 0.5) at 45 degrees both sides
    // are about 0.707 away and the ray leaves at (1, 1). Components close to zero are skipped
    // because the cosine of 90 degrees comes out as a tiny negative number. From the corner (0, 0)
    // that would give a distance of 0 to the left side and collapse the fan onto its centre.
    if (d.x > 1e-6f) t = std::min(t, (1.0f - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
    return from + d * t;
}

// The fan of a radial fill in normalised coordinates.
std::vector<Vector2> RadialFan(engine::Image::FillMethod method, int origin, bool clockwise, float amount) {
    Vector2 centre{0.5f, 0.5f};
    float start = -90.0f, span = 360.0f;
    // Brings the origin into 0 to 3 for the tables below, negative values too: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    if (method == engine::Image::FillMethod::Radial360) {
        static constexpr float kStarts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        start = kStarts[origin];
    } else if (method == engine::Image::FillMethod::Radial180) {
        // Half circles turn around the middle of an edge. Origin 0 sits on the bottom edge and its
        // clockwise span runs from left (180 degrees) over the top to right (0).
        static constexpr Vector2 kCentres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        static constexpr float kStarts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
        centre = kCentres[origin];
        start = kStarts[origin];
        span = 180.0f;
    } else {
        // Quarter circles turn around a corner. Origin 0 is the bottom-left one, with a clockwise
        // span from straight up (90 degrees) to the right (0).
        static constexpr Vector2 kCentres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float kStarts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        centre = kCentres[origin];
        start = kStarts[origin];
        span = 90.0f;
    }
    // Clockwise fills run from the start direction; counter-clockwise ones from the other end of the span.
    float sweep = span * amount;
    // Half of a quarter fill at origin 0 sweeps 45 degrees: clockwise from 90 down to 45,
    // counter-clockwise from 0 up to 45.
    float from = clockwise ? start : start - span;
    float sign = clockwise ? -1.0f : 1.0f;
    std::vector<Vector2> fan{centre};
    // Points lie at most 5 degrees apart: a sweep of 45 gives 10 points with 9 gaps. The minimum
    // of two keeps the division by steps - 1 below from dividing by zero.
    int steps = std::max(2, static_cast<int>(std::ceil(sweep / 5.0f)) + 1);
    for (int i = 0; i < steps; ++i)
        fan.push_back(
            ExitPoint(centre, from + sign * sweep * static_cast<float>(i) / static_cast<float>(steps - 1)));
    return fan;
}

bool HasLabel(const engine::SceneObject* o) {
    for (const engine::Text* t : o->GetComponentsInChildren<engine::Text>())
        if (!t->text().empty()) return true;
    return false;
}

// Either a Selectable or a component that handles a press, a click or the start of a drag is
// enough.
bool TakesTouches(const engine::SceneObject& o) {
    if (o.GetComponent<engine::Selectable>()) return true;
    for (const auto& c : o.components())
        if (dynamic_cast<const engine::IPointerDownHandler*>(c.get()) ||
            dynamic_cast<const engine::IPointerClickHandler*>(c.get()) ||
            dynamic_cast<const engine::IBeginDragHandler*>(c.get()))
            return true;
    return false;
}

// Looks at direct children alone; art further down does not count.
bool HoldsArt(const engine::SceneObject* o) {
    for (const auto& child : o->children())
        if (const auto* image = child->GetComponent<engine::Image>(); image && image->activeSprite())
            return true;
    return false;
}

// The picture an image is drawn with: a simple or sliced image the size of a thing (not a panel or a
// screen), named by its sprite or, without one, by its object when a player touches it or it is an avatar
// (an image without art that nobody touches is a shape the builder drew on purpose: a face's ear, a cup's
// tea). A button with a
// label of its own keeps its face, for the label says what it does.
PictureTable::Choice PictureOf(const engine::Image& image, const engine::SpriteRef& sprite,
                               const UiDrawCommand& cmd) {
    // (The shapes and glyphs of the command stay as they are: they are drawn when the picture cannot be.)
    using Type = engine::Image::Type;
    if (image.type != Type::Simple && image.type != Type::Sliced) return {};
    if (sprite && sprite->texture) return {};
    const engine::SceneObject* o = image.gameObject();
    if (o->GetComponent<engine::Selectable>() && HasLabel(o)) return {};
    if (!sprite && (HasLabel(o) || !(TakesTouches(*o) || PictureTable::NamesAvatar(cmd.objectName))))
        return {};
    // A button without art around images of its own (the top bar's avatar) is only their face: they show
    // what it is.
    if (!sprite && HoldsArt(o)) return {};
    PictureTable::Choice choice =
        sprite ? PictureTable::ForSprite(sprite->name, cmd.objectName) : PictureTable::For(cmd.objectName);
    Rect b = Bounds(cmd.corners);
    // The size check sees the whole rectangle, because Emit asks for the picture before it shrinks
    // the corners to the sprite's aspect. A picture that does not fit gives an empty choice, so
    // its word is dropped as well.
    return PictureTable::Fits(choice, b.width, b.height) ? choice : PictureTable::Choice{};
}

// Gathers the commands of all root canvases in one run. The depth counter is not reset between
// canvases, so it gives a single hierarchy order over the whole UI.
struct Walker {
    std::vector<Keyed> out;
    int depth = 0;

    // Parents are emitted before their children, which puts children on top. An inactive object or
    // a disabled canvas ends the visit for its whole subtree.
    void Visit(engine::SceneObject* o, Context ctx) {
        if (!o->IsAlive() || !o->activeSelf()) return;
        if (auto* c = o->GetComponent<engine::Canvas>()) {
            if (!c->enabled()) return;
            // A nested canvas changes the sorting order for itself and what lies below it, while
            // camera and rank stay those of the root canvas.
            ctx.order = c->effectiveSortingOrder();
        }
        auto* rt = o->GetComponent<engine::RectTransform>();
        bool masking = false;
        bool showOwnGraphic = true;
        if (rt) {
            auto* mask = o->GetComponent<engine::Mask>();
            auto* rectMask = o->GetComponent<engine::RectMask2D>();
            if (mask && mask->enabled()) {
                masking = true;
                showOwnGraphic = mask->showMaskGraphic;
            }
            if (rectMask && rectMask->enabled()) masking = true;
            for (auto& comp : o->components()) {
                auto* g = dynamic_cast<engine::Graphic*>(comp.get());
                if (!g || !g->IsAlive() || !g->enabled()) continue;
                // The number is taken before the checks for a hidden mask graphic and for culling,
                // so culling a graphic does not shift the depth of those after it.
                int d = depth++;
                if (!showOwnGraphic || g->canvasRenderer().cull) continue;
                Emit(*g, *rt, ctx, d);
            }
        }
        Context childCtx = ctx;
        // Masking is set only where a RectTransform was found, so rt is not null here. The
        // object's own graphics were emitted with the outer clip; the narrower one is for the
        // children.
        if (masking) {
            Rect r = Bounds(ScreenCorners(rt, ctx.camera));
            if (auto* rectMask = o->GetComponent<engine::RectMask2D>(); rectMask && rectMask->enabled()) {
                // Padding moves the edges inwards: a width of 100 with 10 on the left and 20 on
                // the right starts 10 further in and is 70 wide.
                r = Rect(r.x + rectMask->paddingLeft, r.y + rectMask->paddingBottom,
                         r.width - rectMask->paddingLeft - rectMask->paddingRight,
                         r.height - rectMask->paddingBottom - rectMask->paddingTop);
            }
            childCtx.clip = Intersect(ctx.clip, r);
        }
        for (auto& ch : o->children())
            if (ch->IsAlive()) Visit(ch.get(), childCtx);
    }

    void Emit(const engine::Graphic& g, const engine::RectTransform& rt, const Context& ctx, int d) {
        Color color = g.visibleColor();
        if (color.a <= 0.002f) return;
        UiDrawCommand cmd;
        cmd.source = &g;
        cmd.objectName = g.gameObject()->name();
        cmd.corners = ScreenCorners(&rt, ctx.camera);
        // A graphic wholly outside the clip is dropped. One that is partly visible keeps its full
        // corners and carries the clip along, so its text and fill are still laid out over the
        // whole rectangle.
        if (ctx.clip) {
            Rect b = Bounds(cmd.corners);
            std::optional<Rect> visible = Intersect(ctx.clip, b);
            if (visible->width <= 0.0f || visible->height <= 0.0f) return;
            cmd.clipped = true;
            cmd.clip = *ctx.clip;
        }
        if (auto* text = dynamic_cast<const engine::Text*>(&g)) {
            if (text->text().empty()) return;
            cmd.kind = UiDrawCommand::Kind::Text;
            cmd.alignment = text->alignment;
            cmd.lineSpacing = text->lineSpacing;
            cmd.bold = text->fontStyle == engine::FontStyle::Bold ||
                       text->fontStyle == engine::FontStyle::BoldAndItalic;
            cmd.italic = text->fontStyle == engine::FontStyle::Italic ||
                         text->fontStyle == engine::FontStyle::BoldAndItalic;
            auto runs = text->runs();
            // Text made of a single run takes that run's colour in place of the graphic's. Tint,
            // renderer alpha and group alpha are therefore multiplied in again, or a faded text
            // would show at full strength. With several runs the command keeps the graphic's
            // colour.
            if (runs.size() == 1) {
                color = runs.front().color * text->canvasRenderer().tint;
                color.a *=
                    text->canvasRenderer().alpha * engine::CanvasGroup::EffectiveAlpha(text->gameObject());
                cmd.bold = cmd.bold || runs.front().bold;
                cmd.italic = cmd.italic || runs.front().italic;
            }
            // Wrapped text uses the lines the text component worked out; otherwise the text breaks
            // at its own newlines and nowhere else.
            if (text->horizontalOverflow == engine::HorizontalWrapMode::Wrap) {
                cmd.lines = text->lines();
            } else {
                std::istringstream in(text->plainText());
                for (std::string line; std::getline(in, line);) cmd.lines.push_back(line);
            }
            Rect local = rt.rect();
            // Screen pixels per local unit, measured along the left edge so that rotation does not
            // matter: a height of 100 drawn 150 pixels long gives 1.5, and a font size of 40
            // becomes 60. A rectangle without height falls back to 1.
            float pixelsPerUnit =
                local.height > 0.0f ? Vector2::Distance(cmd.corners[0], cmd.corners[1]) / local.height : 1.0f;
            cmd.fontPixels = static_cast<float>(text->appliedFontSize()) * pixelsPerUnit;
        } else if (auto* image = dynamic_cast<const engine::Image*>(&g)) {
            const engine::SpriteRef& sprite = image->activeSprite();
            if (sprite) {
                color = sprite->color * color;
                cmd.round = CanvasDrawList::IsRoundName(sprite->name);
                cmd.glyph = PlaceholderGlyphs::ForName(sprite->name);
            }
            cmd.rounded = g.gameObject()->GetComponent<engine::Selectable>() != nullptr;
            // A button without art and without a label of its own is drawn as what its name says (a heart
            // button, a close button).
            if (!sprite && cmd.rounded && !HasLabel(g.gameObject()))
                cmd.glyph = PlaceholderGlyphs::ForName(cmd.objectName);
            // Avatars are round, whatever picture they hold.
            if (cmd.glyph == PlaceholderGlyphs::Glyph::None &&
                engine::AsciiLower(cmd.objectName).find("avatar") != std::string::npos)
                cmd.glyph = PlaceholderGlyphs::Glyph::Circle;
            if (cmd.glyph == PlaceholderGlyphs::Glyph::Circle) cmd.round = true;
            // A glyph has its own outline, so the rounded button shape is switched off for it.
            // This has to follow the glyph choices above.
            if (cmd.glyph != PlaceholderGlyphs::Glyph::None) cmd.rounded = false;
            PictureTable::Choice pic = PictureOf(*image, sprite, cmd);
            // A choice can name a thing without having a picture for it; the word is then passed
            // on instead.
            if (!pic && pic.named()) cmd.word = std::string(pic.word);
            if (pic) {
                cmd.picture = std::string(pic.picture);
                cmd.pictureDegrees = pic.degrees;
                // The sprite's own colour is left out of the tint unless the sprite's name speaks
                // of a colour.
                cmd.pictureTint = g.visibleColor();
                if (sprite && PictureTable::NamesColour(sprite->name))
                    cmd.pictureTint = sprite->color * g.visibleColor();
            }
            Rect local = rt.rect();
            // Maps the part really drawn to fractions of the rectangle: a local rectangle from
            // -100 with width 200 and a drawn one from -50 with width 100 give u from 0.25 to
            // 0.75. It comes before the fill, which then cuts the drawn part and not the empty
            // margins.
            if (image->preserveAspect && local.width > 0 && local.height > 0) {
                Rect dr = image->drawRect();
                cmd.corners =
                    SubRect(cmd.corners, (dr.x - local.x) / local.width, (dr.y - local.y) / local.height,
                            (dr.xMax() - local.x) / local.width, (dr.yMax() - local.y) / local.height);
            }
            if (image->type == engine::Image::Type::Filled) {
                float amount = image->fillAmount();
                if (amount <= 0.0f) return;
                using FM = engine::Image::FillMethod;
                // Straight fills stay rectangles and just lose a part. Origin 1 fills from the
                // right or the top: an amount of 0.3 keeps u from 0.7 to 1.
                if (image->fillMethod == FM::Horizontal) {
                    cmd.corners = image->fillOrigin == 1 ? SubRect(cmd.corners, 1.0f - amount, 0, 1, 1)
                                                         : SubRect(cmd.corners, 0, 0, amount, 1);
                } else if (image->fillMethod == FM::Vertical) {
                    cmd.corners = image->fillOrigin == 1 ? SubRect(cmd.corners, 0, 1.0f - amount, 1, 1)
                                                         : SubRect(cmd.corners, 0, 0, 1, amount);
                } else if (amount < 1.0f) {
                    cmd.kind = UiDrawCommand::Kind::Polygon;
                    for (Vector2 p :
                         RadialFan(image->fillMethod, image->fillOrigin, image->fillClockwise, amount))
                        cmd.fan.push_back(Bilinear(cmd.corners, p.x, p.y));
                }
            }
        } else if (auto* raw = dynamic_cast<const engine::RawImage*>(&g)) {
            cmd.camera = raw->liveTexture.lock();
            cmd.uv = raw->uvRect;
        } else {
            return;  // a graphic type the front end does not know draws nothing
        }
        cmd.color = color;
        // Checked again because the sprite's or the run's colour may have brought the alpha down
        // since the first test.
        if (cmd.color.a <= 0.002f) return;
        if (std::vector<UiDrawCommand> look;
            ShaderLooks::Expand(g, cmd, g.engine().time().unscaledTime, look)) {
            // The parts of a look replace the plain command and share its depth; the stable sort
            // in Build keeps them in the order they were listed.
            for (UiDrawCommand& part : look) out.push_back({std::move(part), ctx.rank, ctx.order, d});
            return;
        }
        out.push_back({std::move(cmd), ctx.rank, ctx.order, d});
    }
};

}  // namespace

// Matches the words anywhere in the name and in any case, so "GoldCoin" counts as round through
// "coin".
bool CanvasDrawList::IsRoundName(const std::string& name) {
    std::string n = engine::AsciiLower(name);
    for (const char* word : {"circle", "round", "ball", "dot", "bubble", "coin"})
        if (n.find(word) != std::string::npos) return true;
    return false;
}

std::vector<UiDrawCommand> CanvasDrawList::Build(engine::Engine& engine) {
    std::vector<UiDrawCommand> result;
    Walker walker;
    for (engine::Canvas* canvas : engine::UiDrawOrder::RootCanvases(engine)) {
        Context ctx;
        ctx.camera = canvas->eventCamera();
        ctx.rank = engine::UiDrawOrder::RankOf(*canvas);
        walker.Visit(canvas->gameObject(), ctx);
    }
    // The sort must be stable, since commands with equal keys, such as the parts of one look, have
    // to keep their order.
    std::stable_sort(walker.out.begin(), walker.out.end(), [](const Keyed& a, const Keyed& b) {
        return engine::UiDrawOrder::DrawsBefore({a.rank, a.order, a.depth}, {b.rank, b.order, b.depth});
    });
    result.reserve(walker.out.size());
    for (Keyed& k : walker.out) result.push_back(std::move(k.command));
    // The colour behind the whole UI: the main camera's background when it clears to a solid
    // colour, a dark grey otherwise.
    engine::Color base(0.12f, 0.12f, 0.14f, 1.0f);
    if (const engine::Camera* main = engine::Camera::main(engine);
        main && main->clearFlags == engine::CameraClearFlags::SolidColor)
        base = main->backgroundColor;
    // Comes after the sort, so the list it gets already runs from bottom to top.
    ReadableText::Apply(result, base);
    return result;
}

}  // namespace desktop
