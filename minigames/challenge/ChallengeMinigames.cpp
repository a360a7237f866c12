/*
 * Fills the minigame table with the challenge games. The first call ties a builder to a LEVEL_NAME
 * value; the calls after it each give a word, a title and a builder. Builders are passed as
 * functions and not run here, so registering creates no scene. The order of the calls matters,
 * because challenge play goes through the entries in that order. A new game needs its builder
 * header included above and a line at its place in the run.
 */
#include "minigames/challenge/ChallengeMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/challenge/catchcandy/CatchCandySceneBuilder.h"
#include "minigames/challenge/catrotate/CatRotateSceneBuilder.h"
#include "minigames/challenge/catzombie/CatZombieSceneBuilder.h"
#include "minigames/challenge/chopscrew/ChopScrewSceneBuilder.h"
#include "minigames/challenge/chopwood/ChopWoodSceneBuilder.h"
#include "minigames/challenge/cut50/Cut50SceneBuilder.h"
#include "minigames/challenge/drawline/DrawLineSceneBuilder.h"
#include "minigames/challenge/droptoy/DropToySceneBuilder.h"
#include "minigames/challenge/egg/EggSceneBuilder.h"
#include "minigames/challenge/elastic/ElasticSceneBuilder.h"
#include "minigames/challenge/flower/FlowerSceneBuilder.h"
#include "minigames/challenge/glass/GlassSceneBuilder.h"
#include "minigames/challenge/guess/GuessSceneBuilder.h"
#include "minigames/challenge/gunbang/GunBangSceneBuilder.h"
#include "minigames/challenge/kneading/KneadingSceneBuilder.h"
#include "minigames/challenge/passbomb/PassBombSceneBuilder.h"
#include "minigames/challenge/phone/PhoneSceneBuilder.h"
#include "minigames/challenge/pinwood/PinWoodSceneBuilder.h"
#include "minigames/challenge/press/HydraSceneBuilder.h"
#include "minigames/challenge/pushspring/PushSpringSceneBuilder.h"
#include "minigames/challenge/radishchef/SlicewellSceneBuilder.h"
#include "minigames/challenge/radishtap/RadishTapSceneBuilder.h"
#include "minigames/challenge/redlight/RedLightSceneBuilder.h"
#include "minigames/challenge/spinner/SpinnerSceneBuilder.h"
#include "minigames/challenge/stackmoor/StackmoorSceneBuilder.h"
#include "minigames/challenge/striking/StrikingSceneBuilder.h"
#include "minigames/challenge/tapcorrect/TapCorrectSceneBuilder.h"
#include "minigames/challenge/testtube/TestTubeSceneBuilder.h"
#include "minigames/challenge/tooth/ToothSceneBuilder.h"
#include "minigames/challenge/xray/XRaySceneBuilder.h"

