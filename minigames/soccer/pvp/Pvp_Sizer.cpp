/*
 * Switches a kicker between three body sizes, keeping the visual, the collider and the skin in
 * step. Show stores typeSize, which CurrentSkinChanger uses to pick the skin, so RefreshLook has
 * to come after it. Init does this for SHORT, and ChangeType repeats it for a later size.
 */
#include "minigames/soccer/pvp/Pvp_Sizer.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"

namespace Pelican::VintorSoccer {

// Indexes the arrays with size unchecked, so the value must be 0 to 2; ChangeType tests that
// before it calls.
void Pvp_Sizer::Show(TypeSize size) {
    typeSize = size;
    for (size_t i = 0; i < arrVisuals.size(); ++i)
        if (engine::SceneObject* v = arrVisuals[i].get()) v->SetActive(i == static_cast<size_t>(size));
    const ColliderInfo& info = arrColliderInfo[static_cast<size_t>(size)];
    if (engine::BoxCollider2D* body = naturalCollider.get()) {
        body->setOffset(info.offset);
        body->setSize(info.size);
    }
}

void Pvp_Sizer::RefreshLook() {
    Baller_SkinChanger* skin = CurrentSkinChanger();
    if (!skin) return;
    if (isPlayer) {
        skin->Refresh();
        if (!currentHair.empty()) ApplyHair();
    } else {
        skin->RefreshEnemyPvp(currentHairIndex, currentColorIndex);
    }
}

void Pvp_Sizer::Init() {
    for (const auto& skin : arrSkinChanger)
        if (skin) skin->Init();
    Show(TypeSize::SHORT);
    // Cleared before RefreshLook, so hair granted earlier is not put on again.
    currentHair.clear();
    if (!isPlayer) {
        currentHairIndex = Pelican::PlayerDataManager::GetPvpEnemyHairIndex();
        currentColorIndex = Pelican::PlayerDataManager::GetPvpEnemyHairColorIndex();
    }
    RefreshLook();
    // Builds one log line of offset.y/size.y pairs, for example "0.500000/1.000000 +
    // 0.700000/1.400000" for the first two sizes.
    std::string line;
    for (const ColliderInfo& info : arrColliderInfo)
        line.append(line.empty() ? "" : " + ")
            .append(std::to_string(info.offset.y))
            .append("/")
            .append(std::to_string(info.size.y));
    engine::Log::Info(line);
}

void Pvp_Sizer::ChangeType(TypeSize size) {
    int i = static_cast<int>(size);
    if (i < 0 || i > 2) {
        engine::Log::Error("[Pvp_Sizer] no such body size.");
        return;
    }
    if (fxSmoke) fxSmoke(transform()->position() + engine::Vector3{0, 0.5f, 0});
    Show(size);
    RefreshLook();
}

void Pvp_Sizer::ApplyHair() {
    if (Baller_SkinChanger* skin = CurrentSkinChanger(); skin && !currentHair.empty())
        skin->ChangeHair(currentHair);
}

// The indices are stored for either kicker, but only the opponent's look is built from them.
void Pvp_Sizer::TakeOpponentLook(int hairIndex, int colorIndex) {
    currentHairIndex = hairIndex;
    currentColorIndex = colorIndex;
    if (!isPlayer) RefreshLook();
}

}  // namespace Pelican::VintorSoccer
