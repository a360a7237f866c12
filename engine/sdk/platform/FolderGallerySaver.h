#pragma once

#include <string>
#include <vector>

#include "engine/sdk/platform/GallerySaver.h"

namespace engine::sdk {

// Saves into a pictures folder on disk: by default the user's pictures folder ($HOME/Pictures/<app name>),
// or "Pictures" in the fallback folder when there is no home. A name already taken gets " (1)", " (2)" ...
// before its extension, as a gallery does.
class FolderGallerySaver : public GallerySaver {
public:
    FolderGallerySaver(const std::string& appName, const std::string& fallbackFolder);

    GallerySaveResult SaveRgba(int width, int height, const std::vector<uint8_t>& rgba,
                               const std::string& fileName) override;
    GallerySaveResult SaveEncoded(const std::vector<uint8_t>& data,
                                  const std::string& fileNameWithExtension) override;
    void SetPicturesFolder(const std::string& folder) override { folder_ = folder; }
    const std::string& PicturesFolder() const override { return folder_; }

    // Every file saved, in order: what the gallery was told about.
    const std::vector<std::string>& SavedFiles() const { return saved_; }

private:
    GallerySaveResult Write(const std::vector<uint8_t>& data, const std::string& fileName);

    std::string folder_;
    std::vector<std::string> saved_;
};

}  // namespace engine::sdk
