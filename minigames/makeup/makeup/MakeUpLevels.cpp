/*
 * Registers a scene's level recipes as templates and returns the settings that refer to them. A
 * level is built only when its template is invoked; registration itself just adds the builder
 * callback and, if needed, an icon.
 */
#include "minigames/makeup/makeup/MakeUpLevels.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/TemplateRegistry.h"
#include "minigames/makeup/makeup/LevelBuilder.h"
#include "minigames/makeup/makeup/MakeUpManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

// A step counts once even if it is both a colour step and in a special phase.
int ChoiceSlots(const LevelRecipe& recipe) {
    int slots = 0;
    for (const StepRecipe& s : recipe.steps)
        if (s.kind == StepKind::Colour || s.phase != ActionPhase::Normal) ++slots;
    return slots;
}

std::vector<LevelControllerSetting> RegisterLevels(engine::Engine& engine, TypeAll scene) {
    const std::vector<LevelRecipe>& recipes = scene == TypeAll::BODY ? BodyLevels() : FaceLevels();
    std::string folder = scene == TypeAll::BODY ? "MakeUp/Body/" : "MakeUp/Face/";
    std::vector<LevelControllerSetting> settings;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine);
    for (size_t n = 0; n < recipes.size(); ++n) {
        std::string path = folder;
        path.append("Level_").append(std::to_string(n + 1));
        std::string prefix = "MakeUp_";
        prefix.append(scene == TypeAll::BODY ? "Body" : "Face").append(std::to_string(n + 1)).append("_");
        // The callback keeps this pointer but its own copy of prefix, so the recipe list must
        // outlive the template and not be reallocated.
        const LevelRecipe* recipe = &recipes[n];
        engine.templates().Register(path, [recipe, prefix](engine::Engine& e, engine::Transform* parent) {
            LevelBuilder builder(e, *recipe, prefix);
            return builder.Build(parent);
        });
        // The first face level gets path MakeUp/Face/Level_1 and icon MakeUp_Face1_Icon. An icon
        // already in the library is kept; otherwise a plain one in the recipe's skin colour is
        // added.
        std::string icon = prefix + "Icon";
        if (!sprites.Contains(icon)) {
            engine::Sprite s(icon, {360, 420});
            s.color = recipe->skin;
            sprites.Register(s);
        }
        settings.push_back({recipe->type, path, icon});
    }
    return settings;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
