/*
 * Times two parts of the fashion scene: rebuilding one character's skin, and a whole frame of the
 * running duel. The first benchmark builds a small scene with only the data, manager and character
 * it needs; the second loads the full scene and plays it forward until scoring has begun. Loading
 * and warm-up stay outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/FashionContent.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/FashionSceneBuilder.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/lor/CommentController.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/UIReviewLOR.h"

using namespace Pelican;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Rebuilding the combined skin of a character that wears an item in every one of its 18 slots.
void BM_UpdateSkin18Slots(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    CharacterManager* character = nullptr;
    // The builder hands the character out through the captured pointer, which stays null until the
    // scene is loaded below.
    e.sceneBuilders().Register("Bench", [&](engine::Scene& s) {
        engine::SceneObject* root = s.CreateObject("Fashion");
        auto* data = root->AddComponent<PlayerDataManagerFashion>();
        data->defaultFemaleSkin = FashionContent::MakeDefaultOutfit(Gender::Female);
        data->defaultMaleSkin = FashionContent::MakeDefaultOutfit(Gender::Male);
        root->AddComponent<FashionManager>()->colorSkins = FashionContent::SkinTones();
        engine::SceneObject* object = s.CreateObject("Character");
        // The object is inactive while the character is put together, so that loadSkinType is
        // already None when it is activated.
        object->SetActive(false);
        character = FashionContent::AddCharacter(object, false);
        character->loadSkinType = LoadSkinType::None;
        object->SetActive(true);
    });
    e.scenes().LoadSceneImmediate("Bench");
    e.RunFrames(2);
    // Each item is set to its highest id before timing, so every UpdateSkin call works on the same
    // full outfit.
    for (const auto& [slot, item] : character->skinChanger->skins()) item->idActive = item->Max();
    for (auto _ : state) character->skinChanger->UpdateSkin();
}
BENCHMARK(BM_UpdateSkin18Slots)->Unit(benchmark::kMicrosecond);

// One frame of the fashion scene during the duel: both characters dancing, the bar, the tap button's
// pulse and the comment feed.
void BM_DuelFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine e;
    e.resources().AddRoomFolder("core/utilities/data");  // the viewers' names and comments
    e.sceneBuilders().Register("Fashion", FashionSceneBuilder::Build);
    e.scenes().LoadSceneImmediate("Fashion");
    e.RunFrames(2, kFrame);
    auto found = e.FindObjectsOfType<LeftOrRight::UIReviewLOR>(true);
    LeftOrRight::UIReviewLOR* review = found.front();
    // These times are set before Show and far exceed the run: 1e6 seconds is 60 million frames of
    // 1/60 s, so scoring does not time out under the measurement.
    review->scoringLifeTime = 1e6f;
    review->playerClickCoolDown = 1e6f;
    review->opponentClickCoolDown = {1e6f, 1e6f};
    review->Show(true, true);
    // The review's own waiting time has to pass first, with one second to spare, before the state
    // is checked.
    e.RunSeconds(review->waitTime + 1.0, kFrame);
    // SkipWithError does not return from the function, but the timed loop after it then runs no
    // iterations.
    if (review->State() != LeftOrRight::UIReviewLOR::ReviewState::Scoring) state.SkipWithError("no duel");
    for (auto _ : state) e.Frame(kFrame);
    // Read once after the loop, so the search for the controller is not timed.
    state.counters["comments"] = static_cast<double>(
        e.FindObjectsOfType<LeftOrRight::CommentController>(true).front()->Storage().size());
}
BENCHMARK(BM_DuelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
