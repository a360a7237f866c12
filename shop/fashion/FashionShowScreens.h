#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace Pelican::FashionScene {

struct Built;

// The show's screens after a duel: the photo and the album with its detail popup.
void BuildPhoto(engine::SceneObject* canvas, Built& built);
void BuildAlbum(engine::SceneObject* canvas, Built& built);
// The layers over every screen: the flying icons and the curtain; the unlock popup and the win screen at
// the end of dressing; the live-stream overlay; the touch sparkle.
void BuildCurtainAndFx(engine::SceneObject* canvas, Built& built);
void BuildUnlockAndWin(engine::SceneObject* canvas, Built& built);
void BuildLivePanel(engine::SceneObject* canvas);
void BuildTouchEffect(engine::SceneObject* canvas);

}  // namespace Pelican::FashionScene
