/*
 * Runs one round of the glass bridge, from drawing the safe panes to the win or loss. Start draws
 * a side per row and leads, directly or through the skin chooser, to Reveal, which shows the path
 * and then opens input. Each tap goes through Update to Jump, and the tween's end calls Landing,
 * which reopens input, starts the fall or makes the final jump. Two flags steer this: isStopGame
 * blocks taps while something is moving, and isDoneGame marks the result as settled, so a win, a
 * fall and the countdown can't each end the round.
 */
#include "minigames/challenge/glass/GlassDownManager.h"

#include <cmath>

#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/glass/GlassSquid.h"
#include "minigames/challenge/glass/UIChooseSkinGlass.h"
#include "minigames/challenge/skeleton/AniSquid.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/SkinManagerAll.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Glass {

GlassDownManager* GlassDownManager::Ins = nullptr;

void GlassDownManager::Awake() {
    Ins = this;
}

void GlassDownManager::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer manager that has already
    // registered itself stays reachable.
    if (Ins == this) Ins = nullptr;
}

// The number is a position in the sound list given in GlassSceneBuilder::Build: 0 jump, 1 break, 2
// tick, 3 time out, 4 splash.
void GlassDownManager::Play(int sound) {
    if (soundAll) soundAll->PlayFxSound(sound);
}

void GlassDownManager::Start() {
    Ins = this;
    if (game) game->Begin({});
    isChallenge = game && game->isChallenge;
    if (missionTime) {
        missionTime->gameObject()->SetActive(true);
        missionTime->Init();
        engine::Ref<GlassDownManager> self = this;
        // Holds a Ref and tests it, since the countdown keeps this callback and may call it later.
        missionTime->ActionLoseGame = [self] {
            if (self) self->TimeOut();
        };
    }
    // Regroups the panes by side so that a 0 or 1 picks the column directly. Both side arrays must
    // be filled before Start runs.
    glassSquids = {glassSquidLeft, glassSquidRight};
    isStopGame = true;
    // Each draw must be 0 or 1, as it is used as an index into glassSquids and compared with the
    // tapped side.
    for (int& side : numChooses) side = engine().random().Range(0, 2);
    numNow = -1;
    if (game) game->state = ChallengeGame::PlayState::Playing;
    if (isChallenge) {
        if (skinManager) skinManager->ChangeSkinRandom();
        StartReveal();
        return;
    }
    // The chooser appears in free play once a free-play win has been stored under kWinKey. The
    // reveal then waits for its onStart, with a random skin already preselected.
    if (engine().prefs().GetInt(kWinKey, 0) == 1 && uIChooseSkinGlass) {
        if (skinManager) skinManager->ChangeSkinRandom();
        engine::Ref<SkinManagerAll> skins = skinManager;
        engine::Ref<GlassDownManager> self = this;
        uIChooseSkinGlass->onApply = [skins](int n) {
            if (skins) skins->ChangeSkin(n);
        };
        uIChooseSkinGlass->onStart = [self] {
            if (self) self->StartReveal();
        };
        uIChooseSkinGlass->Show(true, true);
        uIChooseSkinGlass->Init(skinManager ? skinManager->numSkinNow : 0);
    } else {
        StartReveal();
    }
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
}

void GlassDownManager::StartReveal() {
    StartCoroutine(Reveal());
}

engine::Routine GlassDownManager::Reveal() {
    co_await Pelican::Yielders::Get(kRevealStep);
    for (int row = 0; row < kRows; ++row) {
        GlassSquid* safe =
            glassSquids[static_cast<size_t>(numChooses[static_cast<size_t>(row)])][static_cast<size_t>(row)]
                .get();
        if (safe && safe->objGreen) safe->objGreen->SetActive(true);
        if (row > 0) {
            GlassSquid* previous = glassSquids[static_cast<size_t>(numChooses[static_cast<size_t>(row - 1)])]
                                              [static_cast<size_t>(row - 1)]
                                                  .get();
            if (previous && previous->objGreen) previous->objGreen->SetActive(false);
        }
        Play(2);
        co_await Pelican::Yielders::Get(kRevealStep);
    }
    GlassSquid* last = glassSquids[static_cast<size_t>(numChooses[kRows - 1])][kRows - 1].get();
    if (last && last->objGreen) last->objGreen->SetActive(false);
    revealDone = true;
    // The countdown may have ended the round during the reveal; leaving here keeps input closed
    // and the hint hidden.
    if (isDoneGame) co_return;
    isStopGame = false;
    if (objLeftRight) objLeftRight->SetActive(true);
}

void GlassDownManager::Update() {
    if (isStopGame || isDoneGame || !game || !game->PressedInGame()) return;
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    // The middle pixel counts as right: on a 1080 wide screen, 539 gives 0 and 540 gives 1.
    Jump(input->mousePosition().x < static_cast<float>(engine().screen().width / 2) ? 0 : 1);
}

void GlassDownManager::Face(bool turned) {
    if (!pointSpine) return;
    engine::Vector3 s = pointSpine->transform()->localScale();
    // Starting from the absolute value makes repeated calls harmless: with x at -0.9, Face(true)
    // keeps -0.9 and Face(false) gives 0.9.
    float x = std::fabs(s.x);
    pointSpine->transform()->setLocalScale({turned ? -x : x, s.y, s.z});
}

