#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Saves an encoded picture where the device's gallery lists it. Failures are logged and answered false.
class SaveImage2AndroidGallery {
public:
    enum class PictureOutputFormat { PNG, JPG };

    static constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";
    // From this Android version on pictures go through the media store.
    static constexpr int kMediaStoreVersion = 29;

    static bool SaveImageToAndroidGallery(const std::vector<uint8_t>& data,
                                          const std::string& imageNameWithFileExtension,
                                          PictureOutputFormat format);
};
