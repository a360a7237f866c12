/*
 * Runs the pin game: each press drives the waiting pin into a post that carries cats on its roof.
 * A pin that arrives calls PinIn, which counts it, raises the post, refits the camera and supplies
 * the next pin. Reaching the target wins, while a hit cat or the end of the countdown loses. Win
 * and Lose both set END_GAME, and the other handlers test it, so the first result stands.
 */
#include "minigames/challenge/pinwood/LevelPinWoodController.h"

#include <algorithm>

#include "core/data/SaveStep.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/pinwood/PinWoodParts.h"
#include "minigames/challenge/pinwood/SoundManager.h"
#include "minigames/challenge/pinwood/UIChooseSkinPinWood.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::PinWood {

LevelPinWoodController* LevelPinWoodController::Ins = nullptr;

void LevelPinWoodController::Awake() {
    Pelican::LevelManager::Awake();
    Ins = this;
}

void LevelPinWoodController::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

void LevelPinWoodController::Start() {
    Pelican::LevelManager::Start();
    Ins = this;
    CreatePin();
    // The callbacks hold this reference and test it before use, since the cats, the countdown and
    // the counter may call after the controller is gone.
    engine::Ref<LevelPinWoodController> self = this;
    for (auto& cat : listCats) {
        if (!cat) continue;
        cat->parentDie = wood ? wood->gameObject() : nullptr;
        cat->ActHitCat = [self] {
            if (self) self->CatHit();
        };
    }
    if (game) game->Begin({});
    if (missionTime) {
        missionTime->gameObject()->SetActive(true);
        missionTime->Init();
        missionTime->ActionLoseGame = [self] {
            if (self) self->Lose();
        };
    }
    bool won = engine().prefs().GetInt(kWinKey, 0) == 1;
    if (missionCount) {
        // Until a first win is stored both bounds are the same, which fixes the target at
        // kFirstTarget. They must be set before Init.
        if (!won) missionCount->numMin = missionCount->numMax = kFirstTarget;
        missionCount->Init(false);
        missionCount->ActionMissionDone = [self] {
            if (self) self->Win();
        };
    }
    // The post is built from the target, so this follows the counter's Init; seating the cats and
    // fitting the view then use the same number.
    if (wood && missionCount) wood->Build(missionCount->numMission);
    SeatCats();
    FitCamera(0.0f);
    currentGameState = GameState::LOBBY;
    if (game) game->state = ChallengeGame::PlayState::Playing;
    // A challenge ends its set-up here, with no skin chooser and no level event.
    if (!game || game->isChallenge) return;
    if (won && uIChooseSkinPinWood) {
        // The countdown was started above, so it is held while the chooser is open and resumed by
        // onClose.
        if (missionTime) missionTime->SetStopTime();
        game->isChooserOpen = true;
        engine::Ref<ChallengeGame> g = game;
        engine::Ref<MissionTime> time = missionTime;
        uIChooseSkinPinWood->onApply = [self](int skin) {
            if (self) self->ApplySkin(skin);
        };
        uIChooseSkinPinWood->onClose = [g, time] {
            if (g) g->isChooserOpen = false;
            if (time) time->SetResumeTime();
        };
        uIChooseSkinPinWood->Show(true, true);
        uIChooseSkinPinWood->Init();
    }
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
}

void LevelPinWoodController::ApplySkin(int skin) {
    numSkinNow = skin;
    // Sprites are numbered in blocks, one block per skin: skin 0 starts at 0, skin 1 at
    // kCharacters, and the cat's place in the list picks the sprite within the block.
    for (size_t i = 0; i < listCats.size(); ++i)
        if (listCats[i])
            listCats[i]->ApplySprite(UIChooseSkinPinWood::kCharacters * skin + static_cast<int>(i));
}

void LevelPinWoodController::CreatePin() {
    Pin* pin = prefabPin ? prefabPin(gameObject()) : nullptr;
    // Without a new pin the old one stays current; it is already driven, so further presses do
    // nothing.
    if (!pin) return;
    if (posStart) pin->transform()->setPosition(posStart->transform()->position());
    if (!pin->listSpr.empty() && pin->spriteRenderer)
        pin->spriteRenderer->sprite = engine::SpriteLibrary::Load(pin->listSpr[static_cast<size_t>(
            engine().random().Range(0, static_cast<int>(pin->listSpr.size())))]);
    pin->parent = wood ? wood->gameObject() : nullptr;
    engine::Ref<LevelPinWoodController> self = this;
    pin->ActMoveDone = [self] {
        if (self) self->PinIn();
    };
    // True for the pin that will complete the target: with 9 of 10 in, 9 + 1 equals 10, and that
    // pin gets its own drawing order.
    if (missionCount && missionCount->numNow + 1 == missionCount->numMission && pin->spriteRenderer)
        pin->spriteRenderer->sortingOrder = 12;
    pinCurrent = pin;
}

