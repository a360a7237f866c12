#include "minigames/makeup/makeup/MakeUpLevels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/ActionBotox.h"
#include "minigames/makeup/makeup/ActionBrushHair.h"
#include "minigames/makeup/makeup/ActionChangeSprite.h"
#include "minigames/makeup/makeup/ActionClean.h"
#include "minigames/makeup/makeup/ActionCleanMask.h"
#include "minigames/makeup/makeup/ActionCutHair.h"
#include "minigames/makeup/makeup/ActionEyeDrop.h"
#include "minigames/makeup/makeup/ActionFireWarm.h"
#include "minigames/makeup/makeup/ActionGroup.h"
#include "minigames/makeup/makeup/ActionIcePack.h"
#include "minigames/makeup/makeup/ActionLighterLeech.h"
#include "minigames/makeup/makeup/ActionLipo.h"
#include "minigames/makeup/makeup/ActionMakeUp.h"
#include "minigames/makeup/makeup/ActionMask.h"
#include "minigames/makeup/makeup/ActionMedicine.h"
#include "minigames/makeup/makeup/ActionMoveEye.h"
#include "minigames/makeup/makeup/ActionMoveTongue.h"
#include "minigames/makeup/makeup/ActionMoveZip.h"
#include "minigames/makeup/makeup/ActionMultiClean.h"
#include "minigames/makeup/makeup/ActionPokeDirt.h"
#include "minigames/makeup/makeup/ActionRestore.h"
#include "minigames/makeup/makeup/ActionScar.h"
#include "minigames/makeup/makeup/ActionShampoo.h"
#include "minigames/makeup/makeup/ActionSuck.h"
#include "minigames/makeup/makeup/ActionToothMove.h"
#include "minigames/makeup/makeup/ActionWashHair.h"
#include "minigames/makeup/makeup/ActionWax.h"
#include "minigames/makeup/makeup/EndAction.h"
#include "minigames/makeup/makeup/EyeAnim.h"
#include "minigames/makeup/makeup/ItemBGActor.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/PullOutObjectsAction.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Where every tool waits, and how far above its pivot its working point sits.
const Vector3 kToolRest{2.8f, -6.8f, 0.0f};
constexpr float kTipOffset = 1.3f;
constexpr float kPixelsPerUnit = 100.0f;
const Color kMud{0.45f, 0.3f, 0.18f, 1.0f};
const Color kSpot{0.85f, 0.25f, 0.3f, 1.0f};

StepRecipe Clean(Vector2 centre, Vector2 size, TypeActionClean kind, const std::string& tool,
                 Color layer = kMud) {
    StepRecipe s;
    s.kind = StepKind::Clean;
    s.centre = centre;
    s.size = size;
    s.clean = kind;
    s.tool = tool;
    s.layer = layer;
    return s;
}

StepRecipe Offered(StepRecipe s, ActionPhase phase, bool video) {
    s.phase = phase;
    s.video = video;
    return s;
}

StepRecipe Multi(Vector2 centre, Vector2 size, int layers, TypeActionClean kind, const std::string& tool) {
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
    s.phase = ActionPhase::UIChoose;
    s.centre = centre;
    s.size = size;
    s.colour = kind;
    s.options = std::move(options);
    s.optionVideo = std::move(video);
    s.layer = natural;
    s.tool = tool;
    return s;
}

StepRecipe Swap() {
    StepRecipe s;
    s.kind = StepKind::Swap;
    return s;
}

StepRecipe Tool(StepKind kind, Vector2 centre, Vector2 size, const std::string& tool, Color layer = kMud,
                int spots = 3) {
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
    StepRecipe s = Tool(kind, centre, size, tool, paint);
    s.restore = type;
    return s;
}

StepRecipe Shave(StepRecipe s) {
    s.shave = true;
    return s;
}

StepRecipe ZoomIn(StepRecipe s) {
    s.zoomIn = true;
    return s;
}

const Color kLipNatural{0.86f, 0.55f, 0.55f, 1.0f};
const Color kCheekNatural{0.97f, 0.78f, 0.68f, 1.0f};
const Color kLidNatural{0.9f, 0.72f, 0.62f, 1.0f};
const std::vector<Color> kLipsticks{
    {0.85f, 0.1f, 0.2f, 1}, {0.95f, 0.4f, 0.65f, 1}, {0.55f, 0.15f, 0.45f, 1}};
const std::vector<Color> kBlushes{{0.98f, 0.55f, 0.6f, 1}, {0.95f, 0.6f, 0.4f, 1}, {0.85f, 0.45f, 0.7f, 1}};
const std::vector<Color> kShadows{{0.35f, 0.5f, 0.9f, 1}, {0.6f, 0.35f, 0.8f, 1}, {0.3f, 0.7f, 0.5f, 1}};

}  // namespace

const std::vector<LevelRecipe>& FaceLevels() {
    static const std::vector<LevelRecipe> levels = [] {
        std::vector<LevelRecipe> v;
        // Face layout: forehead about y = 1.8, eyes y = 0.6, cheeks y = -1, lips y = -2.6.
        v.push_back(
            {TypeLevel::LOOK_31,
             "Lily",
             {"I fell into a mud puddle on the way here!", "Can you clean me up?", "Make me pretty, please!"},
             TypeSex::GIRL,
             false,
             {0.98f, 0.82f, 0.7f, 1.0f},
             {6.0f, 7.5f},
             {Clean({0, 1.6f}, {3.6f, 1.4f}, TypeActionClean::LOP_BAN, "Sponge"),
              Botox({0, -1.0f}, {3.0f, 1.0f}, 2),
              Colour({0, -2.6f}, {2.0f, 0.7f}, TypeActionMakeUp::LIPSTICK, kLipsticks, {false, false, true},
                     kLipNatural, "Lipstick"),
              Swap()}});
        v.push_back({TypeLevel::WITCH,
                     "Hazel",
                     {"My spell went wrong.", "Look at these spots!", "Fix my face before the ball."},
                     TypeSex::GIRL,
                     false,
                     {0.78f, 0.9f, 0.7f, 1.0f},
                     {6.0f, 7.5f},
                     {Botox({0, -1.0f}, {3.6f, 1.2f}, 3),
                      Offered(Clean({0, 1.6f}, {3.4f, 1.2f}, TypeActionClean::CHE_KHUYET_DIEM, "Brush",
                                    {0.55f, 0.7f, 0.4f, 1}),
                              ActionPhase::UIChoose, false),
                      Colour({0, -2.6f}, {2.0f, 0.7f}, TypeActionMakeUp::LIPSTICK, kLipsticks,
                             {false, true, false}, kLipNatural, "Lipstick")}});
        v.push_back({TypeLevel::BRIDE,
                     "Grace",
                     {"I am getting married today!", "But I did not sleep at all.", "Make me shine!"},
                     TypeSex::GIRL,
                     false,
                     {0.99f, 0.86f, 0.76f, 1.0f},
                     {6.0f, 7.5f},
                     {Multi({0, 0.3f}, {4.0f, 1.2f}, 2, TypeActionClean::CHE_KHUYET_DIEM, "Puff"),
                      Colour({0, -1.0f}, {4.2f, 0.9f}, TypeActionMakeUp::CHEEK, kBlushes,
                             {false, false, false}, kCheekNatural, "Blush"),
                      Colour({0, -2.6f}, {2.0f, 0.7f}, TypeActionMakeUp::LIPSTICK, kLipsticks,
                             {false, false, true}, kLipNatural, "Lipstick")}});
        v.push_back(
            {TypeLevel::SANTA,
             "Nick",
             {"Ho ho... oh no.", "The chimney was full of soot!", "Clean me before the kids wake up."},
             TypeSex::BOY,
             false,
             {0.98f, 0.8f, 0.68f, 1.0f},
             {6.0f, 7.5f},
             {Offered(
                  Clean({0, 1.6f}, {3.6f, 1.4f}, TypeActionClean::LOP_BAN, "Sponge", {0.2f, 0.2f, 0.22f, 1}),
                  ActionPhase::UIChoose, true),
              Offered(
                  Clean({0, -1.0f}, {3.6f, 1.2f}, TypeActionClean::SHAVE, "Razor", {0.3f, 0.25f, 0.22f, 1}),
                  ActionPhase::Final, false),
              Swap()}});
        v.push_back(
            {TypeLevel::FAIRY,
             "Bloom",
             {"I lost my sparkle.", "The forest dust is everywhere!", "Give me my colours back."},
             TypeSex::GIRL,
             true,
             {0.96f, 0.85f, 0.92f, 1.0f},
             {6.0f, 7.5f},
             {ZoomIn(Clean({0, 0.6f}, {3.6f, 1.0f}, TypeActionClean::HAIR, "Brush", {0.6f, 0.55f, 0.45f, 1})),
              Colour({0, 1.2f}, {3.6f, 0.6f}, TypeActionMakeUp::EYESHADOW, kShadows, {false, true, true},
                     kLidNatural, "Shadow"),
              Botox({0, -1.0f}, {3.0f, 1.0f}, 2)}});
        v.push_back(
            {TypeLevel::OFFICE,
             "Jade",
             {"Big meeting in ten minutes!", "I spilled coffee on my face.", "Quick, make me look fresh."},
             TypeSex::GIRL,
             false,
             {0.93f, 0.76f, 0.62f, 1.0f},
             {6.0f, 7.5f},
             {Clean({0, -1.0f}, {3.8f, 1.2f}, TypeActionClean::LOP_BAN, "Sponge", {0.4f, 0.25f, 0.1f, 1}),
              Multi({0, 1.6f}, {3.6f, 1.2f}, 3, TypeActionClean::MOI_KHO, "Puff"),
              Colour({0, -2.6f}, {2.0f, 0.7f}, TypeActionMakeUp::LIPSTICK, kLipsticks, {false, false, false},
                     kLipNatural, "Lipstick"),
              Swap()}});
        v.push_back(
            {TypeLevel::LOOK_07,
             "Rose",
             {"My face mask dried on overnight!", "And my fringe is in my eyes.", "Help me get ready!"},
             TypeSex::GIRL,
             false,
             {0.97f, 0.83f, 0.72f, 1.0f},
             {6.0f, 7.5f},
             {Tool(StepKind::CleanMask, {0, 0.6f}, {4.0f, 2.2f}, "Towel", {0.45f, 0.8f, 0.5f, 1}),
              Tool(StepKind::CutHair, {0, 2.5f}, {4.4f, 1.0f}, "Scissors", {0.35f, 0.22f, 0.15f, 1}),
              Tool(StepKind::Poke, {-1.2f, -1.0f}, {0.4f, 0.4f}, "Pick", {0.3f, 0.25f, 0.2f, 1}, 3),
              Restore(StepKind::MultiRestore, {0, 1.25f}, {3.4f, 0.3f}, TypeReStore::EYEBROW,
                      {0.3f, 0.2f, 0.15f, 1}, "Brush"),
              Offered(Restore(StepKind::Restore, {0, -2.0f}, {2.0f, 0.5f}, TypeReStore::LIP,
                              {0.85f, 0.2f, 0.35f, 1}, "Lipstick"),
                      ActionPhase::UIChoose, true),
              Swap()}});
        v.push_back({TypeLevel::LOOK_08,
                     "Frost",
                     {"I got stuck in a snowstorm.", "Now I am a block of ice!", "Warm me up, quick!"},
                     TypeSex::BOY,
                     false,
                     {0.96f, 0.8f, 0.68f, 1.0f},
                     {6.0f, 7.5f},
                     {Tool(StepKind::FireWarm, {0, 0.2f}, {4.6f, 4.4f}, "Lighter"),
                      Tool(StepKind::Suck, {0, -1.0f}, {3.6f, 1.2f}, "Vacuum", {0.85f, 0.95f, 1.0f, 1}, 5),
                      Offered(Tool(StepKind::MoveHair, {0, 3.0f}, {3.0f, 0.8f}, "HairPiece"),
                              ActionPhase::UIChoose, true)}});
        v.push_back(
            {TypeLevel::LOOK_09,
             "Scout",
             {"I tripped over my skateboard.", "My cheek got a nasty cut.", "Patch me up, please!"},
             TypeSex::BOY,
             false,
             {0.95f, 0.78f, 0.64f, 1.0f},
             {6.0f, 7.5f},
             {Tool(StepKind::Scar, {1.3f, -0.9f}, {1.6f, 1.0f}, "Needle", kMud, 2),
              Tool(StepKind::Mask, {0, -1.1f}, {4.2f, 1.2f}, "Brush", {0.6f, 0.85f, 0.7f, 1}), Swap()}});
        v.push_back(
            {TypeLevel::LOOK_10,
             "Willow",
             {"I went camping for a week.", "My hair is a bird's nest!", "Wash it for me, please."},
             TypeSex::GIRL,
             false,
             {0.98f, 0.83f, 0.72f, 1.0f},
             {6.0f, 7.5f},
             {Tool(StepKind::Shampoo, {0, 2.4f}, {4.4f, 1.2f}, "Shampoo", kMud, 4),
              Tool(StepKind::BrushHair, {0, 2.4f}, {4.4f, 1.2f}, "Comb", {0.6f, 0.45f, 0.3f, 1}, 4),
              Tool(StepKind::WashHair, {0, 0.0f}, {4.0f, 1.4f}, "Shower", {0.55f, 0.45f, 0.3f, 1}, 3)}});
        v.push_back(
            {TypeLevel::LOOK_14,
             "Opal",
             {"I am a doll from the toy shop.", "My glass eyes are all scratched!", "Can I have new ones?"},
             TypeSex::GIRL,
             false,
             {0.99f, 0.86f, 0.8f, 1.0f},
             {6.0f, 7.5f},
             {Clean({0, -1.0f}, {3.6f, 1.2f}, TypeActionClean::LOP_BAN, "Sponge", {0.6f, 0.6f, 0.62f, 1}),
              Offered(Tool(StepKind::MoveEye, {0, 0.6f}, {2.4f, 0.45f}, "Eye", {0.8f, 0.8f, 0.82f, 1}, 2),
                      ActionPhase::UIChoose, false),
              Swap()}});
        return v;
    }();
    return levels;
}

