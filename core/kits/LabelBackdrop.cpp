/*
 * Puts a coloured band behind a text label as a sibling object and keeps it matched to the label.
 * Add builds the band and aligns it once, then LateUpdate repeats Follow each frame to pick up
 * changes made to the label during Update.
 */
#include "core/kits/LabelBackdrop.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Returns null when there is no label or the label has no parent to hold the band.
LabelBackdrop* LabelBackdrop::Add(engine::Text* label, engine::Color color) {
    if (!label) return nullptr;
    engine::SceneObject* owner = label->gameObject();
    engine::SceneObject* parent = owner->parentObject();
    if (!parent) return nullptr;
    engine::SceneObject* band = parent->CreateChild(owner->name() + "Backdrop");
    engine::RectTransform::Require(band);
    // The band takes the label's index and pushes the label one further: a label at 2 moves to 3,
    // so it draws over the band.
    band->transform()->SetSiblingIndex(owner->transform()->GetSiblingIndex());
    auto* image = band->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    auto* backdrop = band->AddComponent<LabelBackdrop>();
    backdrop->label = label;
    backdrop->image = image;
    backdrop->Follow();
    return backdrop;
}

void LabelBackdrop::Follow() {
    engine::Text* text = label.get();
    engine::RectTransform* own = gameObject()->GetComponent<engine::RectTransform>();
    // Only the image is switched off, not the band's object, so LateUpdate keeps running and can
    // show it again. A destroyed label also hides it.
    if (image)
        image->setEnabled(text && text->gameObject()->activeSelf() && text->enabled() &&
                          !text->text().empty());
    if (!text || !own) return;
    engine::RectTransform* of = text->gameObject()->GetComponent<engine::RectTransform>();
    if (!of) return;
    own->setAnchors(of->anchorMin(), of->anchorMax());
    own->setPivot(of->pivot());
    own->setSizeDelta(of->sizeDelta());
    own->setAnchoredPosition(of->anchoredPosition());
    own->transform()->setLocalScale(of->transform()->localScale());
}

void LabelBackdrop::LateUpdate() {
    Follow();
}