void GlassDownManager::Jump(int side) {
    if (isStopGame || isDoneGame || numNow + 1 >= kRows) return;
    Play(0);
    if (aniSquid) aniSquid->SetTriggerJump();
    // Closed before the tween starts so that a second tap in mid-air can't advance numNow, which
    // Landing reads as the row being landed on.
    isStopGame = true;
    ++numNow;
    float scale = numScales[static_cast<size_t>(numNow)];
    if (pointSpine) {
        float sign = pointSpine->transform()->localScale().x < 0 ? -1.0f : 1.0f;
        engine::Tweens::DOScale(pointSpine->transform(), engine::Vector3{sign * scale, scale, 1}, 0.9f)
            .SetEase(engine::Ease::Linear);
    }
    // Facing: forward from the left column (and on the first jump to the right), else turned.
    Face(!(isLeft || (side == 1 && numNow == 0)));
    GlassSquid* pane = glassSquids[static_cast<size_t>(side)][static_cast<size_t>(numNow)].get();
    // Updated only after Face has used the old value, which still told the column being jumped
    // from.
    isLeft = side == 0;
    if (!pane || !pointPlayer) return;
    engine::Ref<GlassDownManager> self = this;
    engine::Tweens::DOJump(pointPlayer->transform(), pane->transform()->position(), 1.2f, 1, 0.75f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, side] {
            if (self) self->Landing(side);
        });
}

// A wrong side leaves isStopGame set, so taps stay ignored during the fall. A right one reopens
// input on rows 0 to 2, while row 3 goes straight on to FinalJump.
void GlassDownManager::Landing(int side) {
    int row = numNow;
    if (numChooses[static_cast<size_t>(row)] != side) {
        GlassSquid* pane = glassSquids[static_cast<size_t>(side)][static_cast<size_t>(row)].get();
        LoseFall(side);
        if (pane) {
            auto* glass = pane->objGlass ? pane->objGlass->GetComponent<engine::SpriteRenderer>() : nullptr;
            auto* body = skinManager ? skinManager->skeletonMecanim.get() : nullptr;
            // Lowers the body to the pane's layer, from 10 to 2 with the builder's values, so it
            // no longer draws in front of the bridge.
            if (glass && body) body->sortingOrder = glass->sortingOrder;
            pane->Break();
        }
        return;
    }
    if (row < kRows - 1) {
        isStopGame = false;
        return;
    }
    FinalJump();
}

void GlassDownManager::FinalJump() {
    Face(!isLeft);
    if (objLeftRight) objLeftRight->SetActive(false);
    Play(0);
    if (aniSquid) aniSquid->SetTriggerJump();
    if (game) game->Vibrate(40);
    if (!pointPlayer || !pointEnd) return;
    engine::Ref<GlassDownManager> self = this;
    engine::Tweens::DOJump(pointPlayer->transform(), pointEnd->transform()->position(), 1.0f, 1, 0.75f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            if (self->aniSquid) self->aniSquid->SetIsWin();
            self->WinGame();
        });
}

void GlassDownManager::WinGame() {
    // The countdown can run out during the final jump; the round is then already lost and the
    // landing must not turn it into a win.
    if (isDoneGame || !game) return;
    isDoneGame = true;
    game->Win(isChallenge ? 0 : 1, [this] {
        if (!isChallenge) engine().prefs().SetInt(kWinKey, 1);
    });
}

void GlassDownManager::LoseFall(int) {
    if (objLeftRight) objLeftRight->SetActive(false);
    Play(1);
    if (objTxtYou) objTxtYou->SetActive(false);
    if (aniSquid) aniSquid->SetIsLose();
    if (game) game->Vibrate(70);
    StartCoroutine(FallRoutine());
}

// isDoneGame is set only at the end, about a second in, so TimeOut can still settle the round
// first. The check after the second wait then skips the splash and a second loss.
engine::Routine GlassDownManager::FallRoutine() {
    co_await Pelican::Yielders::Get(0.5f);
    if (pointPlayer) {
        engine::Vector3 p = pointPlayer->transform()->position();
        engine::Tweens::DOMoveY(pointPlayer->transform(), p.y - 8.2f, 0.5f);
    }
    co_await Pelican::Yielders::Get(0.5f);
    if (isDoneGame) co_return;
    if (fxWater1 && pointPlayer) {
        engine::Vector3 splash = fxWater1->transform()->position();
        // Only x follows the player; the splash keeps its own height at the water.
        fxWater1->transform()->setPosition({pointPlayer->transform()->position().x, splash.y, splash.z});
        fxWater1->SetActive(true);
    }
    Play(4);
    isDoneGame = true;
    if (game) game->Lose(1);
}

void GlassDownManager::TimeOut() {
    if (isDoneGame) return;
    if (objLeftRight) objLeftRight->SetActive(false);
    isDoneGame = true;
    if (objTxtYou) objTxtYou->SetActive(false);
    if (aniSquid) aniSquid->SetIsLose();
    if (fxDead) fxDead->SetActive(true);
    Play(3);
    if (game) {
        game->Vibrate(70);
        game->EndByTimeOut();
    }
}

}  // namespace Challenge::Glass
