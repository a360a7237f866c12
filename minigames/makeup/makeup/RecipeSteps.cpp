/*
 * Small builders that fill StepRecipe values for the authored levels. Each one starts from a
 * default recipe or takes one by value, sets the fields its step needs and returns it, so they
 * nest: ZoomIn(Shave(Clean(...))) is one expression. Fields a builder leaves alone keep
 * StepRecipe's defaults.
 */
#include "minigames/makeup/makeup/RecipeSteps.h"

#include <utility>

namespace TobiRK::Minigame::MakeUpASMR::RecipeSteps {

using engine::Color;
using engine::Vector2;

const std::vector<Color>& Lipsticks() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid and does not depend on the order in which files initialise their globals.
    static const std::vector<Color> colours{
        {0.85f, 0.1f, 0.2f, 1}, {0.95f, 0.4f, 0.65f, 1}, {0.55f, 0.15f, 0.45f, 1}};
    return colours;
}

const std::vector<Color>& Blushes() {
    static const std::vector<Color> colours{
        {0.98f, 0.55f, 0.6f, 1}, {0.95f, 0.6f, 0.4f, 1}, {0.85f, 0.45f, 0.7f, 1}};
    return colours;
}

const std::vector<Color>& Shadows() {
    static const std::vector<Color> colours{
        {0.35f, 0.5f, 0.9f, 1}, {0.6f, 0.35f, 0.8f, 1}, {0.3f, 0.7f, 0.5f, 1}};
    return colours;
}

StepRecipe Clean(Vector2 centre, Vector2 size, TypeActionClean kind, const std::string& tool, Color layer) {
    StepRecipe s;
    s.kind = StepKind::Clean;
    s.centre = centre;
    s.size = size;
    s.clean = kind;
    s.tool = tool;
    s.layer = layer;
    return s;
}

// Replaces whatever phase the recipe had, including the UIChoose that Colour sets.
StepRecipe Offered(StepRecipe s, ActionPhase phase, bool video) {
    s.phase = phase;
    s.video = video;
    return s;
}

StepRecipe Multi(Vector2 centre, Vector2 size, int layers, TypeActionClean kind, const std::string& tool) {
    // Reuses Clean for the shared fields, which also brings in its default mud layer; the step
    // kind is then overwritten, while the cleaning kind stays.
    StepRecipe s = Clean(centre, size, kind, tool);
    s.kind = StepKind::MultiClean;
    s.layers = layers;
    return s;
}

StepRecipe Botox(Vector2 centre, Vector2 size, int spots) {
    StepRecipe s;
    s.kind = StepKind::Botox;
    s.centre = centre;
    s.size = size;
    s.spots = spots;
    s.tool = "Syringe";
    return s;
}

StepRecipe Colour(Vector2 centre, Vector2 size, TypeActionMakeUp kind, std::vector<Color> options,
                  std::vector<bool> video, Color natural, const std::string& tool) {
    StepRecipe s;
    s.kind = StepKind::Colour;
    // Colour steps open with the choice panel, since the paint must be picked before the tool
    // work.
    s.phase = ActionPhase::UIChoose;
    s.centre = centre;
    s.size = size;
    s.colour = kind;
    s.options = std::move(options);
    s.optionVideo = std::move(video);
    // The natural colour goes into the same layer field that holds the dirt colour in a scrub.
    s.layer = natural;
    s.tool = tool;
    return s;
}

StepRecipe Swap() {
    StepRecipe s;
    s.kind = StepKind::Swap;
    return s;
}

StepRecipe Tool(StepKind kind, Vector2 centre, Vector2 size, const std::string& tool, Color layer,
                int spots) {
    StepRecipe s;
    s.kind = kind;
    s.centre = centre;
    s.size = size;
    s.tool = tool;
    s.layer = layer;
    s.spots = spots;
    return s;
}

StepRecipe Restore(StepKind kind, Vector2 centre, Vector2 size, TypeReStore type, Color paint,
                   const std::string& tool) {
    // The paint travels as the layer colour, and the spot count stays at Tool's default of 3.
    StepRecipe s = Tool(kind, centre, size, tool, paint);
    s.restore = type;
    return s;
}

// Only raises a flag; the step kind and the cleaning kind are left as they were.
StepRecipe Shave(StepRecipe s) {
    s.shave = true;
    return s;
}

StepRecipe ZoomIn(StepRecipe s) {
    s.zoomIn = true;
    return s;
}

}  // namespace TobiRK::Minigame::MakeUpASMR::RecipeSteps
