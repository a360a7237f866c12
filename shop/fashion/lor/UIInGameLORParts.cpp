/*
 * Builds the pieces of the choice screen as scene objects and hands them back wired. Bubble and
 * Pet each put a panel under the given root, hang pictures, an almost transparent button and a
 * Burst below it, and store pointers to those children in the component they return. The garment
 * or pet picture is left blank here and comes later through that component's Setup. Themes stands
 * apart and only turns a table of looks into sprites.
 */
#include "shop/fashion/lor/UIInGameLORParts.h"

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/lor/UIItemOptionLOR.h"
#include "shop/fashion/lor/UIItemPet.h"

namespace Pelican::LeftOrRight::UIInGameLORParts {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

// Each call makes its own sprite, so the tint set here cannot reach another picture of the same
// name.
engine::SpriteRef Picture(const std::string& name, Vector2 size, Color color) {
    auto sprite = std::make_shared<engine::Sprite>(name, size);
    sprite->color = color;
    return sprite;
}

}  // namespace

// Result order follows the table, and every call creates two new sprites per row. The row "rose",
// for example, gives lor_room_rose at 1080 by 1920 and lor_chair_rose at 420 by 200.
std::vector<UIInGameLOR::Theme> Themes() {
    struct Look {
        const char* name;
        Color wall, chair;
        Vector2 chairSize;
        engine::Vector3 at, scale;
    };
    // Rows are filled by position. Wall and chair are both colours, so swapping them would still
    // compile and only show on screen.
    const Look looks[] = {
        {"rose", {0.95f, 0.88f, 0.92f, 1}, {0.42f, 0.28f, 0.62f, 1}, {420, 200}, {0, -420, 0}, {1, 1, 1}},
        {"mint", {0.84f, 0.95f, 0.9f, 1}, {0.2f, 0.55f, 0.5f, 1}, {380, 230}, {0, -410, 0}, {1.1f, 1.1f, 1}},
        {"sunset", {1.0f, 0.86f, 0.7f, 1}, {0.75f, 0.35f, 0.25f, 1}, {460, 180}, {0, -430, 0}, {1, 0.9f, 1}},
        {"night", {0.7f, 0.72f, 0.9f, 1}, {0.2f, 0.2f, 0.35f, 1}, {400, 210}, {0, -415, 0}, {1.05f, 1, 1}},
    };
    std::vector<UIInGameLOR::Theme> out;
    for (const Look& look : looks)
        out.push_back({Picture(std::string("lor_room_").append(look.name), {1080, 1920}, look.wall),
                       Picture(std::string("lor_chair_").append(look.name), look.chairSize, look.chair),
                       look.at, look.scale});
    return out;
}

// Nothing is emitted until someone calls Play: awake start and looping are off, and the zero rate
// leaves the single burst entry as the only source of particles. At a steady speed of 520 over a
// life of 0.5 s, a particle gets about 260 units from the centre.
engine::ParticleSystem* Burst(SceneObject* parent, const std::string& name, Color color, Vector2 at) {
    SceneObject* object = parent->CreateChild(name);
    object->transform()->setLocalPosition({at.x, at.y, 0});
    auto* burst = object->AddComponent<engine::ParticleSystem>();
    burst->playOnAwake = false;
    burst->looping = false;
    burst->duration = 0.3f;
    burst->startLifetime = 0.5f;
    burst->startSpeed = 520.0f;
    burst->startSize = 34.0f;
    burst->startColor = color;
    burst->emission.rateOverTime = 0.0f;
    burst->emission.bursts = {{0.0f, 24, 1, 0.01f}};
    return burst;
}

// The two bubbles mirror each other around the middle: 340 wide and centred at -300 and 300, they
// cover -470 to -130 and 130 to 470. The screen pointer stays null here; until the caller sets it,
// a tap still breaks the bubble but no screen hears of it.
UIItemOptionLOR* Bubble(SceneObject* root, bool left) {
    SceneObject* holder = UiFactory::AddPanel(
        root, left ? "BtnLeft" : "BtnRight", UiPlacement::Center({left ? -300.0f : 300.0f, 250}, {340, 340}));
    auto* option = holder->AddComponent<UIItemOptionLOR>();
    option->isLeft = left;
    option->fxBubble =
        UiFactory::AddImage(holder, "Bubble", UiPlacement::Stretch(), Color{0.75f, 0.9f, 1.0f, 0.85f})
            ->gameObject();
    // Nearly zero alpha lets the bubble show through while the button still covers it for taps.
    option->btnOption =
        UiFactory::AddButton(holder, "Button", UiPlacement::Stretch(20), "", {}, {1, 1, 1, 0.01f});
    // The option is held upside down; its icon turns back so the garment reads the right way up.
    option->imgOptionIcon = UiFactory::AddImage(holder, "Icon", UiPlacement::Center({0, 0}, {200, 200}), "");
    // The icon overlaps the button, and as a raycast target it could take the taps meant for it.
    option->imgOptionIcon->raycastTarget = false;
    option->imgOptionIcon->transform()->setLocalEulerAngles({0, 0, 180});
    option->fxBubbleExplode = Burst(holder, "FxBubbleExplode", Color{0.8f, 0.95f, 1.0f, 0.9f});
    // Seen through the turned option the hand sits above the bubble, pointing down at it.
    engine::Image* hand = UiFactory::AddImage(holder, "Hand", UiPlacement::Center({0, -220}, {110, 130}),
                                              Color{1.0f, 0.86f, 0.7f, 1});
    hand->raycastTarget = false;
    engine::Text* tap =
        UiFactory::AddLabel(hand->gameObject(), "Text", UiPlacement::Center({0, 0}, {200, 80}), "TAP", 44);
    tap->raycastTarget = false;
    // The label hangs under the hand, which is itself held half turned, so a second half turn
    // makes a full 360 and the word reads upright.
    tap->transform()->setLocalEulerAngles({0, 0, 180});
    option->handTutorial = hand->gameObject();
    // Hidden from the start; ShowHandTutorial is what turns it on, and only for the right bubble.
    option->handTutorial->SetActive(false);
    return option;
}

// Without clickable, btnClick and iconAd stay null. UIItemPet tests both before use, so the same
// component serves the offer and the plain slot.
UIItemPet* Pet(SceneObject* root, const std::string& name, Vector2 pos, bool clickable) {
    SceneObject* object = UiFactory::AddPanel(root, name, UiPlacement::Center(pos, {180, 180}));
    object->SetActive(false);
    auto* item = object->AddComponent<UIItemPet>();
    item->content =
        UiFactory::AddImage(object, "Content", UiPlacement::Stretch(), Color{1, 1, 1, 0.8f})->gameObject();
    item->iconPet = UiFactory::AddImage(item->content, "Icon", UiPlacement::Stretch(20), "");
    item->iconPet->raycastTarget = false;
    // The burst hangs under the outer object, not under content: RewardPet switches content off
    // and then plays this, which would be hidden along with the icon if it were a child of
    // content.
    item->fxBreak = Burst(object, "FxBreak", Color{1.0f, 0.85f, 0.4f, 0.9f});
    if (clickable) {
        item->btnClick =
            UiFactory::AddButton(item->content, "Button", UiPlacement::Stretch(), "", {}, {1, 1, 1, 0.01f});
        item->iconAd =
            UiFactory::AddLabel(item->content, "Ad", UiPlacement::At({1, 1}, {-10, -10}, {90, 50}), "AD", 32)
                ->gameObject();
    }
    return item;
}

}  // namespace Pelican::LeftOrRight::UIInGameLORParts