void LevelPinWoodController::SeatCats() {
    if (!wood || !roof || !missionCount) return;
    // Each segment is 1.96 high, and at least one is counted. Three segments give 5.88, which puts
    // the roof at a local height of 6.03. FitCamera uses the same measure, so the two must change
    // together.
    float top = static_cast<float>(std::max(1, Wood::SegmentCount(missionCount->numMission))) * 1.96f;
    roof->transform()->setLocalPosition({0, top + 0.15f, 0});
    engine::Vector3 at = roof->transform()->position();
    // Places the cats 0.9 apart from left to right; three of them stand at -0.9, 0 and 0.9 around
    // the roof's centre.
    for (size_t i = 0; i < listCats.size(); ++i)
        if (listCats[i])
            listCats[i]->transform()->setPosition(
                {at.x - 0.9f + 0.9f * static_cast<float>(i), at.y + 0.56f, 0});
}

void LevelPinWoodController::StartCats() {
    for (auto& cat : listCats)
        if (cat) cat->StartPlay();
    if (finger) finger->SetActive(false);
}

void LevelPinWoodController::Update() {
    if (currentGameState == GameState::END_GAME || !game || !game->PressedInGame()) return;
    // The first press does double duty: it sets the cats going, hides the finger and also drives
    // the first pin.
    if (currentGameState == GameState::LOBBY) StartCats();
    // Presses during a pin's flight are dropped, because the next pin appears only when PinIn
    // runs.
    if (pinCurrent && !pinCurrent->driven) {
        pinCurrent->Drive();
        currentGameState = GameState::IN_GAME;
    }
}

void LevelPinWoodController::PinIn() {
    if (currentGameState == GameState::END_GAME) return;
    // The pin that reaches the target wins and still goes in like the others.
    if (missionCount) missionCount->CheckMissionDone();
    if (wood) {
        engine::Vector3 p = wood->transform()->position();
        engine::Tweens::DOMoveY(wood->transform(), p.y + wood->offsetY, Pin::kDriveSeconds);
    }
    FitCamera(0.3f);
    CreatePin();
    if (game) game->Vibrate(70);
    if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioPinHit();
}

// The view keeps the pin line and the post's top with its cats in sight, between the bars at the top
// (about 31% of the screen) and the banner at the bottom (about 9%).
void LevelPinWoodController::FitCamera(float seconds) {
    if (!camera || !wood || !posStart || !missionCount) return;
    float pinY = posStart->transform()->position().y;
    // PinIn has just started the post's tween, so its position is still the old one; the coming
    // rise is added to aim the camera at the final height.
    float moved = seconds > 0.0f ? wood->offsetY : 0.0f;  // the post's move under way
    float top = wood->transform()->position().y + moved +
                static_cast<float>(std::max(1, Wood::SegmentCount(missionCount->numMission))) * 1.96f + 1.5f;
    float bottom = pinY - 1.0f;
    // The bars and the banner leave 1 - 0.31 - 0.09 = 0.6 of the height for play. A span of 15
    // needs a view of 25, while spans under 12 keep the minimum of 20.
    float height = std::max(20.0f, (top - bottom) / 0.6f);
    float size = height / 2.0f;
    // Puts the pin line's margin just above the banner. For a height of 25 and a bottom of -7 the
    // centre is -7 - 2.25 + 12.5 = 3.25, so the view starts at -9.25, which is 9% of its height
    // below the margin.
    float centreY = bottom - 0.09f * height + size;
    // Zero seconds places the camera at once, for the start of the level; otherwise both tweens
    // take the same time, so zoom and height arrive together.
    if (seconds <= 0.0f) {
        camera->orthographicSize = size;
        camera->transform()->setPosition({0, centreY, -10});
        return;
    }
    engine::Tweens::DOOrthoSize(camera.get(), size, seconds);
    engine::Tweens::DOMoveY(camera->transform(), centreY, seconds);
}

void LevelPinWoodController::CatHit() {
    // Tested here as well as in Lose, so that a hit after the end makes no sound or vibration.
    if (currentGameState == GameState::END_GAME) return;
    if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioHit();
    if (game) game->Vibrate(70);
    Lose();
}

void LevelPinWoodController::Win() {
    if (currentGameState == GameState::END_GAME || !game) return;
    // Set before saving and before the end sequence, so a cat hit or a time-out during the win
    // delay cannot turn the win into a loss.
    currentGameState = GameState::END_GAME;
    // The first win counts at once; the win screen follows after the game's delay.
    Pelican::SaveStep::Run("Pin wood win", [this] { engine().prefs().SetInt(kWinKey, 1); });
    game->Win(game->isChallenge ? 0 : 1);
}

void LevelPinWoodController::Lose() {
    if (currentGameState == GameState::END_GAME || !game) return;
    currentGameState = GameState::END_GAME;
    // Hides the countdown along with its object before the lose sequence starts.
    if (missionTime) missionTime->gameObject()->SetActive(false);
    game->Lose(1);
}

}  // namespace Challenge::PinWood