const std::vector<LevelRecipe>& BodyLevels() {
    static const std::vector<LevelRecipe> levels = [] {
        std::vector<LevelRecipe> v;
        v.push_back({TypeLevel::FOOT_DOWN,
                     "Max",
                     {"I ran a marathon barefoot.", "My feet are a disaster!", "Please help them."},
                     TypeSex::BOY,
                     false,
                     {0.96f, 0.78f, 0.64f, 1.0f},
                     {4.6f, 8.0f},
                     {Clean({0, 1.0f}, {3.0f, 1.6f}, TypeActionClean::FOOT_RUNG, "Scrubber"),
                      Botox({0, -2.0f}, {2.6f, 1.4f}, 3)},
                     false});
        v.push_back({TypeLevel::HAND_DOWN,
                     "Rosa",
                     {"I painted my fence today.", "Now my hands are covered!", "Can you scrub them?"},
                     TypeSex::GIRL,
                     false,
                     {0.97f, 0.8f, 0.68f, 1.0f},
                     {5.0f, 7.0f},
                     {Multi({0, 0.0f}, {3.6f, 2.0f}, 2, TypeActionClean::LOP_BAN, "Sponge"),
                      Colour({0, 2.2f}, {3.0f, 0.8f}, TypeActionMakeUp::HAIR_DYLING, kLipsticks,
                             {false, false, true}, {0.95f, 0.9f, 0.85f, 1}, "Brush")},
                     false});
        v.push_back(
            {TypeLevel::EAR,
             "Leo",
             {"I hear a buzzing in my ear.", "It feels so sore.", "Make it better, doctor!"},
             TypeSex::BOY,
             true,
             {0.95f, 0.76f, 0.62f, 1.0f},
             {4.6f, 7.0f},
             {Offered(Clean({0, 0.5f}, {2.6f, 1.6f}, TypeActionClean::LOP_BAN, "Swab", {0.8f, 0.7f, 0.3f, 1}),
                      ActionPhase::UIChoose, true),
              Botox({0, -1.8f}, {2.4f, 1.0f}, 2),
              Tool(StepKind::MoveZip, {0, 0.5f}, {1.6f, 0.8f}, "Tongs", {0.85f, 0.6f, 0.65f, 1}, 3), Swap()},
             false});
        v.push_back(
            {TypeLevel::MOUTH,
             "Tom",
             {"I ate a whole chocolate cake.", "My mouth is a mess!", "Clean it up, please."},
             TypeSex::TOM,
             false,
             {0.98f, 0.8f, 0.66f, 1.0f},
             {6.0f, 6.0f},
             {Clean({0, -0.6f}, {3.6f, 1.4f}, TypeActionClean::TEETH, "Toothbrush", {0.35f, 0.2f, 0.1f, 1}),
              Colour({0, -0.6f}, {2.4f, 0.8f}, TypeActionMakeUp::LIPSTICK, kLipsticks, {false, false, false},
                     kLipNatural, "Lipstick"),
              Tool(StepKind::MoveTongue, {0, -0.9f}, {0.7f, 0.9f}, "Tongs", {0.9f, 0.45f, 0.5f, 1})},
             false});
        v.push_back({TypeLevel::ARMPIT,
                     "Ben",
                     {"Summer is so hot.", "I need a proper shave.", "Go ahead!"},
                     TypeSex::BOY,
                     false,
                     {0.96f, 0.78f, 0.64f, 1.0f},
                     {5.6f, 6.6f},
                     {ZoomIn(Clean({0, 0.4f}, {3.2f, 1.6f}, TypeActionClean::SHAVE, "Razor",
                                   {0.25f, 0.2f, 0.18f, 1})),
                      Offered(Multi({0, -1.8f}, {3.4f, 1.0f}, 2, TypeActionClean::LOP_BAN, "Sponge"),
                              ActionPhase::UIChoose, false),
                      Tool(StepKind::Lipo, {0, -0.6f}, {1.8f, 1.0f}, "Cannula", {0.99f, 0.9f, 0.8f, 1})},
                     false});
        v.push_back({TypeLevel::EYE_FACE,
                     "Ivy",
                     {"Allergies again!", "My eyes are puffy and red.", "Please calm them down."},
                     TypeSex::GIRL,
                     false,
                     {0.98f, 0.84f, 0.74f, 1.0f},
                     {6.0f, 7.5f},
                     {Botox({0, 0.6f}, {3.6f, 0.8f}, 4),
                      Colour({0, 1.2f}, {3.6f, 0.6f}, TypeActionMakeUp::EYESHADOW, kShadows,
                             {false, false, true}, kLidNatural, "Shadow"),
                      Clean({0, -1.2f}, {3.6f, 1.0f}, TypeActionClean::CHE_KHUYET_DIEM, "Puff",
                            {0.9f, 0.5f, 0.5f, 1}),
                      Offered(Tool(StepKind::EyeDrop, {0, 0.6f}, {2.4f, 0.45f}, "Dropper",
                                   {0.95f, 0.35f, 0.35f, 1}, 2),
                              ActionPhase::UIChoose, false)}});
        v.push_back(
            {TypeLevel::FOOT_UP,
             "Bruno",
             {"I want smooth legs for the beach.", "They are so hairy!", "Wax them, please."},
             TypeSex::BOY,
             false,
             {0.96f, 0.78f, 0.64f, 1.0f},
             {4.6f, 8.0f},
             {Tool(StepKind::Wax, {0, 1.2f}, {3.4f, 1.8f}, "Wax", {0.25f, 0.18f, 0.12f, 1}, 4),
              Shave(Tool(StepKind::CutHair, {0, -1.4f}, {3.0f, 1.4f}, "Razor", {0.25f, 0.18f, 0.12f, 1})),
              Tool(StepKind::Poke, {0.8f, -3.0f}, {0.4f, 0.4f}, "Pick", {0.4f, 0.3f, 0.2f, 1}, 2),
              Tool(StepKind::IcePack, {0, 0.0f}, {3.0f, 1.0f}, "IcePack", {0.9f, 0.45f, 0.45f, 1}, 3)},
             false});
        v.push_back(
            {TypeLevel::LIP_NOSE,
             "Mia",
             {"I fell off my bike.", "I lost a tooth!", "Can you give me a new one?"},
             TypeSex::GIRL,
             false,
             {0.98f, 0.82f, 0.7f, 1.0f},
             {6.0f, 6.0f},
             {Tool(StepKind::Suck, {0, 0.8f}, {3.6f, 1.4f}, "Vacuum", {0.5f, 0.4f, 0.3f, 1}, 4),
              Offered(Tool(StepKind::ToothMove, {0.4f, -1.0f}, {0.5f, 0.7f}, "Tooth", {0.3f, 0.25f, 0.2f, 1}),
                      ActionPhase::UIChoose, false),
              Swap()},
             false});
        v.push_back({TypeLevel::HAND_UP,
                     "Nora",
                     {"I scraped my arm at the park.", "And my skin is so dry.", "Can you fix both?"},
                     TypeSex::GIRL,
                     false,
                     {0.97f, 0.8f, 0.68f, 1.0f},
                     {5.0f, 7.0f},
                     {Tool(StepKind::Scar, {0, 1.0f}, {2.4f, 1.0f}, "Needle", kMud, 3),
                      Tool(StepKind::MaskOnly, {0, -1.6f}, {3.4f, 1.6f}, "Brush", {0.9f, 0.85f, 0.6f, 1}),
                      Tool(StepKind::Medicine, {0, 0.0f}, {3.0f, 0.6f}, "Cream", kSpot, 3)},
                     false});
        v.push_back(
            {TypeLevel::HEAD,
             "Rex",
             {"I took a nap in the swamp.", "Now bugs and leeches are all over me!", "Get them off!"},
             TypeSex::BOY,
             false,
             {0.95f, 0.78f, 0.64f, 1.0f},
             {6.0f, 7.5f},
             {Tool(StepKind::Bugspray, {0, 2.0f}, {4.0f, 1.2f}, "Spray", kMud, 4),
              Tool(StepKind::Leech, {0, -1.2f}, {3.6f, 1.2f}, "Lighter", kMud, 3),
              Tool(StepKind::PullOut, {0, 0.4f}, {3.6f, 1.0f}, "Hand", {0.4f, 0.3f, 0.15f, 1}, 3), Swap()},
             false});
        return v;
    }();
    return levels;
}

