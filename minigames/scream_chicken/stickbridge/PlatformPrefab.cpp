/*
 * Assembles the platforms of the bridge scene in code, hanging pillar, edge markers, bridge,
 * finish flag and instrument pick-up under one object so that they move together. Create builds a
 * single platform and stores its parts in the SBridge_Platform component; CreateMap repeats this
 * for a whole template and fills matching lists of platforms and bridges. RegisterSprites supplies
 * the pillar, flag and wing sprites that these parts load by name.
 */
#include "minigames/scream_chicken/stickbridge/PlatformPrefab.h"

#include <string>

#include "core/kits/SceneKit.h"
#include "core/sound/SBridge_SoundController.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/stickbridge/D_MapStickBridges.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Bridge.h"
#include "minigames/scream_chicken/stickbridge/SBridge_ItemInstrument.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelMap.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Platform.h"

namespace Quillo::Minigame::StickBridge {
namespace {

using engine::Color;
using engine::SceneObject;

// The orders passed in stack the parts from back to front: pillar 2, flag 3, bridge 4, wing 6,
// icons 7.
engine::SpriteRenderer* Draw(SceneObject* obj, const std::string& sprite, int order) {
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::SpriteLibrary::Load(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

SceneObject* Marker(SceneObject* parent, const char* name, engine::Vector3 local) {
    SceneObject* obj = parent->CreateChild(name);
    obj->transform()->setLocalPosition(local);
    return obj;
}

SBridge_Bridge* BuildBridge(SceneObject* platform, float width) {
    SceneObject* obj = platform->CreateChild("Bridge");
    // The platform's origin is its middle, so half the width puts the bridge's foot on the right
    // edge, the point it grows from and tips around.
    obj->transform()->setLocalPosition({width * 0.5f, 0, 0});
    auto* bridge = obj->AddComponent<SBridge_Bridge>();
    SceneObject* visual = obj->CreateChild("Visual");
    auto* sprite = Draw(visual, "SBridge_Note_Piano", 4);
    // Tiled, so that the note picture repeats as the bridge gets longer instead of being
    // stretched.
    sprite->drawMode = engine::SpriteDrawMode::Tiled;
    bridge->bridgeVisual = sprite;
    bridge->startPoint = Marker(obj, "StartPoint", {0, 0, 0});
    // Starts at the foot; the bridge moves this marker to its top whenever its height is applied.
    bridge->endPoint = Marker(obj, "EndPoint", {0, 0, 0});
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    bridge->collider2D = box;
    return bridge;
}

SBridge_ItemInstrument* BuildItem(SceneObject* platform) {
    SceneObject* obj = platform->CreateChild("ItemInstrument");
    obj->transform()->setLocalPosition({0, PlatformPrefab::kItemHeight, 0});
    auto* item = obj->AddComponent<SBridge_ItemInstrument>();
    const char* names[] = {"Piano", "Guitar", "Bass", "Flute", "Harp"};
    // The index picks the name and is also cast to TypeInstrument, so the names must stay in the
    // order of the enum's values and there must be at least kInstrumentCount of them. arrIcon and
    // arrInstruments are filled together, so one index means the same instrument in both.
    for (int i = 0; i < kInstrumentCount; ++i) {
        SceneObject* icon = obj->CreateChild(names[i]);
        Draw(icon, std::string("SBridge_Icon_").append(names[i]), 7)
            ->transform()
            ->setLocalScale({0.7f, 0.7f, 1});
        icon->SetActive(false);
        item->arrIcon.push_back(icon);
        item->arrInstruments.push_back(static_cast<TypeInstrument>(i));
    }
    SceneObject* wing = obj->CreateChild("Wing");
    wing->transform()->setLocalPosition({0, 0.45f, 0});
    Draw(wing, "SBridge_Wing", 6);
    item->wingObject = wing;
    return item;
}

}  // namespace

SBridge_Platform* PlatformPrefab::Create(engine::Transform* parent, engine::Vector3 position, float width) {
    engine::Engine& e = *engine::Engine::Current();
    SceneObject* obj = e.CreateObject("Platform", parent);
    obj->transform()->setPosition(position);
    auto* platform = obj->AddComponent<SBridge_Platform>();
    SceneObject* pillar = obj->CreateChild("Pillar");
    // The pillar is drawn around its centre, so it is lowered by half its height: 12 * 0.5 = 6
    // below the platform's origin, which leaves the top exactly at the given position.
    pillar->transform()->setLocalPosition({0, -kPillarHeight * 0.5f, 0});
    auto* sprite = Draw(pillar, "SBridge_Pillar", 2);
    sprite->drawMode = engine::SpriteDrawMode::Tiled;
    sprite->setSize({width, kPillarHeight});
    // The collider has the same size as the drawn pillar, so the chicken stands where the top is
    // seen.
    pillar->AddComponent<engine::BoxCollider2D>()->setSize({width, kPillarHeight});
    // SBridge_Bridge::GetTypeBridgeFall reads these two markers as the near and far limits of a
    // landing, so they must match the pillar's edges. A platform 2 wide at x 4 gets them at 3 and
    // 5.
    platform->startPoint = Marker(obj, "StartPoint", {-width * 0.5f, 0, 0});
    platform->endPoint = Marker(obj, "EndPoint", {width * 0.5f, 0, 0});
    SceneObject* flag = obj->CreateChild("FinishFlag");
    flag->transform()->setLocalPosition({0, 0.9f, 0});
    Draw(flag, "SBridge_Flag", 3);
    flag->SetActive(false);
    platform->finishFlag = flag;
    platform->childBridge = BuildBridge(obj, width);
    platform->itemInstrument = BuildItem(obj);
    platform->InitItem(false);
    return platform;
}

SBridge_LevelMap* PlatformPrefab::CreateMap(engine::Transform* parent, const MapTemplate& map) {
    engine::Engine& e = *engine::Engine::Current();
    SceneObject* root = e.CreateObject("LevelMap", parent);
    auto* levelMap = root->AddComponent<SBridge_LevelMap>();
    for (size_t i = 0; i < map.platforms.size(); ++i) {
        const PlatformSpec& spec = map.platforms[i];
        // Create sets a world position, so the x values of the template are world coordinates and
        // are not shifted by where the parent stands.
        SBridge_Platform* platform = Create(root->transform(), {spec.x, 0, 0}, spec.width);
        platform->gameObject()->setName(std::string("Platform").append(std::to_string(i)));
        platform->gameObject()->SetActive(false);
        levelMap->arrPlatforms.push_back(platform);
        // One index in both lists means a platform and the bridge on its right edge, the one that
        // leads to platform i + 1.
        levelMap->arrBridges.push_back(platform->childBridge);
    }
    return levelMap;
}

void PlatformPrefab::RegisterSprites() {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(*engine::Engine::Current());
    SceneKit::UnitSprite(library, "SBridge_Pillar", {1, 1}, {0.35f, 0.25f, 0.3f, 1});
    SceneKit::UnitSprite(library, "SBridge_Flag", {0.5f, 0.8f}, {0.95f, 0.25f, 0.3f, 1});
    SceneKit::UnitSprite(library, "SBridge_Wing", {0.9f, 0.3f}, {0.98f, 0.98f, 1.0f, 1});
    SceneKit::UnitSprite(library, "SBridge_Burst", {0.8f, 0.8f}, {1.0f, 0.85f, 0.3f, 0.8f});
}

}  // namespace Quillo::Minigame::StickBridge
