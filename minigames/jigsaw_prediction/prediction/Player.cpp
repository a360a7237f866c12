/*
 * Drives the bouncing ball through three phases: swinging at the top, falling and rebounding, and
 * resting in the goal. Update handles the swing and the tap that ends it, and the collision
 * callback then picks a new velocity and counts barrier hits. Each counted hit goes through
 * CountBarrierHit, which weakens the ball and changes the value on the display. The trigger
 * callback ends the run, with isMove, dropped_ and isColision marking the phase. Call init before
 * play, as it sets the thresholds and swing limits.
 */
#include "minigames/jigsaw_prediction/prediction/Player.h"

#include <cmath>

#include "core/game/GameManager.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundManager.h"
#include "core/utilities/InputUtils.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "minigames/jigsaw_prediction/prediction/Barrier.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"
#include "minigames/jigsaw_prediction/prediction/UIBrain.h"
#include "minigames/jigsaw_prediction/prediction/UIPoint.h"

namespace Minigame::Prediction {

namespace {

UIPoint* Display() {
    UIBrain* brain = UIBrain::Instance();
    return brain ? brain->uiPoint.get() : nullptr;
}

template <typename T>
const T* Entry(const std::vector<T>& list, int i) {
    // Lists shorter than the word list wrap around rather than run out.
    if (list.empty() || i < 0) return nullptr;
    // With five words and three images, word 4 takes image 1.
    return &list[static_cast<size_t>(i) % list.size()];
}

}  // namespace

// Word mode shows the given text and leaves pointShow alone; the other modes start the running
// total from startPoint. UpdateValue later reads the mode from the manager's current level, so the
// mode passed here has to match that level.
void Player::init(int startPoint, ModePoint mode, int bounceIndex, float bounceValue, int velocityIndex,
                  float velocityValue, const std::string& pointStr) {
    point = 0;
    if (mode == ModePoint::String) {
        if (UIPoint* display = Display()) display->SetPointString(pointStr);
    } else {
        if (UIPoint* display = Display()) display->SetPoint(startPoint);
        pointShow = startPoint;
    }
    isColision = true;
    gameObject()->setTag("Player");
    indexCustomMaterialBounce = bounceIndex;
    valueCustomMaterialBounce = bounceValue;
    indexCustomMaterialVelocity = velocityIndex;
    valueCustomMaterialVelocity = velocityValue;
    if (GameManager* manager = GameManager::Instance()) {
        // The swing turns at the boxes' positions; without a box the default of half a unit from
        // the centre stays.
        if (manager->boxRight) moveRight = manager->boxRight->position().xy();
        if (manager->boxLeft) moveLeft = manager->boxLeft->position().xy();
    }
}

// UpdateMaterial lowers the bounciness on the material object itself, so the value stays low until
// this puts it back to 1.
void Player::ResetPhysicMaterial() {
    if (rb && rb->sharedMaterial()) rb->sharedMaterial()->setBounciness(1.0f);
}

void Player::Update() {
    if (!rb) return;
    if (isMove) {
        rb->setGravityScale(0);
        float x = transform()->position().x;
        if (x > moveRight.x)
            vectorMove = {-1, 0};
        else if (x < moveLeft.x)
            vectorMove = {1, 0};
        // Speed scales with screen width and falls off away from the centre. At 1296 pixels the
        // ball moves at 1.7 in the middle and 0.85 at x = 0.5. The factor reaches zero at x = 1,
        // so the turning points must lie closer in than that.
        float pace = static_cast<float>(engine().screen().width) / 1296.0f * 1.7f;
        // The velocity is rewritten each frame of the swing, so it overrides whatever physics did
        // to the ball.
        rb->setVelocity(vectorMove * pace * (1.0f - std::fabs(x)));
    } else if (dropped_ && isColision) {
        // Gravity is held on while the ball is in play. The isColision test keeps it off after the
        // goal, where OnTriggerEnter2D has set it to zero.
        rb->setGravityScale(0.2f);
    }
    if (isMove && engine::Input::Of(engine()).GetMouseButtonDown(0) && !InputUtils::IsPointerOverUI()) {
        // Dropping the sideways speed makes the ball fall straight down from where it was tapped.
        // Gravity comes on in the next Update, because the branch above has already been passed.
        rb->setVelocity({0, 0});
        isMove = false;
        dropped_ = true;
    }
}

void Player::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!isColision || !collision.collider) return;
    engine::SceneObject* other = collision.collider->gameObject();
    bool barrier = other->CompareTag("BarrierLeft") || other->CompareTag("BarrierRight");
    bool wall = other->CompareTag("Wall");
    if (!barrier && !wall) return;
    if (rb && collision.contactCount() > 0) {
        // The ball leaves along the line from the contact point to its centre, whatever direction
        // it came from.
        engine::Vector2 d = transform()->position().xy() - collision.GetContact(0).point;
        d = d.normalized();
        float top = wall ? speed * 0.5f : speed;
        // The random share keeps rebounds uneven. With speed at 5, a barrier gives 3.75 to 5 and a
        // wall 1.875 to 2.5.
        rb->setVelocity(d * engine().random().Range(0.75f * top, top));
    }
    if (barrier) CountBarrierHit();
}