// The using directive for Challenge sits inside the function, so the games' namespaces can be
// written short here without spilling into the global namespace, where this function is declared.
// Nothing is remembered between calls: a second call would make all the same registrations again.
void RegisterChallengeMinigames(Pelican::MinigameTable& table) {
    using namespace Challenge;
    // Unlike the calls below, this one is keyed by a LEVEL_NAME value and gives neither word nor
    // title. The builder's header lies in the radishchef folder, though its namespace is
    // Slicewell.
    table.Add(LEVEL_NAME::LVL_CUT_CHALLENGE, Slicewell::SlicewellSceneBuilder::Build);
    // The first of 36 word entries. Word and title are constants of the builder, so a game is
    // renamed in its own header and this line picks the change up.
    table.AddChallenge(XRay::XRaySceneBuilder::kWord, XRay::XRaySceneBuilder::kTitle,
                       XRay::XRaySceneBuilder::Build);
    using TapCorrect::TapCorrectSceneBuilder;
    // One builder class serves five games, each with its own word, title and build function. Star,
    // drill and bomb are entries 2 to 4. The three arguments of a call must belong to the same
    // variant: a mixed set would still compile and would open one game under another's name.
    table.AddChallenge(TapCorrectSceneBuilder::kStarWord, TapCorrectSceneBuilder::kStarTitle,
                       TapCorrectSceneBuilder::BuildStar);
    table.AddChallenge(TapCorrectSceneBuilder::kDrillWord, TapCorrectSceneBuilder::kDrillTitle,
                       TapCorrectSceneBuilder::BuildDrill);
    table.AddChallenge(TapCorrectSceneBuilder::kBombWord, TapCorrectSceneBuilder::kBombTitle,
                       TapCorrectSceneBuilder::BuildBomb);
    table.AddChallenge(RedLight::RedLightSceneBuilder::kWord, RedLight::RedLightSceneBuilder::kTitle,
                       RedLight::RedLightSceneBuilder::Build);
    table.AddChallenge(Glass::GlassSceneBuilder::kWord, Glass::GlassSceneBuilder::kTitle,
                       Glass::GlassSceneBuilder::Build);
    table.AddChallenge(ChopWood::ChopWoodSceneBuilder::kWord, ChopWood::ChopWoodSceneBuilder::kTitle,
                       ChopWood::ChopWoodSceneBuilder::Build);
    table.AddChallenge(ChopScrew::ChopScrewSceneBuilder::kWord, ChopScrew::ChopScrewSceneBuilder::kTitle,
                       ChopScrew::ChopScrewSceneBuilder::Build);
    table.AddChallenge(Stackmoor::StackmoorSceneBuilder::kWord, Stackmoor::StackmoorSceneBuilder::kTitle,
                       Stackmoor::StackmoorSceneBuilder::Build);
    table.AddChallenge(CatRotate::CatRotateSceneBuilder::kWord, CatRotate::CatRotateSceneBuilder::kTitle,
                       CatRotate::CatRotateSceneBuilder::Build);
    // The namespace here is StrikingTiger, while the header is in the striking folder.
    table.AddChallenge(StrikingTiger::StrikingSceneBuilder::kWord,
                       StrikingTiger::StrikingSceneBuilder::kTitle,
                       StrikingTiger::StrikingSceneBuilder::Build);
    table.AddChallenge(Spinner::SpinnerSceneBuilder::kWord, Spinner::SpinnerSceneBuilder::kTitle,
                       Spinner::SpinnerSceneBuilder::Build);
    table.AddChallenge(DropToy::DropToySceneBuilder::kWord, DropToy::DropToySceneBuilder::kTitle,
                       DropToy::DropToySceneBuilder::Build);
    table.AddChallenge(PassBomb::PassBombSceneBuilder::kWord, PassBomb::PassBombSceneBuilder::kTitle,
                       PassBomb::PassBombSceneBuilder::Build);
    table.AddChallenge(PinWood::PinWoodSceneBuilder::kWord, PinWood::PinWoodSceneBuilder::kTitle,
                       PinWood::PinWoodSceneBuilder::Build);
    table.AddChallenge(PushSpring::PushSpringSceneBuilder::kWord, PushSpring::PushSpringSceneBuilder::kTitle,
                       PushSpring::PushSpringSceneBuilder::Build);
    table.AddChallenge(GunBang::GunBangSceneBuilder::kWord, GunBang::GunBangSceneBuilder::kTitle,
                       GunBang::GunBangSceneBuilder::Build);
    // Part and needle, the other two TapCorrect variants, are entries 18 and 19. They stand apart
    // from star, drill and bomb because a line's position sets the turn in play; moving them up to
    // their siblings would change the run.
    table.AddChallenge(TapCorrectSceneBuilder::kPartWord, TapCorrectSceneBuilder::kPartTitle,
                       TapCorrectSceneBuilder::BuildPart);
    table.AddChallenge(TapCorrectSceneBuilder::kNeedleWord, TapCorrectSceneBuilder::kNeedleTitle,
                       TapCorrectSceneBuilder::BuildNeedle);
    table.AddChallenge(Flower::FlowerSceneBuilder::kWord, Flower::FlowerSceneBuilder::kTitle,
                       Flower::FlowerSceneBuilder::Build);
    table.AddChallenge(Tooth::ToothSceneBuilder::kWord, Tooth::ToothSceneBuilder::kTitle,
                       Tooth::ToothSceneBuilder::Build);
    table.AddChallenge(Egg::EggSceneBuilder::kWord, Egg::EggSceneBuilder::kTitle,
                       Egg::EggSceneBuilder::Build);
    table.AddChallenge(DrawLine::DrawLineSceneBuilder::kWord, DrawLine::DrawLineSceneBuilder::kTitle,
                       DrawLine::DrawLineSceneBuilder::Build);
    using Guess::GuessSceneBuilder;
    // Colour and icon are two entries, 24 and 25, from one builder class, so each gets its own
    // turn in the run.
    table.AddChallenge(GuessSceneBuilder::kColorWord, GuessSceneBuilder::kColorTitle,
                       GuessSceneBuilder::BuildColor);
    table.AddChallenge(GuessSceneBuilder::kIconWord, GuessSceneBuilder::kIconTitle,
                       GuessSceneBuilder::BuildIcon);
    // Hydra's header is found in the press folder.
    table.AddChallenge(Hydra::HydraSceneBuilder::kWord, Hydra::HydraSceneBuilder::kTitle,
                       Hydra::HydraSceneBuilder::Build);
    // Registered under "catchcandy". The scene's ChallengeGame gets its own string, "CatchCandy",
    // in the builder, so changing kWord does not change that one.
    table.AddChallenge(CatchCandy::CatchCandySceneBuilder::kWord, CatchCandy::CatchCandySceneBuilder::kTitle,
                       CatchCandy::CatchCandySceneBuilder::Build);
    table.AddChallenge(RadishTap::RadishTapSceneBuilder::kWord, RadishTap::RadishTapSceneBuilder::kTitle,
                       RadishTap::RadishTapSceneBuilder::Build);
    // PhoneCharge is the namespace of the phone folder.
    table.AddChallenge(PhoneCharge::PhoneSceneBuilder::kWord, PhoneCharge::PhoneSceneBuilder::kTitle,
                       PhoneCharge::PhoneSceneBuilder::Build);
    using Cut50::Cut50SceneBuilder;
    // Both Cut50 games share a builder class; half and meat differ in the build function that sets
    // up the scene.
    table.AddChallenge(Cut50SceneBuilder::kHalfWord, Cut50SceneBuilder::kHalfTitle,
                       Cut50SceneBuilder::BuildHalf);
    table.AddChallenge(Cut50SceneBuilder::kMeatWord, Cut50SceneBuilder::kMeatTitle,
                       Cut50SceneBuilder::BuildMeat);
    table.AddChallenge(CatZombie::CatZombieSceneBuilder::kWord, CatZombie::CatZombieSceneBuilder::kTitle,
                       CatZombie::CatZombieSceneBuilder::Build);
    table.AddChallenge(TestTube::TestTubeSceneBuilder::kWord, TestTube::TestTubeSceneBuilder::kTitle,
                       TestTube::TestTubeSceneBuilder::Build);
    table.AddChallenge(Kneading::KneadingSceneBuilder::kWord, Kneading::KneadingSceneBuilder::kTitle,
                       Kneading::KneadingSceneBuilder::Build);
    using Elastic::ElasticSceneBuilder;
    // Car and animal are entries 35 and 36 and close the list, so a call added after them puts its
    // game at the end of the run.
    table.AddChallenge(ElasticSceneBuilder::kCarWord, ElasticSceneBuilder::kCarTitle,
                       ElasticSceneBuilder::BuildCar);
    table.AddChallenge(ElasticSceneBuilder::kAnimalWord, ElasticSceneBuilder::kAnimalTitle,
                       ElasticSceneBuilder::BuildAnimal);
}
