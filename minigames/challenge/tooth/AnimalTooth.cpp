/*
 * Runs one tooth-press round, from building the animal to the win, snap or time-out. Start opens
 * the game and calls ChangeAnimal, which rebuilds animal and teeth, settles the bad tooth and
 * clears the round's state. Update turns a press into a tooth index through ToothAt, and
 * PressTooth either snaps the mouth or counts the tooth and asks CheckWin. isGameDone closes the
 * round to presses until ChangeAnimal opens it again. The bad tooth's number is kept in the
 * preference store, so it carries over from one game to the next.
 */
#include "minigames/challenge/tooth/AnimalTooth.h"

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIChooseSkinAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/tooth/AnimalChange.h"
#include "minigames/challenge/tooth/ToothAll.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Tooth {

// With six teeth and bad tooth 1 the mirror is 6 - 1 - 1 = 4. With five teeth and bad tooth 2 the
// mirror is 2 again, so the hand goes to 3. A row of one or none gives 0.
int AnimalTooth::TutTooth(int count, int bad) {
    if (count <= 1) return 0;
    int mirror = count - 1 - bad;
    return mirror == bad ? WrapIndex(bad + 1, count) : WrapIndex(mirror, count);
}

void AnimalTooth::Start() {
    // Fitted to the width: 1 on a 9:16 portrait screen, smaller on taller ones.
    float scale = 1.7777778f * engine().screen().aspect();
    engine::Vector3 s = transform()->localScale();
    transform()->setLocalScale({s.x * scale, s.y * scale, s.z});
    engine::PreferenceStore& prefs = engine().prefs();
    if (!game) return;
    int variant = game->Begin([this] { TimeOut(); });
    if (game->isChallenge) {
        indexLvl = game->challengeLevel;
        ChangeAnimal(variant);
    } else {
        // An animal stands there before the chooser opens, so declining the offer leaves a
        // playable round on animal 0.
        ChangeAnimal(0);
        indexLvl = prefs.GetCount(kTutKey, 0);
        if (indexLvl != 0 && uIChooseSkinAll) {
            game->isChooserOpen = true;
            uIChooseSkinAll->Show(true, true);
            uIChooseSkinAll->Init();
            // The chooser keeps these callbacks, so they hold a Ref and test it before touching
            // this component.
            engine::Ref<AnimalTooth> self = this;
            uIChooseSkinAll->ActionTouchBtn = [self] {
                if (!self) return;
                self->game->isChooserOpen = false;
                self->ChangeAnimal(self->uIChooseSkinAll->numChooseFinal);
                self->HideTut();
            };
            uIChooseSkinAll->ActionNoThank = [self] {
                if (!self) return;
                self->game->isChooserOpen = false;
                self->HideTut();
            };
        } else if (indexLvl == 0) {
            // A first game has no chooser and shows its bad tooth from the start; later free games
            // leave it looking like the others until the win.
            ShowDecay(engine().random().Range(0, decayCount));
        }
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->StartLevelEvent(engine::AddSaturated(indexLvl, 1), true);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void AnimalTooth::ChangeChooseAnimal() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    ChangeAnimal(gm ? gm->numChooseHorizontal : animal);
}

void AnimalTooth::ChangeAnimal(int index) {
    if (animalChange) engine().Destroy(animalChange->gameObject());
    if (toothAll) engine().Destroy(toothAll->gameObject());
    // A negative index keeps the current animal.
    animal = index < 0 ? animal : WrapIndex(index, animalCount);
    animalChange = buildAnimal ? buildAnimal(gameObject(), animal) : nullptr;
    toothAll = buildTeeth ? buildTeeth(gameObject()) : nullptr;
    if (objCrack) objCrack->SetActive(false);
    // Both modes read the same key. Once it is saved, a retry after a snap gets the same bad
    // tooth, since a new one is written only at a win.
    engine::PreferenceStore& prefs = engine().prefs();
    int count = toothAll ? toothAll->Count() : 0;
    // The saved bad tooth comes back into the row; a first game draws one.
    numRandom = prefs.HasKey(kNumKey) ? WrapIndex(prefs.GetInt(kNumKey, 0), count)
                                      : engine().random().Range(0, count > 0 ? count : 1);
    numCount = 0;
    Init();
    isGameDone = false;
}

void AnimalTooth::ShowDecay(int decay) {
    // The choice is kept even when nothing can be drawn, so Init can show the same decay again.
    numRdSrpiteTooth = WrapIndex(decay, decayCount);
    if (!toothAll || numRandom >= toothAll->Count() || !decaySprite) return;
    if (auto& sprite = toothAll->spriteTooths[static_cast<size_t>(numRandom)])
        sprite->sprite = engine::SpriteLibrary::Load(decaySprite(numRdSrpiteTooth));
}

void AnimalTooth::Init() {
    if (game && game->isChallenge) ShowDecay(engine().random().Range(0, decayCount));
    numCount = 0;
    // The hand comes only while no free-play win is saved, in CHALLENGE too, and it needs a tooth
    // to point at.
    if (engine().prefs().GetInt(kTutKey, 0) != 0 || !toothAll || toothAll->Count() == 0) return;
    int hand = TutTooth(toothAll->Count(), numRandom);
    if (objTut) {
        engine::Vector3 at = toothAll->spriteTooths[static_cast<size_t>(hand)]->transform()->position();
        objTut->transform()->setPosition({at.x, at.y - 1.1f, at.z});
        objTut->SetActive(true);
    }
    isStartTut = true;
    // Shows the decay already chosen, so CHALLENGE keeps the one picked above.
    ShowDecay(numRdSrpiteTooth);
}

void AnimalTooth::HideTut() {
    if (isStartTut) {
        isStartTut = false;
        if (objTut) objTut->SetActive(false);
    }
    FadeTut();
}

void AnimalTooth::FadeTut() {
    // A second press during the fade must not start another tween; once the text is hidden,
    // activeSelf ends the call here.
    if (!objTextTut || !objTextTut->activeSelf() || fadingTut_) return;
    if (!doFadeTut) {
        objTextTut->SetActive(false);
        return;
    }
    fadingTut_ = true;
    engine::Ref<engine::SceneObject> text = objTextTut;
    engine::Ref<AnimalTooth> self = this;
    engine::Tweens::DOFade(doFadeTut.get(), 0.0f, kTutFadeSeconds).OnComplete([text, self] {
        if (text) text->SetActive(false);
        if (self) self->fadingTut_ = false;
    });
}

int AnimalTooth::ToothAt(engine::Vector3 world) const {
    if (!toothAll) return -1;
    engine::Collider2D* hit = engine::Physics2D::Get().OverlapPoint({world.x, world.y});
    if (!hit) return -1;
    for (size_t i = 0; i < toothAll->box2D.size(); ++i)
        if (toothAll->box2D[i] && toothAll->box2D[i].get() == hit) return static_cast<int>(i);
    return -1;
}

void AnimalTooth::Update() {
    if (isGameDone || !game || !mainCamera || !game->PressedInGame()) return;
    engine::Input* input = engine::Input::Current();
    engine::Vector3 world = mainCamera->ScreenToWorldPoint(input->mousePosition());
    int tooth = ToothAt(world);
    if (tooth >= 0) PressTooth(tooth);
}

void AnimalTooth::PressTooth(int tooth) {
    if (isGameDone || !toothAll || tooth < 0 || tooth >= toothAll->Count()) return;
    if (tooth == numRandom) {
        toothAll->gameObject()->SetActive(false);
        if (animalChange) animalChange->ChangeObjDead();
        if (objCrack) objCrack->SetActive(true);
        if (fxCrack) fxCrack->Play();
        if (soundAll) soundAll->PlayFxSound(0);
        if (game) game->Vibrate(kSnapVibrationMs);
        HideTut();
        if (game && game->isChallenge) {
            LoseGame();
        } else {
            // Blocks presses during NewTry's wait; ChangeAnimal lifts the block.
            isGameDone = true;
            StartCoroutine(NewTry());
        }
        return;
    }
    auto& collider = toothAll->box2D[static_cast<size_t>(tooth)];
    // A null collider marks a tooth already pressed, so it cannot be counted twice.
    if (!collider) return;
    HideTut();
    ++numCount;
    engine().Destroy(collider.get());
    collider = nullptr;
    if (auto& sprite = toothAll->spriteTooths[static_cast<size_t>(tooth)]) {
        sprite->sprite = engine::SpriteLibrary::Load(spriteOffTooth);
        engine::Vector3 p = sprite->transform()->position();
        sprite->transform()->setPosition({p.x, p.y - kPressDown, p.z});
    }
    if (soundAll) soundAll->PlayFxSound(1);
    if (game) game->Vibrate(kToothVibrationMs);
    CheckWin();
}

void AnimalTooth::CheckWin() {
    // The bad tooth is left over, so a row of six is won at five good presses.
    if (!toothAll || numCount < toothAll->Count() - 1 || isGameDone || !game) return;
    engine::PreferenceStore& prefs = engine().prefs();
    // This must read the key before the save below raises it: a first win already shows its decay
    // and needs no new one.
    if (prefs.GetInt(kTutKey, 0) != 0) ShowDecay(engine().random().Range(0, decayCount));
    int nextBad = engine().random().Range(0, toothAll->Count());
    // The win counts and the next game's bad tooth is drawn at once; the win screen follows its delay.
    Pelican::SaveStep::Run("Tooth win", [&] {
        // CHALLENGE wins leave the free-play count alone but still move the bad tooth.
        if (!game->isChallenge) prefs.SetInt(kTutKey, indexLvl + 1);
        prefs.SetInt(kNumKey, nextBad);
    });
    if (objTextTut) objTextTut->SetActive(false);
    isGameDone = true;
    game->Win(game->isChallenge ? 0 : indexLvl + 1);
}

// After the wait the animal and its row are rebuilt, which replaces the hidden row and the
// colliders lost to good presses.
engine::Routine AnimalTooth::NewTry() {
    co_await Pelican::Yielders::Get(kNewTrySeconds);
    if (game) game->NextLoop();
    ChangeAnimal(uIChooseSkinAll ? uIChooseSkinAll->numChooseFinal : animal);
    FadeTut();
}

void AnimalTooth::LoseGame() {
    if (!game || game->IsEnded()) return;
    isGameDone = true;
    game->Lose(1);
}

void AnimalTooth::TimeOut() {
    // Set before the game is told, so no press counts once time is up.
    isGameDone = true;
    if (game) game->EndByTimeOut();
}

}  // namespace Challenge::Tooth
