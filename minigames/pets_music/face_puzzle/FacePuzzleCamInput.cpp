/*
 * Shows the device camera in the puzzle and turns one frame of it into sprites for the face. Init
 * opens the camera at once if permission is held, or asks and opens it a frame after the grant.
 * Fit sizes and turns the live view and keeps the angle and flip it used. Capture applies the same
 * two values to the copied frame, so the still picture matches the view, then cuts a region for
 * each target and shuts the camera down.
 */
#include "minigames/pets_music/face_puzzle/FacePuzzleCamInput.h"

#include <algorithm>
#include <cstring>

#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/CameraDevice.h"
#include "engine/device/CameraTexture.h"
#include "engine/device/Permissions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleUIControl.h"

namespace Minigame::KirPA {

using engine::device::Permissions;

namespace {

// The camera frame as the live view shows it: the view's rotation (x, 0, a) turns it by a about z first,
// then, for x = 180, upside down. A quarter turn exchanges the picture's sides.
std::shared_ptr<engine::Texture2D> AsShown(const engine::Texture2D& frame, int angle, bool upsideDown) {
    const int w = frame.width(), h = frame.height();
    // Rounds to the nearest quarter turn after bringing the angle into 0 to 359: 80 gives 125 / 90
    // = 1, -90 gives 315 / 90 = 3, and 350 gives 4, which wraps to 0.
    const int quarter = (((angle % 360) + 360) % 360 + 45) / 90 % 4;
    const bool sideways = quarter % 2 == 1;
    const int outW = sideways ? h : w, outH = sideways ? w : h;
    auto out = std::make_shared<engine::Texture2D>(outW, outH, engine::Color::clear(), "FacePuzzleSelfie");
    static constexpr int kCos[] = {1, 0, -1, 0};
    static constexpr int kSin[] = {0, 1, 0, -1};
    const int c = kCos[quarter], s = kSin[quarter];
    const uint8_t* src = frame.data();
    uint8_t* dst = out->mutableData();
    // Walks the output and looks up the source of each pixel, so no output pixel is left unfilled.
    // For a 4 by 2 frame and one quarter turn the output is 2 by 4: at i = j = 0, dx = -1 and dy =
    // -3, so px = -3 and py = 1, which reads source x = 0, y = 1.
    for (int j = 0; j < outH; ++j)
        for (int i = 0; i < outW; ++i) {
            // Pixel centres at twice their offset from the middle, so every step stays whole.
            int dx = 2 * i + 1 - outW, dy = 2 * j + 1 - outH;
            // The view flips last, so going backwards the flip is undone first.
            if (upsideDown) dy = -dy;
            int px = dx * c + dy * s, py = dy * c - dx * s;  // turned back by the angle
            int x = std::clamp((px + w - 1) / 2, 0, w - 1), y = std::clamp((py + h - 1) / 2, 0, h - 1);
            std::memcpy(
                dst + 4 * (static_cast<size_t>(j) * static_cast<size_t>(outW) + static_cast<size_t>(i)),
                src + 4 * (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)), 4);
        }
    out->MarkChanged(0, outH);
    out->Apply();
    return out;
}

void Warn(bool show) {
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    if (manager && manager->UIControl) manager->UIControl->ShowWarning(show);
}
}  // namespace

void FacePuzzleCamInput::Init() {
    Permissions& permissions = engine().System<engine::PlatformServices>().permissions();
    if (permissions.HasPermission(Permissions::kCamera)) {
        if (imgCam) imgCam->gameObject()->SetActive(true);
        Open();
        return;
    }
    Pelican::Utilities::Helper::IsPausePermission = true;
    engine::Ref<FacePuzzleCamInput> self = this;
    Permissions::Callbacks callbacks;
    // The answer may come after this component is gone, so the callback checks its reference
    // before starting the coroutine.
    callbacks.granted = [self](const std::string&) {
        if (self) self->StartCoroutine(self->OpenNextFrame());
    };
    callbacks.denied = [](const std::string&) {
        engine::Log::Warning("Face puzzle: the player refused the camera.");
        Warn(true);
    };
    callbacks.deniedForGood = callbacks.denied;
    permissions.Request(Permissions::kCamera, std::move(callbacks));
}

engine::Routine FacePuzzleCamInput::OpenNextFrame() {
    // Leaves the permission callback before the camera is touched; the opening happens on the next
    // frame.
    co_await engine::NextFrame();
    Warn(false);
    if (imgCam) imgCam->gameObject()->SetActive(true);
    Open();
}

