/*
 * Checks a picture's bytes, file name and requested format, then hands the bytes unchanged to the
 * platform's gallery service. The argument checks need no engine and run first, so a bad argument
 * is refused before the platform is touched.
 */
#include "services/analytics/SaveImage2AndroidGallery.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"

namespace {

// Returns the text after the last dot in lower case, so "Shot.JPG" gives "jpg". A name with no
// dot, with its last dot in front as in ".png", or with a trailing dot gives an empty string,
// which the caller refuses.
std::string Extension(const std::string& name) {
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return "";
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

}  // namespace

bool SaveImage2AndroidGallery::SaveImageToAndroidGallery(const std::vector<uint8_t>& data,
                                                         const std::string& imageNameWithFileExtension,
                                                         PictureOutputFormat format) {
    if (data.empty()) {
        engine::Log::Error("The input data is not valid. Please check the data and try again.");
        return false;
    }
    std::string ext = Extension(imageNameWithFileExtension);
    if (ext.empty()) {
        engine::Log::Error(
            "The imageNameWithFileExtension must have a file extension, such as \".png\" or \".jpg\".");
        return false;
    }
    // The format is compared with the name's extension, not with the bytes: "a.jpeg" passes as JPG
    // and fails as PNG.
    bool png = ext == "png";
    bool jpg = ext == "jpg" || ext == "jpeg";
    if ((format == PictureOutputFormat::PNG && !png) || (format == PictureOutputFormat::JPG && !jpg)) {
        engine::Log::Error("The image output format is not supported.");
        return false;
    }
    engine::Engine* e = engine::Engine::Current();
    if (!e) return false;
    auto& platform = e->System<engine::PlatformServices>();
    // The version chooses just the log wording; the save call is the same for both. If SDK_INT
    // yields no value, the media-store version is assumed.
    int sdk = engine::sdk::AndroidBridge::ValueOr<int32_t>(
        platform.android().GetStaticField(kBuildVersionClass, "SDK_INT"), kMediaStoreVersion);
    engine::Log::Info(sdk >= kMediaStoreVersion ? "Save image to Android gallery by new method."
                                                : "Save image to Android gallery by old method.");
    engine::sdk::GallerySaveResult result = platform.gallery().SaveEncoded(data, imageNameWithFileExtension);
    if (!result.ok) {
        if (sdk >= kMediaStoreVersion)
            engine::Log::Error("Insert the image to external content uri failed. " + result.error);
        else
            engine::Log::Error("Error on saving the image to external storage: " + result.error);
        return false;
    }
    return true;
}
