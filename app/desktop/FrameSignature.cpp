/*
 * Feeds the cameras with their draw items, then the UI commands, into one running 64-bit hash. Of
 * starts a fresh Hasher on each call, so nothing carries over between frames and a value matters
 * only in comparison with another. Camera addresses go into it, so values from separate runs of
 * the program are not comparable.
 */
#include "app/desktop/FrameSignature.h"

#include <cstring>
#include <string>

#include "engine/device/CameraTexture.h"
#include "engine/texture/Texture2D.h"

namespace desktop {

namespace {

// FNV-1a over the bytes of what is fed.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // The raw bits are hashed, not the numeric value: 0.0f and -0.0f compare equal but feed
    // different bytes.
    void F(float v) { Bytes(&v, sizeof v); }
    void I(uint64_t v) { Bytes(&v, sizeof v); }
    void S(const std::string& s) {
        // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
        // feeds 2, ab, 1, c, while "a" then "bc" feeds 1, a, 2, bc.
        I(s.size());
        Bytes(s.data(), s.size());
    }
    void V(engine::Vector2 v) { F(v.x), F(v.y); }
    void V(engine::Vector3 v) { F(v.x), F(v.y), F(v.z); }
    void C(engine::Color c) { F(c.r), F(c.g), F(c.b), F(c.a); }
    void R(engine::Rect r) { F(r.x), F(r.y), F(r.width), F(r.height); }
};

}  // namespace

uint64_t FrameSignature::Of(const engine::RenderFrame& world, const std::vector<UiDrawCommand>& ui) {
    Hasher h;
    h.I(world.cameras.size());
    for (const engine::CameraView& cam : world.cameras) {
        h.R(cam.pixelRect);
        h.C(cam.backgroundColor);
        h.I(cam.clearsColor);
        h.I(cam.items.size());
        for (const engine::DrawItem& item : cam.items) {
            h.I(static_cast<uint64_t>(item.kind));
            for (const auto& p : item.points) h.V(p);
            for (float s : item.sizes) h.F(s);
            for (const auto& c : item.colors) h.C(c);
            h.C(item.color);
            h.C(item.endColor);
            h.F(item.startWidth), h.F(item.endWidth);
            h.S(item.spriteName);
            h.S(item.objectName);
            h.S(item.text);
            h.F(item.fontSize);
            h.I(static_cast<uint64_t>(item.flipX) | (static_cast<uint64_t>(item.flipY) << 1));
            // The pixels are not read; id and version stand for them, so a change of content shows
            // here through the version.
            if (item.texture) h.I(item.texture->id()), h.I(item.texture->version());
            h.R(item.textureRect);
        }
    }
    h.I(ui.size());
    for (const UiDrawCommand& c : ui) {
        h.I(static_cast<uint64_t>(c.kind));
        for (const auto& p : c.corners) h.V(p);
        for (const auto& p : c.fan) h.V(p);
        h.C(c.color);
        h.I(c.clipped);
        // The rectangle counts only while clipping is on, so a leftover value in an unclipped
        // command does not change the result.
        if (c.clipped) h.R(c.clip);
        for (const std::string& line : c.lines) h.S(line);
        h.F(c.fontPixels);
        h.I(static_cast<uint64_t>(c.alignment));
        h.I(static_cast<uint64_t>(c.round));
        h.I(static_cast<uint64_t>(c.glyph) * 2 + static_cast<uint64_t>(c.rounded));
        h.S(c.objectName);
        h.S(c.picture);
        h.F(c.pictureDegrees);
        h.C(c.pictureTint);
        h.I(c.halo);
        // A live camera image changes with each of its frames.
        if (c.camera)
            h.I(reinterpret_cast<uintptr_t>(c.camera.get())), h.I(c.camera->FrameCount()), h.R(c.uv);
    }
    return h.h;
}

}  // namespace desktop
