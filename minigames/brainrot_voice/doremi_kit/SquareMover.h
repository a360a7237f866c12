#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenShortcuts.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class MicrophoneInput;

namespace TobiRK::Minigame::DoReMi {

// What the balls of the DoReMi runners share. The ball keeps x = 0 while its map scrolls past; only its
// height changes. Silent falls, singing holds the height the last wall asked for, shouting rises to the top;
// after the finish it sinks to the ground and hops twice. The colliders it meets are told apart by tag.
class SquareMover : public engine::Component {
public:
    bool isPlayFx = false;
    // The ball's animated child and its looping bounce.
    engine::Ref<engine::SceneObject> animChild;
    engine::TweenHandle dotweenAnim;
    bool isDoneGame = false;
    int numSoSanh = 1;
    float numVoiceMove = 4.0f;
    float numVoiceGet = 4.0f;
    engine::Ref<MicrophoneInput> microInput;
    bool isDone = false;

    // The microphone level scaled to the ball's range: level x 30, clamped to [0, 8].
    float Voice();

protected:
    // Back at the start, with the map, at the middle voice height.
    void ResetBall(engine::Transform* map);
    // Steps the height towards `height` at `rate` units a second.
    void MoveTo(float height, float rate, float dt);
    // Eases the animated child back to the ball's centre.
    void ReturnChild(float dt);
    void PlayAnim(bool playing);
    // One step of the voice mode: a voice from `quiet` up to 7 eases the held height towards `hold` by
    // `approach` a second and lifts the ball to it; below `quiet` the ball falls, above 7 it rises to `top`.
    void StepVoice(float dt, float quiet, float hold, float approach, float top);
    // After the finish: down to the ground, then a hop of `firstHop` and one of `secondHop`.
    void Land(float dt, float firstHop, float secondHop);
    // What a collider the ball enters does: an obstacle knocks the ball back, the finish wins once, a note
    // is taken, and a wall sets the height the singing ball holds.
    void Touch(engine::SceneObject* other);
    // An obstacle was hit: the map and camera are pushed back.
    virtual void KnockBack() = 0;
    virtual void Win() = 0;
    // A note was taken; `before` is the note count before it.
    virtual void OnShapeTaken(int before) { (void)before; }

    // Pushes the map back by 7 and the camera by 2 along the run over half a second (`move` is the
    // engine's move along that axis); the camera stops following meanwhile.
    template <typename Follow>
    static void PushBack(engine::Transform* map, engine::Ref<Follow> follow,
                         engine::TweenHandle (*move)(engine::Transform*, float, float)) {
        if (map) move(map, 7.0f, 0.5f).SetRelative(true);
        if (!follow) return;
        follow->isFollow = false;
        move(follow->transform(), 2.0f, 0.5f)
            .SetRelative(true)
            .SetEase(engine::Ease::Linear)
            .OnComplete([follow] {
                if (follow) follow->isFollow = true;
            });
    }
};

// Destroys the holder (the parent) of an obstacle collider, tagged "BoxCheckItem", that scrolled past the
// ball; any other collider is left alone.
void DestroyPassedHolder(engine::Component* collider);

}  // namespace TobiRK::Minigame::DoReMi
