/*
 * The live count falls as captures are destroyed, while the number used for names only rises, so a
 * name is not reused: ScreenCapture1, ScreenCapture2.
 */
#include "core/utilities/screen/CapturedTexture.h"

namespace {
int liveTextures = 0;
int nextTexture = 0;
}  // namespace

CapturedTexture::CapturedTexture(int width, int height, engine::Rect source)
    : width_(width),
      height_(height),
      source_(source),
      name_("ScreenCapture" + std::to_string(++nextTexture)) {
    ++liveTextures;
}

CapturedTexture::~CapturedTexture() {
    --liveTextures;
}

int CapturedTexture::LiveCount() {
    return liveTextures;
}
