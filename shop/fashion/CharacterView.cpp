/*
 * Builds a character out of flat images, one for each slot of the skeleton data, and keeps them in
 * step with the live skeleton. Build does its work once, when the character and its data are
 * there, and lays the images out as fractions of the character's rectangle. Afterwards LateUpdate
 * goes from each image back to its slot through the object's name, then sets visibility and colour
 * from the slot's attachment. The two share parts_, so until Build has succeeded LateUpdate has
 * nothing to draw.
 */
#include "shop/fashion/CharacterView.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/FashionContent.h"

namespace Pelican {

namespace {

struct Box {
    float x, y, w, h;  // centre and size, as fractions of the character's rectangle
};

// Keyed by the exact slot name, with y growing upwards: the shoes sit at 0.03 and the hat at 0.96.
// The map's own order has no effect on drawing, since Build follows the order of the skeleton's
// slots.
const std::map<std::string, Box>& Layout() {
    static const std::map<std::string, Box> layout = {{"wings", {0.5f, 0.6f, 0.95f, 0.35f}},
                                                      {"hair_back", {0.5f, 0.78f, 0.5f, 0.3f}},
                                                      {"legL", {0.43f, 0.22f, 0.1f, 0.36f}},
                                                      {"legR", {0.57f, 0.22f, 0.1f, 0.36f}},
                                                      {"m_legL", {0.43f, 0.3f, 0.1f, 0.08f}},
                                                      {"m_legR", {0.57f, 0.3f, 0.1f, 0.08f}},
                                                      {"body", {0.5f, 0.53f, 0.3f, 0.26f}},
                                                      {"armL_top", {0.3f, 0.58f, 0.08f, 0.14f}},
                                                      {"armL_bottom", {0.3f, 0.45f, 0.07f, 0.13f}},
                                                      {"armR_top", {0.7f, 0.58f, 0.08f, 0.14f}},
                                                      {"armR_bottom", {0.7f, 0.45f, 0.07f, 0.13f}},
                                                      {"head", {0.5f, 0.8f, 0.28f, 0.17f}},
                                                      {"eye", {0.5f, 0.81f, 0.16f, 0.03f}},
                                                      {"eyebrow", {0.5f, 0.85f, 0.17f, 0.015f}},
                                                      {"mouth", {0.5f, 0.75f, 0.07f, 0.02f}},
                                                      {"socks", {0.5f, 0.08f, 0.34f, 0.07f}},
                                                      {"shoes", {0.5f, 0.03f, 0.38f, 0.06f}},
                                                      {"bottom", {0.5f, 0.34f, 0.34f, 0.16f}},
                                                      {"top", {0.5f, 0.55f, 0.34f, 0.22f}},
                                                      {"fullbody", {0.5f, 0.43f, 0.38f, 0.42f}},
                                                      {"coat", {0.5f, 0.5f, 0.42f, 0.32f}},
                                                      {"hair_front", {0.5f, 0.88f, 0.3f, 0.08f}},
                                                      {"hat", {0.5f, 0.96f, 0.36f, 0.08f}},
                                                      {"earring", {0.5f, 0.77f, 0.36f, 0.025f}},
                                                      {"necklace", {0.5f, 0.66f, 0.14f, 0.03f}},
                                                      {"accessories_face", {0.5f, 0.81f, 0.22f, 0.04f}},
                                                      {"accessories_body", {0.5f, 0.46f, 0.4f, 0.03f}}};
    return layout;
}

// A steady placeholder colour for an attachment: items of a slot differ from one another.
engine::Color ColourOf(const std::string& region) {
    size_t h = std::hash<std::string>{}(region);
    // Each channel takes one byte of the hash, so it runs from 0.35 to 0.35 + 255 / 400 = 0.9875
    // and stays clear of black. A byte of 100 gives 0.6.
    float r = 0.35f + static_cast<float>(h & 0xff) / 400.0f;
    float g = 0.35f + static_cast<float>((h >> 8) & 0xff) / 400.0f;
    float b = 0.35f + static_cast<float>((h >> 16) & 0xff) / 400.0f;
    return {r, g, b, 1.0f};
}

}  // namespace

engine::Color CharacterView::PlaceholderColour(const std::string& region) {
    return ColourOf(region);
}

void CharacterView::Build() {
    // A missing character or missing data leaves built_ false, so the next OnEnable tries again.
    if (built_ || !character || !character->femaleSkeletonData) return;
    built_ = true;
    for (const engine::SlotData& slot : character->femaleSkeletonData->slots()) {
        auto it = Layout().find(slot.name);
        // A slot name without a layout entry still gets a part: a box a tenth of the rectangle
        // each way, in the middle.
        Box box = it != Layout().end() ? it->second : Box{0.5f, 0.5f, 0.1f, 0.1f};
        engine::Image* part = engine::UiFactory::AddImage(
            gameObject(), "Part_" + slot.name, engine::UiPlacement::At({box.x, box.y}, {0, 0}, {0, 0}),
            engine::Color::white());
        // Anchors at the box's edges tie the part to the character's rectangle. The head, centred
        // at (0.5, 0.8) and sized 0.28 by 0.17, spans 0.36 to 0.64 across and 0.715 to 0.885 up.
        part->rectTransform()->setAnchors({box.x - box.w / 2, box.y - box.h / 2},
                                          {box.x + box.w / 2, box.y + box.h / 2});
        part->raycastTarget = false;
        part->gameObject()->SetActive(false);
        // parts_ does not hold this part yet, so its size is the part's index: the first slot goes
        // to 0, the next to 1, which keeps the parts in slot order.
        part->transform()->SetSiblingIndex(static_cast<int>(parts_.size()));
        parts_.push_back(part);
    }
}

void CharacterView::LateUpdate() {
    engine::Skeleton* skeleton = character ? character->Skeleton() : nullptr;
    if (!skeleton) return;
    for (engine::Image* part : parts_) {
        // Drops the five characters of "Part_"; the prefix given in Build and this number must
        // change together.
        const std::string slotName = part->gameObject()->name().substr(5);
        engine::Slot* slot = skeleton->FindSlot(slotName);
        bool shown = slot && slot->attachment.has_value();
        if (part->gameObject()->activeSelf() != shown) part->gameObject()->SetActive(shown);
        if (!shown) continue;
        // "arm" has to start the name, while "leg" may stand anywhere in it, so m_legL and m_legR
        // count as skin along with legL and legR.
        bool body = slotName == "head" || slotName == "body" || slotName.find("arm") == 0 ||
                    slotName.find("leg") != std::string::npos;
        engine::Color base = ColourOf(slot->attachment->regionName);
        if (body) {
            // Tones below 5 are drawn in their own colour, the others white under the slot's tint.
            const std::string& region = slot->attachment->regionName;
            size_t at = region.find("_skin_");
            // The number is read right after the six characters of "_skin_": a region ending in
            // "_skin_3" gives tone 3. Without the marker the tone is 5, which ends up white below.
            int tone = at == std::string::npos ? 5 : std::atoi(region.c_str() + at + 6);
            auto tones = FashionContent::SkinTones();
            base = tone < 5 && tone < static_cast<int>(tones.size()) ? tones[tone] : engine::Color::white();
        }
        // Hair takes its colour from the slot alone; a hashed base would shift it.
        if (slotName == "hair_back" || slotName == "hair_front") base = engine::Color::white();
        part->color = base * slot->color;
    }
}

}  // namespace Pelican