void Player::CountBarrierHit() {
    // The count must rise first, since UpdateMaterial compares it with the thresholds.
    ++point;
    UpdateMaterial();
    UpdateValue();
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance())
        sound->PlayFxSound(Pelican::GameSound::Ring);
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    if (!core || core->isVibration) engine().System<engine::PlatformServices>().device().Vibrate(50);
}

// Bounciness is computed afresh from the hit count, while speed is lowered step by step. With the
// defaults, hit 21 gives a bounciness of 0.982 and hit 30 gives 0.82; hit 31 is the first to cut
// speed, from 5 to 4.97.
void Player::UpdateMaterial() {
    const int n = point;
    if (n > indexCustomMaterialBounce && rb && rb->sharedMaterial()) {
        float b = 1.0f - valueCustomMaterialBounce * static_cast<float>(n - indexCustomMaterialBounce);
        rb->sharedMaterial()->setBounciness(b < 0 ? 0 : b);
    }
    if (n > indexCustomMaterialVelocity) {
        speed -= valueCustomMaterialVelocity;
        if (speed < 0) {
            speed = 0;
            // Once speed has run out the ball loses its tag, so tag checks for "Player" no longer
            // match it.
            gameObject()->setTag("Untagged");
        }
    }
}

void Player::UpdateValue() {
    GameManager* manager = GameManager::Instance();
    const Level* level = manager ? manager->GetLevel() : nullptr;
    if (!level) return;
    UIPoint* display = Display();
    switch (level->modePoint) {
        case ModePoint::NumberPlus:
            pointShow += level->numberPlusPoint;
            if (display) display->SetPoint(pointShow);
            break;
        case ModePoint::NumberSub:
            pointShow -= level->numberSubPoint;
            if (display) display->SetPoint(pointShow);
            break;
        case ModePoint::String: {
            if (level->stringPoint.empty()) break;
            // One index picks the word, the barrier picture and the ball picture, so the three
            // change together.
            int i = engine().random().Range(0, static_cast<int>(level->stringPoint.size()));
            if (display) display->SetPointString(level->stringPoint[static_cast<size_t>(i)]);
            if (const std::string* sprite = Entry(level->ImageBarriers, i);
                sprite && manager->barrierManager) {
                if (manager->barrierManager->barrierLeft)
                    manager->barrierManager->barrierLeft->SetImageBarrier(*sprite);
                if (manager->barrierManager->barrierRight)
                    manager->barrierManager->barrierRight->SetImageBarrier(*sprite);
            }
            if (const std::string* sprite = Entry(level->ImagePlayers, i); sprite && imagePlayer)
                imagePlayer->sprite = engine::SpriteLibrary::Load(*sprite);
            break;
        }
        case ModePoint::Image: {
            const int m = static_cast<int>(level->ImageListSwap.size());
            if (m == 0) break;
            int i = 0;
            // With a single picture the redraw loop would never end, so index 0 is used directly.
            // With more, it draws until the picture differs from the last one; lastIndex starts at
            // -1, so the first draw is free.
            if (m > 1) {
                do {
                    i = engine().random().Range(0, m);
                } while (i == lastIndex);
            }
            lastIndex = i;
            if (display) display->SetImageModeImage(level->ImageListSwap[static_cast<size_t>(i)]);
            break;
        }
    }
}

// Entering a trigger counts as reaching the goal, whichever collider it is, unless the ball still
// swings or the game is already won. Setting isWinGame before the panel opens stops a second
// trigger from opening it again.
void Player::OnTriggerEnter2D(engine::Collider2D*) {
    GameManager* manager = GameManager::Instance();
    if (!manager || manager->isWinGame || isMove) return;
    isColision = false;
    manager->isWinGame = true;
    if (UIPoint* display = Display()) display->ShowWinGame();
    StartCoroutine(UIBrain::ShowPanelWin(true));
    if (rb) {
        rb->setVelocity({0, 0});
        rb->setGravityScale(0);
    }
}

}  // namespace Minigame::Prediction