int ChoiceSlots(const LevelRecipe& recipe) {
    int slots = 0;
    for (const StepRecipe& s : recipe.steps)
        if (s.kind == StepKind::Colour || s.phase != ActionPhase::Normal) ++slots;
    return slots;
}

namespace {

// Builds the objects of one level template.
class LevelBuilder {
public:
    LevelBuilder(engine::Engine& engine, const LevelRecipe& recipe, std::string prefix)
        : engine_(engine),
          recipe_(recipe),
          prefix_(std::move(prefix)),
          sprites_(engine::SpriteLibrary::Of(engine)) {}

    SceneObject* Build(engine::Transform* parent);

private:
    std::string Sprite(const std::string& name, Vector2 worldSize, Color color) {
        std::string full = prefix_ + name;
        if (!sprites_.Contains(full)) {
            engine::Sprite s(full, {worldSize.x * kPixelsPerUnit, worldSize.y * kPixelsPerUnit});
            s.color = color;
            sprites_.Register(s);
        }
        return full;
    }
    engine::SpriteRenderer* Draw(SceneObject* o, const std::string& sprite, int order) {
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprites_.Get(sprite);
        r->sortingOrder = order;
        return r;
    }
    SceneObject* Child(SceneObject* parent, const std::string& name, Vector2 at) {
        SceneObject* o = engine_.CreateObject(name, parent->transform());
        o->transform()->setLocalPosition({at.x, at.y, 0.0f});
        return o;
    }
    // A scratch-off layer (its holder on the same object).
    engine::ScratchCardManager* Layer(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size,
                                      Color color, int order) {
        SceneObject* o = Child(parent, name, at);
        Draw(o, Sprite(name, size, color), order);
        auto* card = o->AddComponent<engine::ScratchCard>();
        card->brushSize = 90.0f;
        auto* holder = o->AddComponent<engine::ScratchCardManager>();
        holder->Card = card;
        holder->SpriteCard = o;
        level_->scratchCardManagers.emplace_back(holder);
        return holder;
    }
    CheckPoints* Points(SceneObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
        SceneObject* o = Child(parent, name, centre);
        auto* check = o->AddComponent<CheckPoints>();
        int nx = std::max(2, static_cast<int>(std::lround(size.x / 0.9f)));
        int ny = std::max(1, static_cast<int>(std::lround(size.y / 0.9f)));
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                float x = nx == 1 ? 0.0f : -size.x * 0.35f + size.x * 0.7f * static_cast<float>(i) / (nx - 1);
                float y = ny == 1 ? 0.0f : -size.y * 0.3f + size.y * 0.6f * static_cast<float>(j) / (ny - 1);
                std::string pointName("Point_");
                pointName.append(std::to_string(j * nx + i));
                check->pointsCheck.emplace_back(Child(o, pointName, {x, y})->transform());
            }
        check->distanceCheck = 0.6f;
        return check;
    }
    // The tool waiting off screen, with its working point and the slide-in that ends by calling back.
    SceneObject* Tool(const std::string& name, const std::string& kind, ActionBase* step) {
        SceneObject* tool = Child(tools_, name, {kToolRest.x, kToolRest.y});
        Draw(tool, Sprite("Tool_" + kind, {1.0f, 2.6f}, ToolColour(kind)), 20);
        SceneObject* tip = Child(tool, "Tip", {0.0f, kTipOffset});
        Draw(tip, Sprite("Tool_Tip", {0.35f, 0.35f}, Color(1, 1, 1, 1)), 21);
        auto* intro = tool->AddComponent<engine::TweenAnimation>();
        intro->animationType = engine::TweenAnimationType::Move;
        intro->endValueV3 = {9.0f, kToolRest.y, 0.0f};
        intro->isFrom = true;
        intro->autoPlay = false;
        intro->duration = 0.6f;
        step->ObjectUpdate = tool->transform();
        step->tranformCheck = tip->transform();
        step->ObjectTweenFirst = intro;
        tool->SetActive(false);
        return tool;
    }
    static Color ToolColour(const std::string& kind) {
        if (kind == "Syringe") return {0.75f, 0.9f, 1.0f, 1};
        if (kind == "Lipstick") return {0.8f, 0.15f, 0.3f, 1};
        if (kind == "Razor") return {0.6f, 0.65f, 0.75f, 1};
        if (kind == "Brush" || kind == "Blush" || kind == "Shadow") return {0.55f, 0.35f, 0.2f, 1};
        if (kind == "Puff") return {1.0f, 0.85f, 0.9f, 1};
        if (kind == "Scissors" || kind == "Pick") return {0.7f, 0.7f, 0.78f, 1};
        if (kind == "Lighter") return {0.95f, 0.45f, 0.15f, 1};
        if (kind == "Vacuum") return {0.4f, 0.4f, 0.5f, 1};
        if (kind == "Tooth") return {1.0f, 1.0f, 0.95f, 1};
        if (kind == "HairPiece") return {0.35f, 0.22f, 0.15f, 1};
        if (kind == "Towel") return {0.95f, 0.95f, 1.0f, 1};
        if (kind == "Cannula" || kind == "Tongs") return {0.75f, 0.78f, 0.85f, 1};
        if (kind == "Dropper") return {0.5f, 0.8f, 1.0f, 1};
        if (kind == "Cream") return {0.95f, 0.95f, 0.85f, 1};
        return {0.35f, 0.75f, 0.95f, 1};
    }
    std::string StepName(size_t i) const {
        std::string name("Step_");
        name.append(std::to_string(i + 1));
        return name;
    }

    ActionBase* BuildClean(size_t i, const StepRecipe& s);
    ActionBase* BuildMulti(size_t i, const StepRecipe& s);
    ActionBase* BuildBotox(size_t i, const StepRecipe& s);
    ActionBase* BuildColour(size_t i, const StepRecipe& s);
    ActionBase* BuildSwap(size_t i);
    ActionBase* BuildCleanMask(size_t i, const StepRecipe& s);
    ActionBase* BuildCutHair(size_t i, const StepRecipe& s);
    ActionBase* BuildWax(size_t i, const StepRecipe& s);
    ActionBase* BuildSuck(size_t i, const StepRecipe& s);
    ActionBase* BuildPoke(size_t i, const StepRecipe& s);
    ActionBase* BuildFireWarm(size_t i, const StepRecipe& s);
    ActionBase* BuildPlace(size_t i, const StepRecipe& s);
    ActionBase* BuildScar(size_t i, const StepRecipe& s);
    ActionBase* BuildMask(size_t i, const StepRecipe& s);
    ActionBase* BuildShampoo(size_t i, const StepRecipe& s);
    ActionBase* BuildBrush(size_t i, const StepRecipe& s);
    ActionBase* BuildWash(size_t i, const StepRecipe& s);
    ActionBase* BuildLeech(size_t i, const StepRecipe& s);
    ActionBase* BuildRestore(size_t i, const StepRecipe& s);
    ActionBase* BuildPullOut(size_t i, const StepRecipe& s);
    ActionBase* BuildIcePack(size_t i, const StepRecipe& s);
    ActionBase* BuildLipo(size_t i, const StepRecipe& s);
    ActionBase* BuildMedicine(size_t i, const StepRecipe& s);
    ActionBase* BuildMoveTongue(size_t i, const StepRecipe& s);
    ActionBase* BuildMoveZip(size_t i, const StepRecipe& s);
    ActionBase* BuildEyeDrop(size_t i, const StepRecipe& s);
    ActionBase* BuildMoveEye(size_t i, const StepRecipe& s);
    // A layer of paint under a worn cover (the skin) that the brush erases.
    engine::ScratchCardManager* Worn(const std::string& name, Vector2 at, Vector2 size, Color paint) {
        SceneObject* holderObj = Child(work_, name, at);
        SceneObject* layer = Child(holderObj, "Paint", {});
        Draw(layer, Sprite(name + "_Paint", size, paint), 3);
        SceneObject* cover = Child(holderObj, "Cover", {});
        Draw(cover, Sprite(name + "_Cover", size, recipe_.skin), 4);
        auto* card = cover->AddComponent<engine::ScratchCard>();
        card->brushSize = 70.0f;
        auto* holder = holderObj->AddComponent<engine::ScratchCardManager>();
        holder->Card = card;
        holder->SpriteCard = layer;
        level_->scratchCardManagers.emplace_back(holder);
        return holder;
    }
    // Targets over an area that play a tween when reached; the tween's end runs `done`.
    std::vector<engine::TweenAnimation*> TweenTargets(SceneObject* parent, const StepRecipe& s,
                                                      const std::string& sprite, Color colour,
                                                      engine::TweenAnimationType type, Vector3 end, bool from,
                                                      std::function<void()> done);
    // The tool's intro ends by starting the work.
    static void StartsOnIntro(ActionBase* step) {
        engine::Ref<ActionBase> ref(step);
        step->ObjectTweenFirst->onComplete.Add([ref] {
            if (ref) ref->StartTouchMove();
        });
    }
    // Bits scattered over an area, in a fixed pattern.
    static std::vector<Vector2> Scatter(Vector2 size, int n) {
        std::vector<Vector2> out;
        for (int k = 0; k < n; ++k) {
            float t = n == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(n - 1);
            out.push_back({-size.x * 0.4f + size.x * 0.8f * t, (k % 2 == 0 ? -0.25f : 0.25f) * size.y});
        }
        return out;
    }
    void BuildEnd(SceneObject* root);

