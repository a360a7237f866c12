/*
 * Turns icon text into a texture by way of a cache lookup, Base64 decoding and PNG decoding, in
 * that order.
 */
#include "hub/ui/kit/timeline/DottUtils.h"

#include <cstdint>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/texture/PngDecoder.h"

namespace Dott {

engine::TextureRef DottUtils::ImageFromString(const std::string& source) {
    if (auto it = Cache.find(source); it != Cache.end()) return it->second;
    std::vector<uint8_t> bytes;
    engine::TextureRef texture;
    if (!engine::Base64::Decode(source, bytes))
        engine::Log::Error("DottUtils: an icon text is not Base64; no icon is shown.");
    else
        texture = engine::PngDecoder::Decode(bytes, "DottIcon");
    // Also reached when decoding failed, so the next call with that text ends at the lookup.
    Cache.emplace(source, texture);
    return texture;
}

}  // namespace Dott
