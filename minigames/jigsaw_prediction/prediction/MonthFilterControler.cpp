/*
 * Runs the month toy from the first tap to the win panel. Init stores the predictions and arms the
 * tap, and Update then starts the marker, moves it frame by frame and turns the distance covered
 * into calls to PredicMonth. Reaching the end of the track stops the motion and starts a delayed
 * win. The levelActive flag covers the wait for the tap and isMove the travel, so Init must come
 * before play.
 */
#include "minigames/jigsaw_prediction/prediction/MonthFilterControler.h"

#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "core/utilities/InputUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"
#include "minigames/jigsaw_prediction/prediction/UIBrain.h"

namespace Minigame::Prediction {

void MonthFilterControler::Init(const std::vector<std::string>& predictions, const std::string& question) {
    if (monthMoveTransform) monthMoveTransform->setPosition(positionInit);
    sprites = predictions;
    for (auto& slot : predicMonths)
        if (slot) slot->sprite = nullptr;
    for (auto& word : predicWords)
        if (word) word->text.clear();
    for (auto& month : circleMonths)
        if (month) month->color = kGrey;
    if (des) des->text = question;
    levelActive = true;
    engine::Ref<MonthFilterControler> self = this;
    // The callback holds a checked reference, so calling it after the component is gone does
    // nothing.
    playGame = [self] {
        if (self) self->PlayGame();
    };
    if (textTapToPlay) textTapToPlay->gameObject()->SetActive(true);
}

// The first month is revealed at once, before the marker has covered any distance.
void MonthFilterControler::PlayGame() {
    isMove = true;
    PredicMonth();
}

void MonthFilterControler::PredicMonth() {
    // A month needs both a circle and a slot, so the shorter list sets the limit: 12 circles with
    // 10 slots give 10 months.
    const int slots = static_cast<int>(std::min(circleMonths.size(), predicMonths.size()));
    if (idNow >= slots) {
        engine::Log::Warning("Prediction: the month track runs past its last month.");
        return;
    }
    if (engine::SpriteRenderer* month = circleMonths[static_cast<size_t>(idNow)].get()) month->color = kLit;
    if (engine::Transform* pulse = player.get()) {
        TransformRef ref(pulse);
        // The pulse swells to full size in 0.2 seconds, plays the pop, then shrinks back to 0.85.
        engine::Tweens::DOScale(pulse, engine::Vector3(1, 1, 1), 0.2f)
            .SetEase(engine::Ease::InOutBack)
            .OnComplete([ref] {
                if (Tessarine::SoundController* sound = Tessarine::SoundController::Instance())
                    sound->PlayFXPredicPop();
                if (ref)
                    engine::Tweens::DOScale(ref.get(), engine::Vector3(0.85f, 0.85f, 0.85f), 0.2f)
                        .SetEase(engine::Ease::InOutBack);
            });
    }
    if (engine::SpriteRenderer* slot = predicMonths[static_cast<size_t>(idNow)].get();
        slot && !sprites.empty()) {
        // Draws are independent, so two months can show the same prediction.
        int pick = engine().random().Range(0, static_cast<int>(sprites.size()));
        slot->sprite = engine::SpriteLibrary::Load(sprites[static_cast<size_t>(pick)]);
        slot->setSize({2, 2});
        if (static_cast<size_t>(idNow) < predicWords.size() && predicWords[static_cast<size_t>(idNow)])
            predicWords[static_cast<size_t>(idNow)]->text = DisplayWord(sprites[static_cast<size_t>(pick)]);
    }
    ++idNow;
}

void MonthFilterControler::Update() {
    if (levelActive && engine::Input::Of(engine()).GetMouseButtonDown(0) && !InputUtils::IsPointerOverUI()) {
        if (playGame) playGame();
        // Clearing the flag makes the start a one-time event; later taps are ignored until Init
        // arms the toy again.
        levelActive = false;
        if (textTapToPlay) textTapToPlay->gameObject()->SetActive(false);
        Pelican::SoundManager::PlayClick();
    }
    if (!isMove || !monthMoveTransform) return;
    engine::Vector3 from = monthMoveTransform->position();
    engine::Vector3 to = engine::Vector3::MoveTowards(from, positionEnd, speed * engine().time().deltaTime);
    monthMoveTransform->setPosition(to);
    distanceAccumulator += engine::Vector3::Distance(from, to);
    // The loop lets one long frame reveal several months. The 0.02 tolerance accepts a stretch
    // that falls slightly short, while the full step is subtracted so the error doesn't build up:
    // with a step of 0.75, a total of 0.74 fires and leaves -0.01, making the next stretch that
    // much longer.
    while (distanceAccumulator >= distanceStep - 0.02f) {
        PredicMonth();
        distanceAccumulator -= distanceStep;
    }
    if ((to - positionEnd).sqrMagnitude() < 1e-10f) {
        // Clearing isMove makes the next Update return early, so the win routine starts once per
        // run.
        isMove = false;
        StartCoroutine(WinLater());
    }
}

engine::Routine MonthFilterControler::WinLater() {
    co_await Pelican::Yielders::Get(1.5f);
    WinGame();
}

void MonthFilterControler::WinGame() {
    if (GameManager* manager = GameManager::Instance()) manager->isWinGame = true;
    StartCoroutine(UIBrain::ShowPanelWin(true));
}

void MonthFilterControler::OnDisable() {
    playGame = nullptr;
}

void MonthFilterControler::OnDestroy() {
    playGame = nullptr;
}

}  // namespace Minigame::Prediction
