/*
 * Builds the slicing scene in code. The two tables drive the sprites, the factories and the picker
 * icons, so one index means the same vegetable or knife in all three. Sprites are registered
 * first, under names the build functions compose again in the same way. The manager gets factories
 * rather than finished vegetables, and everything is created and wired together inside one
 * activation batch.
 */
#include "minigames/challenge/radishtap/RadishTapSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/radishtap/CutRadishManager.h"
#include "minigames/challenge/radishtap/KnifePostion.h"
#include "minigames/challenge/radishtap/RadishPart.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/SidePickerKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::RadishTap {
namespace {

using engine::Color;
using engine::SceneObject;

// One row holds what a vegetable needs: its slice count and size for the layout, and two colours
// that alternate along the slices. The second colour also paints the icon.
struct Vegetable {
    const char* name;
    int slices;
    float width;  // of one slice
    float height;
    Color a;
    Color b;
};
// The row order is also the order of the factories and icons. Whole lengths are 7 x 0.42 = 2.94, 9
// x 0.36 = 3.24 and 10 x 0.32 = 3.2, which all fit on the 3.8 wide board; check this when adding a
// row.
const Vegetable kVegetables[] = {
    {"Radish", 7, 0.42f, 0.9f, {0.95f, 0.95f, 0.97f, 1}, {0.9f, 0.3f, 0.4f, 1}},
    {"Carrot", 9, 0.36f, 0.7f, {1.0f, 0.55f, 0.15f, 1}, {0.95f, 0.45f, 0.1f, 1}},
    {"Cucumber", 10, 0.32f, 0.8f, {0.35f, 0.7f, 0.3f, 1}, {0.55f, 0.85f, 0.45f, 1}},
};
struct KnifeLook {
    const char* name;
    Color blade;
    Color handle;
};
// Row 0 is the knife the scene opens with.
const KnifeLook kKnives[] = {
    {"Steel", {0.8f, 0.82f, 0.86f, 1}, {0.35f, 0.2f, 0.1f, 1}},
    {"Brass", {0.95f, 0.8f, 0.3f, 1}, {0.2f, 0.2f, 0.25f, 1}},
    {"Ruby", {0.85f, 0.85f, 0.9f, 1}, {0.8f, 0.15f, 0.2f, 1}},
    {"Dark", {0.3f, 0.3f, 0.35f, 1}, {0.9f, 0.9f, 0.9f, 1}},
};
constexpr float kVegetableY = -1.5f;
constexpr float kVegetableX = -0.9f;
// The last slice gets 10 + 2 = 12, so every slice is drawn over the board, which has order 1.
constexpr int kFirstOrder = 10;

std::string Name(const char* prefix, const char* name, const char* suffix = "") {
    return std::string(prefix).append(name).append(suffix);
}

// A changed prefix or suffix must be changed in the build functions and icon lists too, since they
// look the sprites up by these names.
void RegisterSprites(engine::Engine& engine) {
    for (const Vegetable& v : kVegetables) {
        SceneKit::UnitSprite(engine, Name("RadishTap_", v.name, "A"), {v.width, v.height}, v.a);
        SceneKit::UnitSprite(engine, Name("RadishTap_", v.name, "B"), {v.width, v.height}, v.b);
        SceneKit::UnitSprite(engine, Name("RadishTap_Icon", v.name), {1.5f, 1.0f}, v.b);
    }
    for (const KnifeLook& k : kKnives) {
        SceneKit::UnitSprite(engine, Name("RadishTap_Blade", k.name), {0.14f, 1.6f}, k.blade);
        SceneKit::UnitSprite(engine, Name("RadishTap_Handle", k.name), {0.3f, 0.9f}, k.handle);
        SceneKit::UnitSprite(engine, Name("RadishTap_IconKnife", k.name), {0.5f, 1.5f}, k.blade);
    }
    SceneKit::UnitSprite(engine, "RadishTap_Board", {3.8f, 0.4f}, {0.7f, 0.5f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "RadishTap_ItemBG", {2, 2}, {0.95f, 0.95f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "RadishTap_ItemBGSelected", {2, 2}, {1.0f, 0.8f, 0.2f, 1});
}

// The slices from the right end leftwards, in cutting order; the knife cuts at each slice's left edge.
Radish* BuildVegetable(SceneObject* parent, int n) {
    // The index is not checked here; the factories pass only places inside the table.
    const Vegetable& v = kVegetables[n];
    SceneObject* root = parent->CreateChild(Name("Radish_", v.name));
    root->transform()->setLocalPosition({kVegetableX, kVegetableY, 0});
    auto* radish = root->AddComponent<Radish>();
    // Centre of the rightmost slice, so that the row is centred on the root. For the radish it is
    // 1.47 - 0.21 = 1.26, and the seventh slice ends up at 1.26 - 6 x 0.42 = -1.26.
    float right = v.width * static_cast<float>(v.slices) / 2.0f - v.width / 2.0f;
    for (int i = 0; i < v.slices; ++i) {
        float x = right - v.width * static_cast<float>(i);
        SceneObject* slice = root->CreateChild(std::string("RadishPart").append(std::to_string(i)));
        slice->transform()->setLocalPosition({x, 0, 0});
        auto* part = slice->AddComponent<RadishPart>();
        // Earlier slices are drawn over later ones: the radish runs from 24 down to 12. The step
        // of 2 leaves a free order between neighbours, where a knife can be drawn.
        part->sprite = SceneKit::SpriteAt(slice, "Sprite", Name("RadishTap_", v.name, i % 2 ? "B" : "A"),
                                          {0, 0, 0}, kFirstOrder + 2 * (v.slices - i));
        // Both points hang on the root and not on the slice, so moving or hiding a slice leaves
        // them in place.
        part->pointUp = root->CreateChild(std::string("PointUp").append(std::to_string(i)));
        // For the first radish slice the edge is at 1.26 - 0.21 = 1.05; the knife waits at 0.45 +
        // 0.5 = 0.95 and cuts down to -0.45 + 0.1 = -0.35.
        part->pointUp->transform()->setLocalPosition({x - v.width / 2.0f, v.height / 2.0f + 0.5f, 0});
        part->pointDown = root->CreateChild(std::string("PointDown").append(std::to_string(i)));
        part->pointDown->transform()->setLocalPosition({x - v.width / 2.0f, -v.height / 2.0f + 0.1f, 0});
        radish->radishParts.push_back(part);
    }
    return radish;
}

// The holder's position is the blade's tip.
Knife* BuildKnife(SceneObject* parent, int n) {
    const KnifeLook& k = kKnives[n];
    SceneObject* root = parent->CreateChild(Name("Knife_", k.name));
    auto* knife = root->AddComponent<Knife>();
    // The blade is 1.6 high and centred at 0.8, so its tip sits on the holder's origin. It goes in
    // first, and KnifePostion reads the order to carry over from the first renderer.
    knife->spriteRender.push_back(
        SceneKit::SpriteAt(root, "Blade", Name("RadishTap_Blade", k.name), {0, 0.8f, 0}, 0));
    // Centred at 2.05 and 0.9 high, the handle starts at 1.6, just where the blade ends.
    knife->spriteRender.push_back(
        SceneKit::SpriteAt(root, "Handle", Name("RadishTap_Handle", k.name), {0, 2.05f, 0}, 0));
    return knife;
}

}  // namespace

void RadishTapSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 5.0f, {0.85f, 0.93f, 0.85f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "RadishTap";
    game->ownProgress = true;  // the CHALLENGE vegetable and knife keep keys of their own
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    game->missionCount = TapSceneParts::Counter(canvas, kCutsMin, kCutsMax);

    // The board's top edge lies 0.65 - 0.2 = 0.45 below the vegetable's centre, which is the lower
    // edge of the radish, the tallest of the three.
    SceneKit::SpriteAt(scene.CreateObject("Board"), "Sprite", "RadishTap_Board",
                       {kVegetableX, kVegetableY - 0.65f, 0}, 1);
    auto* manager = scene.CreateObject("CutRadishManager")->AddComponent<CutRadishManager>();
    manager->game = game;
    // The index is captured by value because the factory is called after this loop has ended.
    for (int i = 0; i < static_cast<int>(std::size(kVegetables)); ++i)
        manager->radishOrigin.push_back([i](SceneObject* parent) { return BuildVegetable(parent, i); });
    SceneObject* holder = scene.CreateObject("KnifePostion");
    holder->transform()->setPosition({kVegetableX, 1.0f, 0});
    auto* knives = holder->AddComponent<KnifePostion>();
    for (int i = 0; i < static_cast<int>(std::size(kKnives)); ++i)
        knives->knifes.push_back([i](SceneObject* parent) { return BuildKnife(parent, i); });
    // Made directly from template 0, which agrees with the holder's initial knife index of 0.
    knives->knifeNow = BuildKnife(holder, 0);
    manager->knifePostion = knives;
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"RadishTap_Slice"});

    std::vector<std::string> vegetableIcons;
    for (const Vegetable& v : kVegetables) vegetableIcons.push_back(Name("RadishTap_Icon", v.name));
    manager->UIChooseRadish = ChallengeSceneKit::Picker(canvas, vegetableIcons,
                                                        std::vector<bool>(vegetableIcons.size(), false), "");
    std::vector<std::string> knifeIcons;
    for (const KnifeLook& k : kKnives) knifeIcons.push_back(Name("RadishTap_IconKnife", k.name));
    UILeftMove* slide = nullptr;
    manager->UIChooseKnife =
        SidePickerKit::Build(canvas, knifeIcons, std::vector<bool>(knifeIcons.size(), false), "",
                             {"RadishTap_ItemBG", "RadishTap_ItemBGSelected"}, slide);
    manager->uILeftMove = slide;
    // The manager and the holder share the same knife row.
    knives->UIChooseKnife = manager->UIChooseKnife;
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::RadishTap