    engine::Engine& engine_;
    const LevelRecipe& recipe_;
    std::string prefix_;
    engine::SpriteLibrary& sprites_;
    LevelController* level_ = nullptr;
    SceneObject* work_ = nullptr;
    SceneObject* tools_ = nullptr;
    SceneObject* steps_ = nullptr;
    SceneObject* mood_ = nullptr;
    SceneObject* eyes_ = nullptr;
    CheckItemShampoo* lastShampoo_ = nullptr;
};

ActionBase* LevelBuilder::BuildClean(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionClean>();
    step->currentPhase = s.phase;
    step->isVideo = s.video;
    step->typeActionClean = s.clean;
    step->spriteUIs = Sprite("Icon_" + s.tool, {1.2f, 1.2f}, ToolColour(s.tool));
    std::string layer("Dirt_");
    layer.append(std::to_string(i + 1));
    step->ScratchCardManager = Layer(work_, layer, s.centre, s.size, s.layer, 5);
    step->checkPoints = Points(work_, "Points_" + std::to_string(i + 1), s.centre, s.size);
    SceneObject* tool = Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    auto* anim = tool->AddComponent<CheckAnimClean>();
    anim->actionClean = step;
    engine::Ref<CheckAnimClean> animRef(anim);
    step->ObjectTweenFirst->onComplete.Add([animRef] {
        if (animRef) animRef->AnimEnd();
    });
    return step;
}

ActionBase* LevelBuilder::BuildMulti(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionMultiClean>();
    step->currentPhase = s.phase;
    step->isVideo = s.video;
    step->typeActionClean = s.clean;
    step->spriteUIs = Sprite("Icon_" + s.tool, {1.2f, 1.2f}, ToolColour(s.tool));
    int layers = std::max(1, s.layers);
    float w = s.size.x / static_cast<float>(layers);
    for (int k = 0; k < layers; ++k) {
        Vector2 at{s.centre.x - s.size.x * 0.5f + w * (static_cast<float>(k) + 0.5f), s.centre.y};
        Color c = s.layer;
        c.r = std::min(1.0f, c.r + 0.12f * static_cast<float>(k));
        std::string name("Dirt_");
        name.append(std::to_string(i + 1)).append("_").append(std::to_string(k + 1));
        step->scratchCardManagers.emplace_back(Layer(work_, name, at, {w, s.size.y}, c, 5));
    }
    step->checkPoints = Points(work_, "Points_" + std::to_string(i + 1), s.centre, s.size);
    SceneObject* tool = Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    auto* anim = tool->AddComponent<CheckAnimClean>();
    anim->actionClean = step;
    engine::Ref<CheckAnimClean> animRef(anim);
    step->ObjectTweenFirst->onComplete.Add([animRef] {
        if (animRef) animRef->AnimEnd();
    });
    return step;
}

ActionBase* LevelBuilder::BuildBotox(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionBotox>();
    SceneObject* spots = Child(work_, "Spots_" + std::to_string(i + 1), s.centre);
    auto* manager = spots->AddComponent<BotoxManager>();
    manager->actionBotox = step;
    manager->distanceCheck = 0.5f;
    step->botoxManager = manager;
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        float x = n == 1 ? 0.0f : -s.size.x * 0.4f + s.size.x * 0.8f * static_cast<float>(k) / (n - 1);
        float y = (k % 2 == 0 ? -0.15f : 0.15f) * s.size.y;
        std::string name("Spot_");
        name.append(std::to_string(k + 1));
        SceneObject* mark = Child(spots, name, {x, y});
        manager->spriteBotox.emplace_back(Draw(mark, Sprite("Spot", {0.45f, 0.45f}, kSpot), 6));
        manager->pointsCheck.emplace_back(mark->transform());
        manager->posMove.emplace_back(
            Child(spots, "Dock_" + std::to_string(k + 1), {x, y - kTipOffset})->transform());
        SceneObject* tut = Child(spots, "Tut_" + std::to_string(k + 1), {x, y + 0.5f});
        Draw(tut, Sprite("TutArrow", {0.3f, 0.3f}, Color(1.0f, 0.9f, 0.2f, 1)), 7);
        tut->SetActive(false);
        step->tutMoves.emplace_back(tut);
    }
    SceneObject* tool = Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    auto* anim = tool->AddComponent<AnimBotox>();
    anim->actionBotox = step;
    step->animBotox = anim;
    engine::Ref<AnimBotox> animRef(anim);
    step->ObjectTweenFirst->onComplete.Add([animRef] {
        if (animRef) animRef->EndAnim();
    });
    return step;
}

ActionBase* LevelBuilder::BuildColour(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionMakeUp>();
    step->currentPhase = s.phase;
    step->typeActionMakeUp = s.colour;
    SceneObject* area = Child(work_, "Colours_" + std::to_string(i + 1), s.centre);
    for (size_t k = 0; k < s.options.size(); ++k) {
        std::string tag = std::to_string(i + 1) + "_" + std::to_string(k + 1);
        SceneObject* holderObj = Child(area, "Colour_" + std::to_string(k + 1), {});
        SceneObject* paint = Child(holderObj, "Paint", {});
        Draw(paint, Sprite("Paint_" + tag, s.size, s.options[k]), 3);
        SceneObject* cover = Child(holderObj, "Cover", {});
        Draw(cover, Sprite("Cover_" + tag, s.size, s.layer), 4);
        auto* card = cover->AddComponent<engine::ScratchCard>();
        card->brushSize = 80.0f;
        auto* holder = holderObj->AddComponent<engine::ScratchCardManager>();
        holder->Card = card;
        holder->SpriteCard = paint;
        holderObj->SetActive(false);
        level_->scratchCardManagers.emplace_back(holder);
        step->ScratchCardManager.emplace_back(holder);
        step->spriteUIs.push_back(Sprite("Swatch_" + tag, {1.2f, 1.2f}, s.options[k]));
        step->isVideo.push_back(k < s.optionVideo.size() && s.optionVideo[k]);
        step->numScale.push_back(1.0f);
        std::string skin = Sprite("Tool_" + s.tool + "_" + tag, {1.0f, 2.6f}, s.options[k]);
        step->nameSkinSpine.push_back(skin);
    }
    step->checkPoints = Points(work_, "Points_" + std::to_string(i + 1), s.centre, s.size);
    step->checkPoints->distanceCheck = 0.5f;
    SceneObject* tool = Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    auto* anim = tool->AddComponent<CheckAnimMakeUp>();
    anim->actionMakeUp = step;
    engine::Ref<CheckAnimMakeUp> animRef(anim);
    step->ObjectTweenFirst->onComplete.Add([animRef] {
        if (animRef) animRef->AnimEnd();
    });
    return step;
}

ActionBase* LevelBuilder::BuildSwap(size_t i) {
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    auto* group = stepObj->AddComponent<ActionGroup>();
    auto* change = Child(stepObj, "ChangeMood", {})->AddComponent<ActionChangeSprite>();
    change->imgChange = Sprite("Mood_Happy", {2.4f, 0.5f}, Color(0.95f, 0.35f, 0.45f, 1));
    change->spriteChange = mood_->GetComponent<engine::SpriteRenderer>();
    auto* next = Child(stepObj, "Next", {})->AddComponent<ActionNextLevel>();
    group->simultaneousActions = {change, next};
    return group;
}

