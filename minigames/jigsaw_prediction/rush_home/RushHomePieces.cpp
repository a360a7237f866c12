/*
 * Drives the houses, characters and drawn paths of a level. LevelManager::UpdateTheme walks the
 * start points, and each one hands its colour to its house, tints its line and has its pieces
 * rebuild their characters, with sprites and colours looked up in the manager's RushHomeData.
 * During drawing a start point keeps two records of a path: pathPoints for the ground and the
 * polyline for what is seen. Houses and characters are child objects that are destroyed and made
 * anew whenever their look changes.
 */
#include "minigames/jigsaw_prediction/rush_home/RushHomePieces.h"

#include <cmath>
#include <string>

#include "core/utilities/screen/ScaleNguocScreen.h"
#include "engine/core/Engine.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeManager.h"

namespace Minigames::TobiRK::RushHome {

namespace {

// Null when there is no manager or it has no data; the callers then use an empty sprite name or
// skip the step.
RushHomeData* Data() {
    RushHomeManager* m = RushHomeManager::Instance();
    return m && m->levelData ? m->levelData.get() : nullptr;
}

engine::SceneObject* SpriteChild(engine::SceneObject* parent, const std::string& name,
                                 const std::string& sprite, int order) {
    engine::SceneObject* o = parent->engine().CreateObject(name, parent->transform());
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(parent->engine()).Get(sprite);
    r->sortingOrder = order;
    return o;
}

constexpr float kShakeSeconds = 0.4f;

}  // namespace

// ---- EndPoint

void EndPoint::ShowHouse(const std::string& sprite) {
    if (objEnd) engine().Destroy(objEnd.get());
    objEnd = nullptr;
    // An empty name leaves the end point without a house, since the old one is already gone.
    if (sprite.empty()) return;
    objEnd = SpriteChild(gameObject(), "House", sprite, 5);
}

void EndPoint::ChangeObjEnd() {
    RushHomeData* data = Data();
    ShowHouse(data ? data->GetEndPointObject(pointColor) : std::string());
}

void EndPoint::ChangeObjEndSecond() {
    // Several characters can reach the same house, but its sprite needs swapping only on the first
    // arrival.
    if (isEndSecond) return;
    isEndSecond = true;
    RushHomeData* data = Data();
    ShowHouse(data ? data->GetEndPointObjectSecond(pointColor) : std::string());
}

void EndPoint::ShakeHouse() {
    ChangeObjEndSecond();
    RushHomeData* data = Data();
    RushHomeManager* manager = RushHomeManager::Instance();
    if (data && manager && !data->GetEndPointFx().empty()) {
        // The effect hangs under the manager and not the house, so the punch of the house's scale
        // below does not distort it.
        engine::SceneObject* fx = SpriteChild(manager->gameObject(), "FxEnd", data->GetEndPointFx(), 25);
        engine::Vector3 at = transform()->position();
        at.y += data->GetEndPointHeightAdd(ScaleNguocScreen::numScreen);
        fx->transform()->setPosition(at);
        float s = ScaleNguocScreen::numScreen;
        fx->transform()->setLocalScale({s, s, 1});
        engine().Destroy(fx, 1.0f);
    }
    // The house shakes: a punch of its scale by 0.1 over 0.4 s, 8 swings, elasticity 0.5.
    shake_.Kill(true);
    // The previous punch is finished off first; otherwise a second arrival within 0.4 s would
    // start from a half-changed scale and the house could settle at the wrong size.
    shake_ = engine::Tweens::DOPunchScale(transform(), {0.1f, 0.1f, 0}, kShakeSeconds, 8, 0.5f);
}

// Tests a circle against the square by measuring from p to the nearest point of the square. With
// the house at (0, 0), p at (1.0, 0.9) and radius 0.4, dx is 0.3 and dy 0.2, so 0.13 <= 0.16 is a
// hit. Inside the square both are 0, which hits even with radius 0.
bool EndPoint::Contains(engine::Vector2 p, float radius) const {
    engine::Vector3 c = transform()->position();
    float dx = std::max(std::fabs(p.x - c.x) - kHalfSize, 0.0f);
    float dy = std::max(std::fabs(p.y - c.y) - kHalfSize, 0.0f);
    return dx * dx + dy * dy <= radius * radius;
}

// ---- CharacterController

void CharacterController::SetRunning(bool running) {
    isRunning = running;
}

void CharacterController::SetFall() {
    isFalling = true;
    transform()->setLocalEulerAngles({0, 0, 90});
    if (skeletonView) skeletonView->color = engine::Color(0.55f, 0.55f, 0.55f, 1);
}

void CharacterController::ChangeSortingOrder(int order) {
    if (skeletonView) skeletonView->sortingOrder = order;
}

// ---- Piece

void Piece::Init(StartPoint* point) {
    startPoint = point;
    // Init runs again on every theme change, so the character of the last theme has to go first.
    // If the new theme gives no sprite, characterController stays null.
    if (characterController) engine().Destroy(characterController->gameObject());
    characterController = nullptr;
    RushHomeData* data = Data();
    std::string sprite = data && point ? data->GetCharacterTemplate(point->pointColor) : std::string();
    if (!sprite.empty()) {
        engine::SceneObject* look = SpriteChild(gameObject(), "Character", sprite, 10);
        auto* c = look->AddComponent<CharacterController>();
        c->skeletonView = look->GetComponent<engine::SpriteRenderer>();
        characterController = c;
    }
    // Half a turn about the y axis mirrors the flat sprite, so the character faces the other way.
    if (isRotate180) transform()->setLocalEulerAngles({0, 180, 0});
}

// ---- StartPoint

void StartPoint::SetUp() {
    if (linePolyline) linePolyline->Thickness = 0.4f * ScaleNguocScreen::numScreen;
    if (!txtNumMonster) return;
    // A count is of use only for a group, so a single character gets no label.
    if (pieces.size() < 2) {
        txtNumMonster->gameObject()->SetActive(false);
        return;
    }
    txtNumMonster->gameObject()->SetActive(true);
    // This first call takes numCharDone from -1 to 0, so a group of three starts at "0/3".
    SetTxtNumMonster();
}

bool StartPoint::ShouldAddPoint(engine::Vector2 point) const {
    if (pathPoints.empty()) return true;
    // The spacing keeps a slow drag from piling up points; a point exactly 0.25 away is still
    // refused.
    return engine::Vector2::Distance(point, pathPoints.back()) > kMinPointDistance;
}

void StartPoint::AddPoint(engine::Vector2 point) {
    pathPoints.push_back(point);
    if (linePolyline) linePolyline->AddPoint({point.x, point.y, 0});
}

void StartPoint::AddPointUp(engine::Vector2 point, bool isEnd) {
    pathPoints.push_back(point);
    // At a screen factor of 1 the line is raised by 1.9 * 0.3 = 0.57 units along the way and by
    // 1.0 * 0.3 = 0.3 at the house.
    float up = (isEnd ? 1.0f : 1.9f) * ScaleNguocScreen::numScreen;
    // The drawn line is raised to a character's head; the walked path stays on the ground.
    if (linePolyline) linePolyline->AddPoint({point.x, point.y + up * kCharacterRaiseScale, 0});
    if (isEnd) isEndPoint = true;
}

void StartPoint::ResetDrawing() {
    pathPoints.clear();
    if (!linePolyline) return;
    linePolyline->ClearPoints();
    // The polyline goes back to its base points, while pathPoints stays empty so that the next
    // point is accepted at any distance.
    linePolyline->AddPoints(listPoints);
}

void StartPoint::ShowHint(bool shown) {
    if (tutLine) tutLine->SetActive(shown);
}

void StartPoint::SetTxtNumMonster() {
    // Every call counts one more character, even without a label, so call it once per arrival and
    // not just to refresh the text.
    ++numCharDone;
    if (!txtNumMonster) return;
    std::string text = std::to_string(numCharDone);
    text.append("/").append(std::to_string(pieces.size()));
    txtNumMonster->text = text;
}

void StartPoint::ChangeLineColor() {
    RushHomeData* data = Data();
    if (linePolyline && data) linePolyline->color = data->GetLineColor(pointColor);
}

void StartPoint::CreateCharacter() {
    for (auto& piece : pieces)
        if (piece) piece->Init(this);
}

void StartPoint::ChangeColorEndPoint() {
    if (endPoint) endPoint->pointColor = pointColor;
}

// ---- LevelManager

void LevelManager::UpdateTheme() {
    for (size_t i = 0; i < allStartPoints.size(); ++i) {
        StartPoint* point = allStartPoints[i].get();
        if (!point) continue;
        // The colour must reach the house before ChangeObjEnd below, which picks the house sprite
        // by that colour.
        point->ChangeColorEndPoint();
        point->ChangeLineColor();
        point->CreateCharacter();
        // Start point i belongs to end point i; the bounds test allows for a shorter list of
        // houses.
        if (i < allEndPoints.size() && allEndPoints[i]) allEndPoints[i]->ChangeObjEnd();
    }
}

void LevelManager::ShowHint() {
    for (auto& p : allStartPoints)
        if (p) p->ShowHint(true);
}

void LevelManager::HideHint() {
    for (auto& p : allStartPoints)
        if (p) p->ShowHint(false);
}

}  // namespace Minigames::TobiRK::RushHome
