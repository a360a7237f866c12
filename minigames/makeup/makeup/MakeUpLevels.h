#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/makeup/makeup/MakeUpTypes.h"

namespace engine {
class Engine;
class TemplateRegistry;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

struct LevelControllerSetting;

// The kinds of step a level recipe can hold.
enum class StepKind {
    Clean,         // scrub one dirt layer
    MultiClean,    // scrub several dirt layers at once
    Botox,         // dock the syringe on each spot
    Colour,        // paint one of up to three colours
    Swap,          // a sprite swap run together with an advance
    CleanMask,     // wipe a face mask off
    CutHair,       // scissors (or a razor, `shave`) through a hair layer
    Wax,           // pull wax strips off where the pointer goes
    Suck,          // suck loose bits into the tool
    Poke,          // poke the dirt out of one spot, piece by piece (`spots` pieces)
    FireWarm,      // melt a block of ice with a flame
    MoveHair,      // drag a hair piece onto its place
    ToothMove,     // drag a new tooth into the gap
    Scar,          // stitch `spots` suture lines by drawing over them
    Mask,          // spread a face mask, put it on, relax, take it off
    MaskOnly,      // spread a face mask and relax
    Shampoo,       // work shampoo into foam over `spots` spots
    BrushHair,     // comb the foam of the shampoo step before it out
    Bugspray,      // spray `spots` insects off
    WashHair,      // rinse `spots` bubbles and a dirt layer away
    Leech,         // burn `spots` leeches off with a lighter
    Restore,       // repaint one worn layer (`restore` says which)
    MultiRestore,  // repaint two worn layers side by side
    PullOut,       // pull `spots` thorns out one by one
    IcePack,       // calm `spots` swollen spots with an ice pack
    Lipo,          // dock a cannula on one fat spot
    Medicine,      // cream `spots` wounds from a jar
    MoveTongue,    // catch the tongue with the tongs and pull it down
    MoveZip,       // pull `spots` worms out with the tongs
    EyeDrop,       // drop into `spots` red eyes
    MoveEye,       // replace `spots` old eyes with new ones from a tray (the last kind)
};

// One step of an authored level. Positions are in world units around the customer.
struct StepRecipe {
    StepKind kind = StepKind::Clean;
    ActionPhase phase = ActionPhase::Normal;
    bool video = false;
    TypeActionClean clean = TypeActionClean::LOP_BAN;
    TypeActionMakeUp colour = TypeActionMakeUp::LIPSTICK;
    engine::Vector2 centre;
    engine::Vector2 size{2.0f, 1.2f};
    engine::Color layer{0.45f, 0.3f, 0.18f, 1.0f};
    // The colour options of a colour step (one option icon each); the number of spots of a docking step.
    std::vector<engine::Color> options;
    std::vector<bool> optionVideo;
    int spots = 3;
    // Layers of a multi-layer scrub, side by side across the area.
    int layers = 2;
    bool zoomIn = false;
    bool shave = false;
    TypeReStore restore = TypeReStore::LIP;
    std::string tool = "Sponge";
};

// An authored level: its customer, conversation and steps.
struct LevelRecipe {
    TypeLevel type = TypeLevel::LOOK_02;
    std::string name;
    std::array<std::string, 3> lines;
    TypeSex voice = TypeSex::GIRL;
    bool worm = false;
    engine::Color skin{0.98f, 0.82f, 0.7f, 1.0f};
    engine::Vector2 body{6.0f, 7.5f};
    std::vector<StepRecipe> steps;
    // A face gets eyes and hair drawn on it.
    bool face = true;
    engine::Color hair{0.35f, 0.22f, 0.15f, 1.0f};
};

// The authored levels of the face scene and of the body scene.
const std::vector<LevelRecipe>& FaceLevels();
const std::vector<LevelRecipe>& BodyLevels();

// Registers each level's template under "MakeUp/<scene>/Level_<n>" and answers the scene's level list.
std::vector<LevelControllerSetting> RegisterLevels(engine::Engine& engine, TypeAll scene);

// How many choices (saved slots) a recipe's steps make, in order.
int ChoiceSlots(const LevelRecipe& recipe);

}  // namespace TobiRK::Minigame::MakeUpASMR
