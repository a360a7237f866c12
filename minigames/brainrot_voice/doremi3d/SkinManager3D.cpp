/*
 * Applies a numbered theme to the shared ball, road and pillar materials and switches the
 * Halloween and Christmas objects to match. ChangeMatAll is the entry point; it also records the
 * theme in the manager and has it decorate the current map, so that map should already exist.
 */
#include "minigames/brainrot_voice/doremi3d/SkinManager3D.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "minigames/brainrot_voice/doremi3d/DoReMiManager3D.h"
#include "minigames/brainrot_voice/doremi_kit/DoReMiThemes.h"

namespace {
void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& list, bool shown) {
    for (auto& o : list)
        if (o) o->SetActive(shown);
}
}  // namespace

void SkinManager3D::SetTexture(const engine::MaterialRef& material, const std::vector<std::string>& textures,
                               const std::vector<engine::Color>& tints, int n) {
    if (!material || n < 0) return;
    // Each list is checked against its own length, so a theme missing from one list keeps the
    // previous texture or tint there.
    if (static_cast<size_t>(n) < textures.size()) material->SetTexture("_BaseMap", textures[n]);
    if (static_cast<size_t>(n) < tints.size()) material->SetColor("_BaseColor", tints[n]);
}

void SkinManager3D::SetSky(const engine::MaterialRef& material) {
    if (!material) return;
    sky = material;
    // The sky appears as a plain background colour taken from the material's tint.
    if (skyCamera) skyCamera->backgroundColor = material->GetColor("_Tint");
}

void SkinManager3D::ChangeMatAll(int n) {
    // The ball texture list alone decides how many themes exist.
    if (n < 0 || n >= ThemeCount()) {
        engine::Log::Warning("DoReMi: theme " + std::to_string(n) + " does not exist");
        return;
    }
    DoReMiManager3D* gm = DoReMiManager3D::Ins.get();
    if (gm) gm->numRd = n;
    SetTexture(matBall, texBall, tintBall, n);
    SetTexture(matRoad, texRoad, tintRoad, n);
    SetTexture(matPillar, texPillar, tintPillar, n);
    const bool christmas = n == TobiRK::Minigame::DoReMi::kChristmasTheme;
    const bool halloween = n == TobiRK::Minigame::DoReMi::kHalloweenTheme;
    if (objBallNormal) objBallNormal->SetActive(!halloween);
    ShowAll(objMapHallowen, halloween);
    ShowAll(objChristmas, christmas);
    if (gm) gm->ChangeChristmas(christmas);
    if (christmas) return;  // the sky stays as it was
    if (halloween && skyboxs.size() > 1) SetSky(skyboxs[1]);
    if (!halloween && !skyboxs.empty()) SetSky(skyboxs[0]);
}
