/*
 * Turns pointer events into brush strokes, points, glares and punches. A press goes through the
 * tap counter before it opens a stroke; each drag moves the brush, tests the target point against
 * the opaque fur and passes the distance to HandleValidBrushMovement, while Update handles pauses
 * and sets off the glare. Points, movement and punches leave through callbacks, and the round's
 * state is read from GameManagerBrushingCat::Instance. BindThemePrefab has to supply the brushable
 * images first, since without them no drag counts.
 */
#include "minigames/pets_music/brushing_cat/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/pets_music/brushing_cat/BossController.h"
#include "minigames/pets_music/brushing_cat/BrushingCatThemePrefab.h"
#include "minigames/pets_music/brushing_cat/GameManagerBrushingCat.h"

namespace Minigame::BrushingCat {

namespace {

bool InPlay() {
    GameManagerBrushingCat* gm = GameManagerBrushingCat::Instance;
    return gm && gm->stateGame == GameManagerBrushingCat::StateGame::Play;
}

// Searches from the object itself upwards, so the nearest canvas wins; null when there is none.
engine::Canvas* ParentCanvas(engine::SceneObject* object) {
    for (engine::SceneObject* o = object; o; o = o->parentObject())
        if (auto* c = o->GetComponent<engine::Canvas>()) return c;
    return nullptr;
}

}  // namespace

double PlayerController::Now() const {
    return engine().time().time;
}

void PlayerController::Awake() {
    if (!brush) brush = engine::RectTransform::Require(gameObject());
    if (!canvas) canvas = ParentCanvas(gameObject());
}

void PlayerController::BindThemePrefab(BrushingCatThemePrefab* theme) {
    if (!theme) return;
    targetPoint = theme->targetPointBrushing;
    brushableImages = theme->brushableImages;
    fxCat = theme->fxHair;
    isSoundIdle = theme->isSoundIdle;
    audioIdle = theme->audioIdle;
    // Repeats the lookups of Awake, so binding a theme also works if it comes first.
    if (!canvas) canvas = ParentCanvas(gameObject());
    if (!brush) brush = engine::RectTransform::Require(gameObject());
    timeGlareMax = engine().random().Range(2.0f, 5.0f);
}

void PlayerController::OnPointerDown(engine::PointerEventData& eventData) {
    if (!InPlay()) return;
    HandleSpamClick();
    // HandleSpamClick leaves the count at zero only when this tap completed a punch; otherwise it
    // is at least 1.
    if (clickCount == 0) return;  // the punching tap does not brush
    accumulatedDistance = 0.0f;
    isBrushing = true;
    // Both clocks start at the press, so Update does not measure a pause left over from the
    // previous stroke.
    lastMoveTime = lastDragTime = Now();
    MovePlayerToPointer(eventData);
}

void PlayerController::HandleSpamClick() {
    double now = Now();
    if (clickCount == 0) {
        firstClickTime = now;
        clickCount = 1;
        return;
    }
    if (now - firstClickTime <= spamTimeWindow) {
        ++clickCount;
        if (clickCount >= maxSpamClicks) {
            clickCount = 0;
            if (OnCatPunched) OnCatPunched();
        }
        return;
    }
    firstClickTime = now;
    clickCount = 1;
}

void PlayerController::OnDrag(engine::PointerEventData& eventData) {
    if (!isBrushing) return;
    // The brush follows the finger even off the fur or out of play; only scoring and effects
    // depend on those.
    MovePlayerToPointer(eventData);
    if (InPlay() &&
        IsInsideAnyBrushableImage(GetTargetScreenPosition(eventData), eventData.pressEventCamera())) {
        float d = GetMoveDistance(eventData);
        // Jitter up to the threshold neither counts nor stops the effects; Update stops them if it
        // lasts.
        if (d <= minMoveThreshold) return;
        HandleValidBrushMovement(d);
        return;
    }
    StopBrushFx();
}

void PlayerController::OnPointerUp(engine::PointerEventData&) {
    isBrushing = false;
    accumulatedDistance = 0.0f;
    StopBrushFx();
}

void PlayerController::MovePlayerToPointer(const engine::PointerEventData& eventData) {
    if (!brush) return;
    // The pointer is projected onto the parent's plane, or the brush's own without a parent. When
    // the projection fails the brush stays where it was.
    engine::RectTransform* plane = brush->parentRectTransform();
    if (!plane) plane = brush.get();
    engine::Vector3 world;
    if (engine::RectTransform::ScreenPointToWorldPointInRectangle(plane, eventData.position,
                                                                  eventData.pressEventCamera(), world))
        brush->transform()->setPosition(world);
}

engine::Vector2 PlayerController::GetTargetScreenPosition(const engine::PointerEventData& eventData) const {
    if (!targetPoint) return eventData.position;
    return engine::RectTransform::WorldToScreenPoint(eventData.pressEventCamera(),
                                                     targetPoint->transform()->position());
}

bool PlayerController::IsInsideAnyBrushableImage(engine::Vector2 screenPos,
                                                 const engine::Camera* eventCamera) const {
    for (const auto& image : brushableImages)
        if (IsInsideImageAlpha(image.get(), screenPos, eventCamera)) return true;
    return false;
}

// Maps the screen point to the rectangle, then to a fraction of it, then to a texel, taking the
// sprite as stretched over the whole rectangle. A local x of 0 in a rectangle from -100 to 100
// gives u = 0.5; with a texture rect at x = 64 and 128 wide, that reads texel column 128.
bool PlayerController::IsInsideImageAlpha(const engine::Image* image, engine::Vector2 screenPos,
                                          const engine::Camera* eventCamera) {
    if (!image || !image->gameObject()->activeInHierarchy()) return false;
    const engine::SpriteRef& sprite = image->sprite();
    if (!sprite || !sprite->texture) return false;
    engine::RectTransform* rt = image->rectTransform();
    engine::Vector2 local;
    if (!rt || !engine::RectTransform::ScreenPointToLocalPointInRectangle(rt, screenPos, eventCamera, local))
        return false;
    engine::Rect r = rt->rect();
    if (local.x < r.xMin() || local.x >= r.xMax() || local.y < r.yMin() || local.y >= r.yMax()) return false;
    float u = r.width > 0 ? std::clamp((local.x - r.xMin()) / r.width, 0.0f, 1.0f) : 0.0f;
    float v = r.height > 0 ? std::clamp((local.y - r.yMin()) / r.height, 0.0f, 1.0f) : 0.0f;
    const engine::Texture2D& tex = *sprite->texture;
    const engine::Rect& tr = sprite->textureRect;
    // The sprite may be one region of a larger texture, hence the textureRect offset; the clamp
    // keeps the index inside the texture.
    int x = std::clamp(static_cast<int>(std::floor(tr.x + u * tr.width)), 0, tex.width() - 1);
    int y = std::clamp(static_cast<int>(std::floor(tr.y + v * tr.height)), 0, tex.height() - 1);
    return tex.GetPixel(x, y).a > 0.1f;
}

float PlayerController::GetMoveDistance(const engine::PointerEventData& eventData) const {
    float d = eventData.delta.magnitude();
    // Dividing by the canvas scale makes scoring independent of resolution: 30 screen pixels at
    // scale 2 count as 15 units.
    return canvas ? d / canvas->scaleFactor() : d;
}

void PlayerController::HandleValidBrushMovement(float moveDistance) {
    double now = Now();
    double gap = now - lastDragTime;
    // Only time between close movements builds up the glare; a gap longer than stopFxDelay adds
    // nothing.
    if (gap <= stopFxDelay) timeGlare += static_cast<float>(gap);
    lastDragTime = lastMoveTime = now;
    accumulatedDistance += moveDistance;
    TryPlayParticleFx();
    TryPlaySoundFx();
    if (OnMovePlayer) OnMovePlayer();
    if (accumulatedDistance >= distanceThreshold) {
        // The surplus carries over to the next point: 90 units plus a move of 30 make 120, which
        // scores once and leaves 20.
        accumulatedDistance -= distanceThreshold;
        AddScore();
    }
}

void PlayerController::TryPlayParticleFx() {
    if (isPlayingFx) return;
    isPlayingFx = true;
    if (fxCat) fxCat->SetActive(true);
}

void PlayerController::TryPlaySoundFx() {
    if (soundPlaying_) return;
    soundPlaying_ = true;
    GameManagerBrushingCat* gm = GameManagerBrushingCat::Instance;
    if (!gm) return;
    if (gm->soundAll) gm->soundAll->PlayFxSoundLoop(0);
    if (isSoundIdle && gm->soundAllLoop) gm->soundAllLoop->PlayFxSoundLoop(0);
}

// Each effect has its own flag, so repeated calls do nothing more; Update relies on this by
// calling it every frame of a long pause.
void PlayerController::StopBrushFx() {
    if (isPlayingFx) {
        isPlayingFx = false;
        if (fxCat) fxCat->SetActive(false);
    }
    if (!soundPlaying_) return;
    soundPlaying_ = false;
    GameManagerBrushingCat* gm = GameManagerBrushingCat::Instance;
    if (!gm) return;
    if (gm->soundAll) gm->soundAll->StopFxSound();
    if (isSoundIdle && gm->soundAllLoop) gm->soundAllLoop->StopFxSound();
}

void PlayerController::AddScore() {
    if (OnScoreAdded) OnScoreAdded();
}

void PlayerController::Update() {
    if (!isBrushing) return;
    double now = Now();
    // With the default delays, a pause of 0.3 s stops the effects but keeps the distance gathered
    // so far; past 0.5 s that distance is lost too.
    if (now - lastMoveTime > idleResetDelay) accumulatedDistance = 0.0f;
    if (now - lastDragTime > stopFxDelay) StopBrushFx();
    if (timeGlare >= timeGlareMax) {
        GameManagerBrushingCat* gm = GameManagerBrushingCat::Instance;
        if (gm && gm->bossController) gm->bossController->Glare();
        // The old limit is subtracted before a new one is drawn, so the excess counts toward the
        // next glare: 2.6 s against 2.5 leaves 0.1.
        timeGlare -= timeGlareMax;
        timeGlareMax = engine().random().Range(2.0f, 4.0f);
    }
}

// Drops the stroke, the tap count and the glare time, so nothing from before the revive counts
// afterwards. Brushing resumes only with a new press, because isBrushing is false.
void PlayerController::Revive() {
    isBrushing = false;
    accumulatedDistance = 0.0f;
    clickCount = 0;
    firstClickTime = lastDragTime = lastMoveTime = 0.0;
    timeGlare = 0.0f;
    timeGlareMax = engine().random().Range(2.0f, 5.0f);
    StopBrushFx();
}

}  // namespace Minigame::BrushingCat
