#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdk {

struct GallerySaveResult {
    bool ok = false;
    std::string path;   // where the picture went
    std::string error;  // why it did not
};

// Saves pictures where the device's gallery lists them.
class GallerySaver {
public:
    virtual ~GallerySaver() = default;

    // Encodes the RGBA pixels (rows top to bottom) as PNG; the name gets ".png" when it has no extension.
    virtual GallerySaveResult SaveRgba(int width, int height, const std::vector<uint8_t>& rgba,
                                       const std::string& fileName) = 0;
    // Saves an already encoded PNG or JPEG; the extension of the name says which.
    virtual GallerySaveResult SaveEncoded(const std::vector<uint8_t>& data,
                                          const std::string& fileNameWithExtension) = 0;

    virtual void SetPicturesFolder(const std::string& folder) = 0;
    virtual const std::string& PicturesFolder() const = 0;
};

}  // namespace engine::sdk
