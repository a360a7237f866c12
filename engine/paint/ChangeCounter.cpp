/*
 * Keeps a count of the texture pixels that differ from a reference colour. Attach registers the
 * counter with a PaintableTexture and marks the count stale. Every read passes through Refresh,
 * which re-attaches when the texture reference changed and recounts only a stale count.
 */
#include "engine/paint/ChangeCounter.h"

#include "engine/paint/PaintableTexture.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ChangeCounter::Awake() {
    Attach();
}

void ChangeCounter::OnDestroy() {
    if (attached_) attached_->RemoveCounter(this);
    attached_ = nullptr;
}

void ChangeCounter::Attach() {
    PaintableTexture* wanted = paintableTexture.get();
    if (!wanted && gameObject()) wanted = gameObject()->GetComponent<PaintableTexture>();
    if (wanted == attached_) return;
    if (attached_) attached_->RemoveCounter(this);
    attached_ = wanted;
    if (attached_) {
        attached_->AddCounter(this);
        // Stores the texture found on the object, so that Refresh's comparison matches on the next
        // read.
        paintableTexture = attached_;
    }
    fresh_ = true;
}

void ChangeCounter::setReferenceColor(Color c) {
    Color32 v = Color32::From(c);
    if (v == reference_) return;
    reference_ = v;
    fresh_ = true;
}

void ChangeCounter::Recount() {
    count_ = 0;
    // fresh_ stays set here, so reads keep retrying until the texture has been created.
    if (!attached_ || !attached_->created()) return;
    const Texture2D& tex = *attached_->texture();
    const uint8_t* p = tex.data();
    size_t n = static_cast<size_t>(tex.width()) * static_cast<size_t>(tex.height());
    for (size_t i = 0; i < n; ++i, p += 4) count_ += Differs({p[0], p[1], p[2], p[3]}) ? 1 : 0;
    fresh_ = false;
}

void ChangeCounter::Refresh() {
    if (attached_ != paintableTexture.get() || (!attached_ && gameObject())) Attach();
    if (fresh_) Recount();
}

int ChangeCounter::Count() {
    Refresh();
    return count_;
}

int ChangeCounter::Total() {
    Refresh();
    if (!attached_ || !attached_->created()) return 0;
    return attached_->texture()->width() * attached_->texture()->height();
}

float ChangeCounter::Ratio() {
    // Total refreshes first, so count_ is current when it is divided below.
    int total = Total();
    return total > 0 ? static_cast<float>(count_) / static_cast<float>(total) : 0.0f;
}

}  // namespace engine