void FacePuzzleCamInput::Open() {
    isOpenCamera = true;
    engine::device::CameraDevice& camera = engine().System<engine::PlatformServices>().camera();
    auto devices = camera.Devices();
    // The first front camera wins and ends the search. A texture from an earlier opening is
    // stopped before it is replaced.
    for (const auto& d : devices)
        if (d.isFrontFacing) {
            if (webcamTexture) webcamTexture->Stop();
            webcamTexture = camera.Open(d.name, 1920, 1080, 30);
            if (!webcamTexture) return;
            targetDevice = d.name;
            if (imgCam) {
                imgCam->textureName = "camera:" + d.name;
                // The size comes from the opened texture, not from the 1920 by 1080 asked for.
                imgCam->textureSize = {static_cast<float>(webcamTexture->Width()),
                                       static_cast<float>(webcamTexture->Height())};
            }
            webcamTexture->Play();
            Fit();
            return;
        }
    // Reached only without a front camera; a texture that is already held is kept.
    if (!webcamTexture && !devices.empty()) {
        webcamTexture = camera.Open(devices.front().name, 1920, 1080, 30);
        if (!webcamTexture) return;
        targetDevice = devices.front().name;
        if (imgCam) {
            imgCam->textureName = "camera:" + targetDevice;
            imgCam->textureSize = {static_cast<float>(webcamTexture->Width()),
                                   static_cast<float>(webcamTexture->Height())};
        }
        webcamTexture->Play();
    }
    if (devices.empty()) engine::Log::Warning("Face puzzle: the device has no camera.");
}

void FacePuzzleCamInput::Fit() {
    // A height of 0 would break the ratio below, so the view and the stored angle stay as they
    // were.
    if (!webcamTexture || !imgCam || webcamTexture->Height() == 0) return;
    int a = webcamTexture->VideoRotationAngle();
    viewAngle_ = a;
    viewUpsideDown_ = !webcamTexture->VideoVerticallyMirrored();
    imgCam->transform()->setLocalEulerAngles({viewUpsideDown_ ? 180.0f : 0.0f, 0.0f, static_cast<float>(a)});
    float r = static_cast<float>(webcamTexture->Width()) / static_cast<float>(webcamTexture->Height());
    engine::Vector2 box = displayBox ? displayBox->rect().size() : engine::Vector2{0, 0};
    bool sideways = ((a % 180) + 180) % 180 == 90;
    // The picture must cover the whole box, so one side may stick out. These are the box sides
    // along the picture's own width and height. For a 1920 by 1080 frame turned 90 degrees in a
    // 600 by 900 box, along is 900 and across 600; 1.78 * 600 = 1067 exceeds 900, so the size is
    // 1067 by 600 before the turn.
    float along = sideways ? box.y : box.x;
    float across = sideways ? box.x : box.y;
    engine::Vector2 size =
        r * across > along ? engine::Vector2{r * across, across} : engine::Vector2{along, along / r};
    if (auto* rect = imgCam->rectTransform()) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    }
}

bool FacePuzzleCamInput::IsReady() const {
    return webcamTexture && webcamTexture->IsPlaying();
}

void FacePuzzleCamInput::DoCapture() {
    StartCoroutine(Capture());
}

engine::Routine FacePuzzleCamInput::Capture() {
    co_await engine::EndOfFrame();
    // The texture is checked after the wait, since it may have gone by the end of the frame.
    if (!webcamTexture) co_return;
    // The camera frame at the camera's own size, turned as the live view showed it.
    engine::Texture2D frame(webcamTexture->Width(), webcamTexture->Height());
    // A failed copy leaves the sprites untouched and the camera running.
    if (!frame.CopyFrom(*webcamTexture)) co_return;
    picture_ = AsShown(frame, viewAngle_, viewUpsideDown_);
    const float w = static_cast<float>(picture_->width()), h = static_cast<float>(picture_->height());
    for (CaptureTarget& target : captureImages) {
        if (!target.renderer) continue;
        // Regions are fractions of the turned picture: x = 0.25 and width = 0.5 on a picture 1080
        // wide start at pixel 270 and span 540.
        engine::Rect pixels(target.region.x * w, target.region.y * h, target.region.width * w,
                            target.region.height * h);
        // Chosen so that the sprite comes out worldWidth units wide: 540 pixels over 2 units gives
        // 270 per unit. Without a width it is 100.
        float ppu = target.worldWidth > 0.0f ? pixels.width / target.worldWidth : 100.0f;
        target.renderer->sprite = engine::Texture2D::CreateSprite(picture_, pixels, {0.5f, 0.5f}, ppu);
        target.renderer->color = engine::Color::white();
        target.renderer->gameObject()->SetActive(true);
    }
    // The camera stops only once its frame has been copied, and this object is switched off last,
    // with the sprites already in place.
    webcamTexture->Stop();
    gameObject()->SetActive(false);
}

void FacePuzzleCamInput::OnDestroy() {
    // Releases a camera still running when the player leaves without taking a picture.
    if (webcamTexture) webcamTexture->Stop();
}

}  // namespace Minigame::KirPA