ActionBase* LevelBuilder::BuildCleanMask(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionCleanMask>();
    std::string layer("Mask_");
    layer.append(std::to_string(i + 1));
    step->ScratchCardManager = Layer(work_, layer, s.centre, s.size, s.layer, 5);
    step->checkPoints = Points(work_, "Points_" + std::to_string(i + 1), s.centre, s.size);
    Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildCutHair(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionCutHair>();
    step->typeCut = s.shave ? TypeCut::SHAVE : TypeCut::HAIR;
    std::string layer("HairCut_");
    layer.append(std::to_string(i + 1));
    step->ScratchCardManager = Layer(work_, layer, s.centre, s.size, s.layer, 5);
    step->checkPoints = Points(work_, "Points_" + std::to_string(i + 1), s.centre, s.size);
    SceneObject* tool = Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    if (!s.shave) step->cachedAnimator = tool->AddComponent<engine::Animator>();
    SceneObject* fx = Child(tool, "FxCutHair", {0.4f, kTipOffset});
    Draw(fx, Sprite("FxCutHair", {0.5f, 0.5f}, s.layer), 22);
    fx->SetActive(false);
    step->fxCutHair = fx;
    auto* anim = tool->AddComponent<ScissorHair>();
    anim->actionCutHair = step;
    engine::Ref<ScissorHair> animRef(anim);
    step->ObjectTweenFirst->onComplete.Add([animRef] {
        if (animRef) animRef->StartAnim();
    });
    return step;
}

ActionBase* LevelBuilder::BuildWax(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionWax>();
    std::string tag = std::to_string(i + 1);
    // The hair the wax takes off shows until the strips go on.
    SceneObject* hair = Child(work_, "WaxHair_" + tag, s.centre);
    Draw(hair, Sprite("WaxHair", s.size, s.layer), 4);
    step->ObjObjectOff.emplace_back(hair);
    SceneObject* strips = Child(work_, "NewWax_" + tag, s.centre);
    auto* check = strips->AddComponent<CheckWax>();
    check->distanceCheck = 0.6f;
    int n = std::max(1, s.spots);
    float w = s.size.x / static_cast<float>(n);
    for (int k = 0; k < n; ++k) {
        std::string name("Strip_");
        name.append(std::to_string(k + 1));
        SceneObject* strip =
            Child(strips, name, {-s.size.x * 0.5f + w * (static_cast<float>(k) + 0.5f), 0.0f});
        Draw(strip, Sprite("WaxStrip", {w * 0.85f, s.size.y}, Color(0.95f, 0.75f, 0.3f, 1)), 6);
        check->CreateBots.emplace_back(strip->AddComponent<engine::Animator>());
        auto* pull = strip->AddComponent<engine::TweenAnimation>();
        pull->animationType = engine::TweenAnimationType::LocalMove;
        pull->isRelative = true;
        pull->endValueV3 = {0.0f, 3.0f, 0.0f};
        pull->duration = 0.4f;
        pull->autoPlay = false;
        engine::Ref<SceneObject> stripRef(strip);
        pull->onComplete.Add([stripRef] {
            if (stripRef) stripRef->SetActive(false);
        });
        check->pullTweens.emplace_back(pull);
        check->objChecks.emplace_back(strip->transform());
    }
    check->isCheckDone.assign(check->CreateBots.size(), false);
    strips->SetActive(false);
    step->NewWax = strips;
    step->checkWax = check;
    SceneObject* tut = Child(work_, "WaxTut_" + tag, {s.centre.x, s.centre.y + s.size.y * 0.5f + 0.5f});
    Draw(tut, Sprite("TutArrow", {0.3f, 0.3f}, Color(1.0f, 0.9f, 0.2f, 1)), 7);
    tut->SetActive(false);
    step->Tut = tut;
    return step;
}

ActionBase* LevelBuilder::BuildSuck(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionSuck>();
    SceneObject* bits = Child(work_, "Bits_" + std::to_string(i + 1), s.centre);
    auto* check = bits->AddComponent<CheckSuck>();
    check->actionSuck = step;
    check->distanceCheck = 0.6f;
    std::vector<Vector2> at = Scatter(s.size, std::max(1, s.spots));
    for (size_t k = 0; k < at.size(); ++k) {
        std::string name("Bit_");
        name.append(std::to_string(k + 1));
        SceneObject* bit = Child(bits, name, at[k]);
        Draw(bit, Sprite("Bit", {0.35f, 0.35f}, s.layer), 6);
        check->CreateBots.emplace_back(bit->transform());
    }
    step->checkSuck = check;
    Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildPoke(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionPokeDirt>();
    SceneObject* spot = Child(work_, "PokeSpot_" + std::to_string(i + 1), s.centre);
    auto* check = spot->AddComponent<CheckItemPoke>();
    check->actionPokeDirt = step;
    check->pointCheck = spot->transform();
    engine::Ref<CheckItemPoke> checkRef(check);
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        std::string name("Dirt_");
        name.append(std::to_string(k + 1));
        float side = 0.12f * static_cast<float>(k - n / 2);
        SceneObject* piece = Child(spot, name, {side, -side * 0.5f});
        Draw(piece, Sprite("PokeDirt", {0.3f, 0.3f}, s.layer), 6 + k);
        auto* out = piece->AddComponent<engine::TweenAnimation>();
        out->animationType = engine::TweenAnimationType::Scale;
        out->endValueV3 = {0.0f, 0.0f, 1.0f};
        out->duration = 0.3f;
        out->autoPlay = false;
        out->onComplete.Add([checkRef] {
            if (checkRef) checkRef->CheckFullDone();
        });
        check->CreateBots.emplace_back(out);
    }
    step->checkItemPoke = check;
    SceneObject* tool = Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildFireWarm(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionFireWarm>();
    SceneObject* ice = Child(work_, "Ice_" + std::to_string(i + 1), s.centre);
    step->spriteIce = Draw(ice, Sprite("Ice", s.size, Color(0.75f, 0.9f, 1.0f, 1)), 6);
    SceneObject* tool = Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildPlace(size_t i, const StepRecipe& s) {
    std::string tag = std::to_string(i + 1);
    ActionClean* step = nullptr;
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    if (s.kind == StepKind::ToothMove) {
        auto* tooth = stepObj->AddComponent<ActionToothMove>();
        SceneObject* old = Child(work_, "OldTooth_" + tag, s.centre);
        Draw(old, Sprite("OldTooth", s.size, s.layer), 5);
        tooth->oldTooth = old;
        step = tooth;
    } else {
        auto* hair = stepObj->AddComponent<ActionMoveHair>();
        SceneObject* on = Child(work_, "HairOn_" + tag, s.centre);
        Draw(on, Sprite("HairOn", s.size, ToolColour(s.tool)), 5);
        on->SetActive(false);
        hair->objOn = on;
        step = hair;
    }
    step->currentPhase = s.phase;
    step->isVideo = s.video;
    step->spriteUIs = Sprite("Icon_" + s.tool, {1.2f, 1.2f}, ToolColour(s.tool));
    // The piece itself is the working point; its one spot is its place.
    SceneObject* place = Child(work_, "Place_" + tag, s.centre);
    auto* check = place->AddComponent<CheckPoints>();
    check->pointsCheck.emplace_back(place->transform());
    check->isCheckDone.assign(1, false);
    check->distanceCheck = 0.4f;
    step->checkPoints = check;
    SceneObject* tool = Tool("Tool_" + tag, s.tool, step);
    tool->transform()->setLocalScale({s.size.x / 1.0f, s.size.y / 2.6f, 1.0f});
    if (engine::Transform* tip = tool->transform()->Find("Tip")) tip->gameObject()->SetActive(false);
    step->tranformCheck = tool->transform();
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildScar(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionScar>();
    std::string tag = std::to_string(i + 1);
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        std::string line = tag + "_" + std::to_string(k + 1);
        Vector2 at{s.centre.x,
                   s.centre.y + 0.8f * (static_cast<float>(k) - 0.5f * static_cast<float>(n - 1))};
        SceneObject* wound = Child(work_, "Wound_" + line, at);
        Draw(wound, Sprite("Wound", {s.size.x, 0.18f}, Color(0.85f, 0.15f, 0.2f, 1)), 6);
        SceneObject* stitch = Child(work_, "Stitch_" + line, at);
        Draw(stitch, Sprite("Stitch", {s.size.x, 0.12f}, Color(0.3f, 0.2f, 0.25f, 1)), 6);
        stitch->SetActive(false);
        step->objTurnOff.emplace_back(wound);
        step->objTurnOn.emplace_back(stitch);
        SceneObject* points = Child(work_, "Suture_" + line, at);
        auto* check = points->AddComponent<CheckPoints>();
        for (float x : {-0.4f, 0.0f, 0.4f}) {
            std::string pointName("Point_");
            pointName.append(std::to_string(check->pointsCheck.size()));
            check->pointsCheck.emplace_back(Child(points, pointName, {x * s.size.x, 0.0f})->transform());
        }
        check->isCheckDone.assign(check->pointsCheck.size(), false);
        check->distanceCheck = 0.35f;
        step->checkPoints.emplace_back(check);
    }
    step->isCheckBools.assign(step->checkPoints.size(), false);
    SceneObject* tut = Child(work_, "ScarTut_" + tag, {s.centre.x - s.size.x * 0.5f - 0.4f, s.centre.y});
    Draw(tut, Sprite("TutArrow", {0.3f, 0.3f}, Color(1.0f, 0.9f, 0.2f, 1)), 7);
    tut->SetActive(false);
    step->tutObjs.emplace_back(tut);
    step->brush = [](engine::Transform* parent) -> SceneObject* {
        SceneObject* stroke = parent->gameObject()->engine().CreateObject("Stroke", parent);
        auto* line = stroke->AddComponent<engine::Polyline>();
        line->Thickness = 0.09f;
        line->color = Color(0.2f, 0.15f, 0.3f, 1);
        line->sortingOrder = 25;
        return stroke;
    };
    return step;
}

ActionBase* LevelBuilder::BuildMask(size_t i, const StepRecipe& s) {
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    ActionMask* step = s.kind == StepKind::MaskOnly ? stepObj->AddComponent<ActionMaskOnly>()
                                                    : stepObj->AddComponent<ActionMask>();
    std::string tag = std::to_string(i + 1);
    // The blemishes the mask heals, under it.
    SceneObject* spots = Child(work_, "Blemishes_" + tag, s.centre);
    for (Vector2 at : Scatter(s.size, 4))
        Draw(Child(spots, "Blemish", at), Sprite("Blemish", {0.3f, 0.3f}, kSpot), 3);
    step->objOff.emplace_back(spots);
    SceneObject* maskObj = Child(work_, "FaceMask_" + tag, s.centre);
    Draw(maskObj, Sprite("FaceMask_" + tag, s.size, s.layer), 4);
    auto* card = maskObj->AddComponent<engine::ScratchCard>();
    card->brushSize = 90.0f;
    auto* holder = maskObj->AddComponent<engine::ScratchCardManager>();
    holder->Card = card;
    holder->SpriteCard = maskObj;
    maskObj->SetActive(false);
    step->ScratchCardManager = holder;
    step->checkPoints = Points(work_, "Points_" + tag, s.centre, s.size);
    SceneObject* tool = Tool("Tool_" + tag, s.tool, step);
    auto* anim = tool->AddComponent<EventAnimMask>();
    anim->isMaskOnly = s.kind == StepKind::MaskOnly;
    if (anim->isMaskOnly)
        anim->actionMaskOnly = static_cast<ActionMaskOnly*>(step);
    else
        anim->actionMask = step;
    engine::Ref<EventAnimMask> animRef(anim);
    step->ObjectTweenFirst->onComplete.Add([animRef] {
        if (animRef) animRef->AnimEnd();
    });
    if (s.kind == StepKind::MaskOnly) return step;
    // Cucumber slices go on over the eyes; mask and slices come off upwards after the pause.
    SceneObject* slices = Child(maskObj, "Cucumbers", {0.0f, 0.6f - s.centre.y});
    for (float side : {-1.0f, 1.0f})
        Draw(Child(slices, "Slice", {1.2f * side, 0.0f}),
             Sprite("Cucumber", {0.9f, 0.9f}, Color(0.5f, 0.8f, 0.4f, 1)), 8);
    auto* putOn = slices->AddComponent<engine::TweenAnimation>();
    putOn->animationType = engine::TweenAnimationType::Scale;
    putOn->endValueV3 = {0.0f, 0.0f, 1.0f};
    putOn->isFrom = true;
    putOn->duration = 0.5f;
    putOn->autoPlay = false;
    slices->SetActive(false);
    auto* takeOff = maskObj->AddComponent<engine::TweenAnimation>();
    takeOff->animationType = engine::TweenAnimationType::LocalMove;
    takeOff->isRelative = true;
    takeOff->endValueV3 = {0.0f, 9.0f, 0.0f};
    takeOff->duration = 0.8f;
    takeOff->autoPlay = false;
    engine::Ref<ActionMask> stepRef(step);
    putOn->onComplete.Add([stepRef] {
        if (stepRef) stepRef->ShowUIMask();
    });
    takeOff->onComplete.Add([stepRef] {
        if (stepRef) stepRef->DoneMask();
    });
    step->maskDoTweenIn = putOn;
    step->maskDoTweenOut = takeOff;
    return step;
}

std::vector<engine::TweenAnimation*> LevelBuilder::TweenTargets(SceneObject* parent, const StepRecipe& s,
                                                                const std::string& sprite, Color colour,
                                                                engine::TweenAnimationType type, Vector3 end,
                                                                bool from, std::function<void()> done) {
    std::vector<engine::TweenAnimation*> out;
    std::vector<Vector2> at = Scatter(s.size, std::max(1, s.spots));
    for (size_t k = 0; k < at.size(); ++k) {
        std::string name("Target_");
        name.append(std::to_string(k + 1));
        SceneObject* target = Child(parent, name, at[k]);
        Draw(target, Sprite(sprite, {0.5f, 0.5f}, colour), 6);
        auto* tween = target->AddComponent<engine::TweenAnimation>();
        tween->animationType = type;
        tween->isRelative = type == engine::TweenAnimationType::LocalMove;
        tween->endValueV3 = end;
        tween->isFrom = from;
        tween->duration = 0.4f;
        tween->autoPlay = false;
        tween->onComplete.Add(done);
        out.push_back(tween);
    }
    return out;
}

ActionBase* LevelBuilder::BuildShampoo(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionShampoo>();
    step->typeShampoo = s.shave ? TypeShampoo::TOOTH : TypeShampoo::HAIR;
    SceneObject* foam = Child(work_, "Foam_" + std::to_string(i + 1), s.centre);
    auto* check = foam->AddComponent<CheckItemShampoo>();
    check->actionShampoo = step;
    check->distanceCheck = 0.6f;
    engine::Ref<CheckItemShampoo> ref(check);
    for (engine::TweenAnimation* t : TweenTargets(foam, s, "Foam", Color(1, 1, 1, 1),
                                                  engine::TweenAnimationType::Scale, {0, 0, 1}, true, [ref] {
                                                      if (ref) ref->CheckFullDone();
                                                  })) {
        t->gameObject()->SetActive(false);
        check->CreateBots.emplace_back(t);
    }
    check->isCheckDone.assign(check->CreateBots.size(), false);
    step->checkItemShampoo = check;
    lastShampoo_ = check;
    SceneObject* tool = Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    auto* anim = tool->AddComponent<AnimShampoo>();
    anim->actionShampoo = step;
    engine::Ref<AnimShampoo> animRef(anim);
    step->ObjectTweenFirst->onComplete.Add([animRef] {
        if (animRef) animRef->EndAnim();
    });
    return step;
}

ActionBase* LevelBuilder::BuildBrush(size_t i, const StepRecipe& s) {
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    ActionBrushHair* step = s.kind == StepKind::Bugspray ? stepObj->AddComponent<ActionBugspray>()
                                                         : stepObj->AddComponent<ActionBrushHair>();
    SceneObject* targets = Child(work_, "Brush_" + std::to_string(i + 1), s.centre);
    auto* check = targets->AddComponent<CheckBrushHair>();
    check->distanceCheck = 0.6f;
    engine::Ref<CheckBrushHair> ref(check);
    bool insects = s.kind == StepKind::Bugspray;
    // A comb's strokes shine and fade; insects fly off upwards.
    for (engine::TweenAnimation* t : TweenTargets(
             targets, s, insects ? "Insect" : "Bristle", insects ? Color(0.2f, 0.2f, 0.2f, 1) : s.layer,
             insects ? engine::TweenAnimationType::LocalMove : engine::TweenAnimationType::Scale,
             insects ? Vector3{0, 6, 0} : Vector3{0.2f, 0.2f, 1}, false, [ref] {
                 if (ref) ref->CheckFullDone();
             }))
        check->CreateBots.emplace_back(t);
    check->isCheckDone.assign(check->CreateBots.size(), false);
    // The comb takes the foam of the shampoo step before it, spot for spot.
    if (!insects && lastShampoo_) check->checkItemShampoo = lastShampoo_;
    step->checkBrushHair = check;
    Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildWash(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionWashHair>();
    std::string tag = std::to_string(i + 1);
    step->ScratchCardManager = Layer(work_, "WashDirt_" + tag, s.centre, s.size, s.layer, 5);
    SceneObject* bubbles = Child(work_, "Bubbles_" + tag, s.centre);
    auto* check = bubbles->AddComponent<CheckWashHair>();
    check->distanceCheck = 0.6f;
    std::vector<Vector2> at = Scatter(s.size, std::max(1, s.spots));
    for (size_t k = 0; k < at.size(); ++k) {
        std::string name("Bubble_");
        name.append(std::to_string(k + 1));
        check->CreateBots.emplace_back(Draw(Child(bubbles, name, at[k]),
                                            Sprite("Bubble", {0.5f, 0.5f}, Color(0.85f, 0.95f, 1.0f, 1)), 7));
    }
    check->isCheckDone.assign(check->CreateBots.size(), false);
    step->checkWashHair = check;
    SceneObject* tool = Tool("Tool_" + tag, s.tool, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildLeech(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionLighterLeech>();
    SceneObject* leeches = Child(work_, "Leeches_" + std::to_string(i + 1), s.centre);
    auto* check = leeches->AddComponent<LeechManager>();
    check->ActionLighter = step;
    check->distanceCheck = 0.6f;
    engine::Ref<LeechManager> ref(check);
    for (engine::TweenAnimation* t :
         TweenTargets(leeches, s, "Leech", Color(0.25f, 0.15f, 0.2f, 1),
                      engine::TweenAnimationType::LocalMove, {0, -8, 0}, false, [ref] {
                          if (ref) ref->CheckFullDone();
                      }))
        check->CreateBots.emplace_back(t);
    check->isCheckDone.assign(check->CreateBots.size(), false);
    step->leechManager = check;
    SceneObject* tool = Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    step->cachedAnimator = tool->AddComponent<engine::Animator>();
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildRestore(size_t i, const StepRecipe& s) {
    SceneObject* stepObj = Child(steps_, StepName(i), {});
    std::string tag = std::to_string(i + 1);
    ActionRestore* step = nullptr;
    if (s.kind == StepKind::MultiRestore) {
        auto* multi = stepObj->AddComponent<ActionMultiRestore>();
        float w = s.size.x * 0.35f;
        for (float side : {-1.0f, 1.0f}) {
            std::string name = "Worn_" + tag + (side < 0 ? "_Left" : "_Right");
            multi->scratchCardManagers.emplace_back(
                Worn(name, {s.centre.x + side * s.size.x * 0.3f, s.centre.y}, {w, s.size.y}, s.layer));
        }
        step = multi;
    } else {
        step = stepObj->AddComponent<ActionRestore>();
        step->ScratchCardManager = Worn("Worn_" + tag, s.centre, s.size, s.layer);
    }
    step->currentPhase = s.phase;
    step->isVideo = s.video;
    step->typeRestore = s.restore;
    step->spriteUIs = Sprite("Icon_" + s.tool, {1.2f, 1.2f}, ToolColour(s.tool));
    step->checkPoints = Points(work_, "Points_" + tag, s.centre, s.size);
    step->checkPoints->distanceCheck = 0.5f;
    SceneObject* tool = Tool("Tool_" + tag, s.tool, step);
    auto* anim = tool->AddComponent<AnimCheckRestore>();
    anim->actionRestore = step;
    engine::Ref<AnimCheckRestore> animRef(anim);
    step->ObjectTweenFirst->onComplete.Add([animRef] {
        if (animRef) animRef->AnimEnd();
    });
    return step;
}

ActionBase* LevelBuilder::BuildPullOut(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<PullOutObjectsAction>();
    std::string tag = std::to_string(i + 1);
    SceneObject* thorns = Child(work_, "Thorns_" + tag, s.centre);
    std::vector<Vector2> at = Scatter(s.size, std::max(1, s.spots));
    for (size_t k = 0; k < at.size(); ++k) {
        std::string name("Thorn_");
        name.append(std::to_string(k + 1));
        SceneObject* thorn = Child(thorns, name, at[k]);
        Draw(thorn, Sprite("Thorn", {0.2f, 0.7f}, s.layer), 8);
        auto* box = thorn->AddComponent<engine::BoxCollider2D>();
        box->setSize({0.6f, 0.9f});
        box->setIsTrigger(true);
        step->draggableObjects.emplace_back(thorn->transform());
    }
    SceneObject* finger = Child(work_, "PullTut_" + tag, {at.front().x + 0.6f, at.front().y});
    Draw(finger, Sprite("TutArrow", {0.3f, 0.3f}, Color(1.0f, 0.9f, 0.2f, 1)), 9);
    finger->SetActive(false);
    step->objTutFinger = finger;
    return step;
}

ActionBase* LevelBuilder::BuildIcePack(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionIcePack>();
    SceneObject* spots = Child(work_, "Swollen_" + std::to_string(i + 1), s.centre);
    auto* manager = spots->AddComponent<IcePackManager>();
    manager->actionIcePack = step;
    manager->distanceCheck = 0.6f;
    std::vector<Vector2> at = Scatter(s.size, std::max(1, s.spots));
    for (size_t k = 0; k < at.size(); ++k) {
        std::string name("Swelling_");
        name.append(std::to_string(k + 1));
        SceneObject* mark = Child(spots, name, at[k]);
        manager->spriteBotox.emplace_back(Draw(mark, Sprite("Swelling", {0.6f, 0.6f}, s.layer), 6));
        manager->pointsCheck.emplace_back(mark->transform());
    }
    manager->isCheckDone.assign(manager->pointsCheck.size(), false);
    step->icePackManager = manager;
    Tool("Tool_" + std::to_string(i + 1), s.tool, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildLipo(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionLipo>();
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "Lipo_" + tag, s.centre);
    auto* manager = area->AddComponent<LipoManager>();
    manager->actionLipo = step;
    manager->distanceCheck = 0.6f;
    step->lipoManager = manager;
    SceneObject* slim = Child(area, "Slim", {});
    Color slimColour = recipe_.skin;
    slimColour.r *= 0.92f;
    slimColour.g *= 0.92f;
    slimColour.b *= 0.92f;
    Draw(slim, Sprite("Slim", {s.size.x * 0.7f, s.size.y}, slimColour), 5);
    slim->SetActive(false);
    manager->objTurnOn.emplace_back(slim);
    SceneObject* fat = Child(area, "Fat", {});
    manager->spriteBotox = Draw(fat, Sprite("Fat", s.size, s.layer), 6);
    manager->pointsCheck = fat->transform();
    manager->posMove = Child(area, "Dock", {0.0f, -kTipOffset})->transform();
    SceneObject* tut = Child(area, "Tut", {0.0f, s.size.y * 0.5f + 0.3f});
    Draw(tut, Sprite("TutArrow", {0.3f, 0.3f}, Color(1.0f, 0.9f, 0.2f, 1)), 7);
    tut->SetActive(false);
    step->tutMove = tut;
    SceneObject* tool = Tool("Tool_" + tag, s.tool, step);
    auto* anim = tool->AddComponent<LipoAnim>();
    anim->actionLipo = step;
    step->lipoAnim = anim;
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildMedicine(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionMedicine>();
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "Wounds_" + tag, s.centre);
    auto* manager = area->AddComponent<MedicineManager>();
    manager->actionMedicine = step;
    manager->distanceCheck = 0.6f;
    step->medicineManager = manager;
    engine::Ref<MedicineManager> managerRef(manager);
    std::vector<Vector2> at = Scatter(s.size, std::max(1, s.spots));
    for (size_t k = 0; k < at.size(); ++k) {
        std::string n = std::to_string(k + 1);
        SceneObject* hurt = Child(area, "Hurt_" + n, at[k]);
        Draw(hurt, Sprite("Hurt", {0.5f, 0.35f}, s.layer), 6);
        manager->Hurts.emplace_back(hurt);
        manager->pointsCheck.emplace_back(hurt->transform());
        SceneObject* blob = Child(area, "Cream_" + n, at[k]);
        Draw(blob, Sprite("Cream", {0.7f, 0.55f}, Color(0.97f, 0.97f, 0.92f, 1)), 7);
        blob->transform()->setLocalScale({0.0f, 0.0f, 1.0f});
        auto* swirl = blob->AddComponent<engine::TweenAnimation>();
        swirl->animationType = engine::TweenAnimationType::LocalRotate;
        swirl->endValueV3 = {0.0f, 0.0f, 180.0f};
        swirl->duration = 1.2f;
        swirl->autoPlay = false;
        swirl->onComplete.Add([managerRef] {
            if (managerRef) managerRef->CheckDone();
        });
        blob->SetActive(false);
        manager->CleanDone.emplace_back(swirl);
    }
    manager->isCheckDone.assign(manager->pointsCheck.size(), false);
    SceneObject* tool = Tool("Tool_" + tag, s.tool, step);
    auto* open = tool->AddComponent<AnimOpenMedi>();
    open->actionMedicine = step;
    step->animOpenMedi = open;
    engine::Ref<ActionMedicine> stepRef(step);
    step->ObjectTweenFirst->onComplete.Add([stepRef] {
        if (stepRef) stepRef->StartAnim();
    });
    return step;
}

ActionBase* LevelBuilder::BuildMoveTongue(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionMoveTongue>();
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "Tongue_" + tag, s.centre);
    auto* check = area->AddComponent<CheckMoveTongue>();
    check->actionMoveTongue = step;
    check->distanceCheck = 0.5f;
    step->checkMoveTongue = check;
    SceneObject* tongue = Child(area, "Tongue", {});
    Draw(tongue, Sprite("Tongue", s.size, s.layer), 6);
    auto* slide = tongue->AddComponent<engine::TweenAnimation>();
    slide->animationType = engine::TweenAnimationType::LocalMove;
    slide->isRelative = true;
    slide->endValueV3 = {0.0f, -1.2f, 0.0f};
    slide->duration = 0.8f;
    slide->autoPlay = false;
    engine::Ref<ActionMoveTongue> stepRef(step);
    slide->onComplete.Add([stepRef] {
        if (stepRef) stepRef->End();
    });
    step->MoveTougeDown = slide;
    step->pointDown = Child(area, "TongueDown", {0.0f, -1.2f})->transform();
    check->pointsCheck = Child(area, "Catch", {0.0f, s.size.y * 0.3f})->transform();
    check->pointsMove = Child(area, "Dock", {0.0f, s.size.y * 0.3f - kTipOffset})->transform();
    Tool("Tool_" + tag, s.tool, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildMoveZip(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionMoveZip>();
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "Worms_" + tag, s.centre);
    auto* worms = area->AddComponent<WormZip>();
    worms->actionMoveZip = step;
    worms->distanceCheck = 0.5f;
    step->wormZip = worms;
    std::vector<Vector2> at = Scatter(s.size, std::max(1, s.spots));
    for (size_t k = 0; k < at.size(); ++k) {
        std::string n = std::to_string(k + 1);
        SceneObject* worm = Child(area, "Worm_" + n, at[k]);
        Draw(worm, Sprite("Worm", {0.25f, 0.6f}, s.layer), 6);
        // The wriggle out: up and away, then the end event.
        auto* wriggle = worm->AddComponent<engine::TweenAnimation>();
        wriggle->animationType = engine::TweenAnimationType::LocalMove;
        wriggle->isRelative = true;
        wriggle->endValueV3 = {0.6f, 1.6f, 0.0f};
        wriggle->duration = 0.7f;
        wriggle->autoPlay = false;
        auto* end = worm->AddComponent<EndAnimZip>();
        end->actionMoveZip = step;
        engine::Ref<EndAnimZip> endRef(end);
        wriggle->onComplete.Add([endRef] {
            if (endRef) endRef->EndAnim();
        });
        worms->wormsSpine.emplace_back(wriggle);
        worms->pointsCheck.emplace_back(worm->transform());
        worms->posMove.emplace_back(Child(area, "Dock_" + n, {at[k].x, at[k].y - kTipOffset})->transform());
    }
    worms->isCheckDone.assign(worms->pointsCheck.size(), false);
    Tool("Tool_" + tag, s.tool, step);
    StartsOnIntro(step);
    return step;
}

ActionBase* LevelBuilder::BuildEyeDrop(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionEyeDrop>();
    step->currentPhase = s.phase;
    step->isVideo = s.video;
    step->spriteUIs = Sprite("Icon_" + s.tool, {1.2f, 1.2f}, ToolColour(s.tool));
    std::string tag = std::to_string(i + 1);
    SceneObject* area = Child(work_, "RedEyes_" + tag, s.centre);
    auto* eyes = area->AddComponent<EyeChecks>();
    eyes->actionEyeDrop = step;
    eyes->distanceCheck = 0.5f;
    step->eyeChecks = eyes;
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        float x =
            n == 1 ? 0.0f : -s.size.x * 0.5f + s.size.x * static_cast<float>(k) / static_cast<float>(n - 1);
        std::string name("Red_");
        name.append(std::to_string(k + 1));
        SceneObject* red = Child(area, name, {x, 0.0f});
        eyes->eyesRed.emplace_back(Draw(red, Sprite("RedEye", {0.9f, 0.45f}, s.layer), 2));
        eyes->pointsCheck.emplace_back(red->transform());
        eyes->posMove.emplace_back(
            Child(area, "Dock_" + std::to_string(k + 1), {x, 0.4f - kTipOffset})->transform());
    }
    eyes->isCheckDone.assign(eyes->pointsCheck.size(), false);
    SceneObject* tool = Tool("Tool_" + tag, s.tool, step);
    auto* events = tool->AddComponent<EventAnimEyes>();
    events->eyeChecks = eyes;
    events->actionEyeDrop = step;
    engine::Ref<EventAnimEyes> eventsRef(events);
    step->ObjectTweenFirst->onComplete.Add([eventsRef] {
        if (!eventsRef) return;
        eventsRef->BatNap();
        eventsRef->AnimOpenEnd();
    });
    return step;
}

ActionBase* LevelBuilder::BuildMoveEye(size_t i, const StepRecipe& s) {
    auto* step = Child(steps_, StepName(i), {})->AddComponent<ActionMoveEye>();
    step->currentPhase = s.phase;
    step->isVideo = s.video;
    step->spriteUIs = Sprite("Icon_" + s.tool, {1.2f, 1.2f}, ToolColour(s.tool));
    std::string tag = std::to_string(i + 1);
    // The old eyes cover the face's eyes and move with them.
    Vector2 at = s.centre;
    SceneObject* parent = work_;
    if (eyes_) {
        Vector3 eyes = eyes_->transform()->localPosition();
        at = {s.centre.x - eyes.x, s.centre.y - eyes.y};
        parent = eyes_;
    }
    SceneObject* area = Child(parent, "OldEyes_" + tag, at);
    auto* check = area->AddComponent<CheckMoveEye>();
    check->actionMoveEye = step;
    check->distanceCheck = 0.5f;
    step->checkMoveEye = check;
    int n = std::max(1, s.spots);
    for (int k = 0; k < n; ++k) {
        float x =
            n == 1 ? 0.0f : -s.size.x * 0.5f + s.size.x * static_cast<float>(k) / static_cast<float>(n - 1);
        std::string name("OldEye_");
        name.append(std::to_string(k + 1));
        SceneObject* old = Child(area, name, {x, 0.0f});
        Draw(old, Sprite("OldEye", {1.05f, 0.6f}, s.layer), 3);
        check->eyeOlds.emplace_back(old);
        check->pointsCheck.emplace_back(old->transform());
    }
    check->isCheckDone.assign(check->pointsCheck.size(), false);
    // The tray of new eyes (one more than needed) slides in and starts the work.
    SceneObject* tray = Child(tools_, "EyeTray_" + tag, {0.0f, kToolRest.y + 0.6f});
    Draw(tray, Sprite("EyeTray", {5.6f, 1.4f}, Color(0.95f, 0.93f, 0.97f, 1)), 19);
    for (int k = 0; k <= n; ++k) {
        std::string name("NewEye_");
        name.append(std::to_string(k + 1));
        float x = -1.8f + 3.6f * static_cast<float>(k) / static_cast<float>(n);
        SceneObject* eye = Child(tray, name, {x, 0.0f});
        Draw(eye, Sprite("Eye", {0.9f, 0.45f}, Color(0.25f, 0.2f, 0.3f, 1)), 20);
        auto* box = eye->AddComponent<engine::BoxCollider2D>();
        box->setSize({1.0f, 0.7f});
        box->setIsTrigger(true);
        step->eyesFake.emplace_back(box);
    }
    auto* intro = tray->AddComponent<engine::TweenAnimation>();
    intro->animationType = engine::TweenAnimationType::Move;
    intro->endValueV3 = {9.0f, kToolRest.y + 0.6f, 0.0f};
    intro->isFrom = true;
    intro->autoPlay = false;
    intro->duration = 0.6f;
    step->ObjectTweenFirst = intro;
    tray->SetActive(false);
    StartsOnIntro(step);
    return step;
}

void LevelBuilder::BuildEnd(SceneObject* root) {
    auto* end = Child(root, "EndAction", {})->AddComponent<EndAction>();
    level_->endAction = end;
    end->objMain = tools_;
    SceneObject* first = Child(root, "PoseFirst", {0.0f, -0.8f});
    Draw(first, Sprite("Frame_First", {recipe_.body.x + 1.0f, recipe_.body.y + 1.0f}, Color(1, 1, 1, 0.35f)),
         -1);
    first->SetActive(false);
    SceneObject* second = Child(root, "PoseSecond", {0.0f, -0.8f});
    Draw(second,
         Sprite("Frame_Second", {recipe_.body.x + 1.4f, recipe_.body.y + 1.4f},
                Color(1.0f, 0.84f, 0.3f, 0.6f)),
         -1);
    SceneObject* crown = Child(second, "Crown", {0.0f, recipe_.body.y * 0.5f + 0.9f});
    Draw(crown, Sprite("Crown", {2.4f, 1.2f}, Color(1.0f, 0.8f, 0.1f, 1)), 30);
    second->SetActive(false);
    SceneObject* star = Child(root, "FxStar", {2.4f, 3.2f});
    Draw(star, Sprite("Sparkle", {0.8f, 0.8f}, Color(1, 1, 0.6f, 1)), 31);
    star->SetActive(false);
    end->objFirst = first;
    end->objSecond = second;
    end->fxStar = star;
    end->bgFirst = "MakeUp_Background_First";
    end->bgSecond = "MakeUp_Background_Second";
}

SceneObject* LevelBuilder::Build(engine::Transform* parent) {
    SceneObject* root = engine_.CreateObject("Level", parent);
    level_ = root->AddComponent<LevelController>();
    level_->typeLevel = recipe_.type;
    auto* talk = root->AddComponent<LevelConversation>();
    talk->nameActor = recipe_.name;
    talk->writerLevel = recipe_.lines;
    talk->isHaveWorm = recipe_.worm;
    talk->typeSex = recipe_.voice;
    level_->levelConversation = talk;
    level_->AudioActor = nullptr;

    work_ = Child(root, "Work", {});
    SceneObject* body = Child(work_, "Customer", {0.0f, -0.8f});
    Draw(body, Sprite("Customer", recipe_.body, recipe_.skin), 0);
    if (recipe_.face) {
        SceneObject* eyes = Child(work_, "Eyes", {0.0f, 0.6f});
        eyes_ = eyes;
        level_->eyeAnim = eyes->AddComponent<EyeAnim>();
        for (float side : {-1.0f, 1.0f}) {
            SceneObject* eye = Child(eyes, side < 0 ? "EyeLeft" : "EyeRight", {1.2f * side, 0.0f});
            Draw(eye, Sprite("Eye", {0.9f, 0.45f}, Color(0.25f, 0.2f, 0.3f, 1)), 1);
        }
        SceneObject* hair = Child(work_, "Hair", {0.0f, recipe_.body.y * 0.5f - 0.3f});
        Draw(hair, Sprite("Hair", {recipe_.body.x + 0.4f, 1.6f}, recipe_.hair), 2);
    }
    mood_ = Child(work_, "Mood", {0.0f, -2.0f});
    Draw(mood_, Sprite("Mood_Sad", {2.0f, 0.3f}, Color(0.5f, 0.3f, 0.3f, 1)), 1);
    tools_ = Child(root, "Tools", {});
    steps_ = Child(root, "Steps", {});
    for (size_t i = 0; i < recipe_.steps.size(); ++i) {
        const StepRecipe& s = recipe_.steps[i];
        ActionBase* step = nullptr;
        switch (s.kind) {
            case StepKind::Clean:
                step = BuildClean(i, s);
                break;
            case StepKind::MultiClean:
                step = BuildMulti(i, s);
                break;
            case StepKind::Botox:
                step = BuildBotox(i, s);
                break;
            case StepKind::Colour:
                step = BuildColour(i, s);
                break;
            case StepKind::Swap:
                step = BuildSwap(i);
                break;
            case StepKind::CleanMask:
                step = BuildCleanMask(i, s);
                break;
            case StepKind::CutHair:
                step = BuildCutHair(i, s);
                break;
            case StepKind::Wax:
                step = BuildWax(i, s);
                break;
            case StepKind::Suck:
                step = BuildSuck(i, s);
                break;
            case StepKind::Poke:
                step = BuildPoke(i, s);
                break;
            case StepKind::FireWarm:
                step = BuildFireWarm(i, s);
                break;
            case StepKind::MoveHair:
            case StepKind::ToothMove:
                step = BuildPlace(i, s);
                break;
            case StepKind::Scar:
                step = BuildScar(i, s);
                break;
            case StepKind::Mask:
            case StepKind::MaskOnly:
                step = BuildMask(i, s);
                break;
            case StepKind::Shampoo:
                step = BuildShampoo(i, s);
                break;
            case StepKind::BrushHair:
            case StepKind::Bugspray:
                step = BuildBrush(i, s);
                break;
            case StepKind::WashHair:
                step = BuildWash(i, s);
                break;
            case StepKind::Leech:
                step = BuildLeech(i, s);
                break;
            case StepKind::Restore:
            case StepKind::MultiRestore:
                step = BuildRestore(i, s);
                break;
            case StepKind::PullOut:
                step = BuildPullOut(i, s);
                break;
            case StepKind::IcePack:
                step = BuildIcePack(i, s);
                break;
            case StepKind::Lipo:
                step = BuildLipo(i, s);
                break;
            case StepKind::Medicine:
                step = BuildMedicine(i, s);
                break;
            case StepKind::MoveTongue:
                step = BuildMoveTongue(i, s);
                break;
            case StepKind::MoveZip:
                step = BuildMoveZip(i, s);
                break;
            case StepKind::EyeDrop:
                step = BuildEyeDrop(i, s);
                break;
            case StepKind::MoveEye:
                step = BuildMoveEye(i, s);
                break;
        }
        if (step && s.zoomIn) {
            step->isZoomOut = false;
            step->targetCameraPos = {s.centre.x, s.centre.y - 2.0f, -10.0f};
        }
        level_->levelSteps.emplace_back(step);
    }
    BuildEnd(root);

    // The finished-look picture: the customer and, per choice, the option kept.
    const LevelRecipe* recipe = &recipe_;
    std::string portrait = Sprite("Portrait", {4.0f, 5.0f}, recipe_.skin);
    level_->itemBgActor = [recipe, portrait](engine::Transform* pictureParent) -> SceneObject* {
        using engine::UiFactory;
        using engine::UiPlacement;
        SceneObject* picture = UiFactory::AddPanel(pictureParent->gameObject(), "ItemBGActor",
                                                   UiPlacement::Center({0, 0}, {600, 700}));
        UiFactory::AddImage(picture, "Portrait", UiPlacement::Center({0, 60}, {420, 520}), portrait)
            ->raycastTarget = false;
        auto* actor = picture->AddComponent<ItemBGActor>();
        int slot = 0;
        for (const StepRecipe& s : recipe->steps) {
            bool chooses = s.kind == StepKind::Colour || s.phase != ActionPhase::Normal;
            if (!chooses) continue;
            std::string name("Choice_");
            name.append(std::to_string(slot));
            SceneObject* row = UiFactory::AddPanel(
                picture, name,
                UiPlacement::Center({-200.0f + 130.0f * static_cast<float>(slot), -300}, {110, 110}));
            auto* choose = row->AddComponent<ItemBGChoose>();
            std::vector<Color> looks = s.kind == StepKind::Colour
                                           ? s.options
                                           : std::vector<Color>{Color(0.4f, 0.85f, 0.5f, 1), s.layer};
            for (size_t k = 0; k < looks.size(); ++k) {
                std::string option("Option_");
                option.append(std::to_string(k));
                engine::Image* img = UiFactory::AddImage(row, option, UiPlacement::Stretch(), looks[k]);
                img->raycastTarget = false;
                choose->itemTurnOffOn.emplace_back(img->gameObject());
            }
            actor->itemBGChoose.emplace_back(choose);
            ++slot;
        }
        return picture;
    };
    return root;
}

}  // namespace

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
        const LevelRecipe* recipe = &recipes[n];
        engine.templates().Register(path, [recipe, prefix](engine::Engine& e, engine::Transform* parent) {
            LevelBuilder builder(e, *recipe, prefix);
            return builder.Build(parent);
        });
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
