/*
 * Saves pictures into one folder fixed at construction. SaveRgba encodes raw pixels as PNG, while
 * SaveEncoded checks that ready-made data matches its file extension; both then go through Write,
 * which creates the folder, picks an unused name and records the saved path. Each refusal passes
 * through Failure, which logs the error and returns it in the result.
 */
#include "engine/sdk/platform/FolderGallerySaver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/sdk/platform/PlatformFiles.h"
#include "engine/sdk/platform/PngEncoder.h"

namespace engine::sdk {
namespace {

namespace fs = std::filesystem;

std::string LowerExtension(const std::string& name) {
    std::string ext = fs::path(name).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Refusing separators and the dot names keeps the joined path directly inside the pictures folder.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

GallerySaveResult Failure(const std::string& error) {
    Log::Error("Gallery: " + error);
    return {false, "", error};
}

}  // namespace

FolderGallerySaver::FolderGallerySaver(const std::string& appName, const std::string& fallbackFolder) {
    const char* home = std::getenv("HOME");
    // An unset and an empty HOME are treated alike. The fallback path leaves out the app name.
    if (home && *home) {
        folder_ = (fs::path(home) / "Pictures" / appName).string();
    } else {
        folder_ = (fs::path(fallbackFolder) / "Pictures").string();
    }
}

GallerySaveResult FolderGallerySaver::SaveRgba(int width, int height, const std::vector<uint8_t>& rgba,
                                               const std::string& fileName) {
    if (!IsPlainFileName(fileName)) return Failure("\"" + fileName + "\" is not a file name");
    std::string name = fileName;
    std::string ext = LowerExtension(name);
    // A name such as ".png" counts as having no extension, so it becomes ".png.png".
    if (ext.empty()) {
        name += ".png";
    } else if (ext != ".png") {
        return Failure("pixels are saved as PNG, not as " + ext);
    }
    std::vector<uint8_t> png = PngEncoder::EncodeRgba(width, height, rgba);
    // An empty result is the encoder's sign of failure, reported here with the size and byte
    // count.
    if (png.empty()) {
        return Failure("the image of " + std::to_string(width) + " x " + std::to_string(height) + " with " +
                       std::to_string(rgba.size()) + " bytes is not valid RGBA");
    }
    return Write(png, name);
}

GallerySaveResult FolderGallerySaver::SaveEncoded(const std::vector<uint8_t>& data,
                                                  const std::string& fileNameWithExtension) {
    if (!IsPlainFileName(fileNameWithExtension)) {
        return Failure("\"" + fileNameWithExtension + "\" is not a file name");
    }
    std::string ext = LowerExtension(fileNameWithExtension);
    if (ext.empty()) return Failure("the file name \"" + fileNameWithExtension + "\" has no extension");
    static const uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};
    // A full PNG signature is eight bytes long, hence the minimum size, though only the first four
    // are compared. The size tests come first so that short data is not read past its end.
    bool png = data.size() >= 8 && std::equal(kPngSignature, kPngSignature + 4, data.begin());
    bool jpeg = data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    if (ext == ".png") {
        if (!png) return Failure("the data is not a PNG picture");
    } else if (ext == ".jpg" || ext == ".jpeg") {
        if (!jpeg) return Failure("the data is not a JPEG picture");
    } else {
        return Failure("the format " + ext + " is not supported");
    }
    return Write(data, fileNameWithExtension);
}

GallerySaveResult FolderGallerySaver::Write(const std::vector<uint8_t>& data, const std::string& fileName) {
    if (!PlatformFiles::EnsureFolder(folder_))
        return Failure("the pictures folder " + folder_ + " cannot be used");
    fs::path stem = fs::path(fileName).stem();
    std::string ext = fs::path(fileName).extension().string();
    fs::path target = fs::path(folder_) / fileName;
    std::error_code ec;
    // If "cat.png" exists, "cat (1).png" is tried, then "cat (2).png"; the number always goes on
    // the original stem. With the error_code overload a failed lookup counts as not existing,
    // which ends the loop and leaves the write to report trouble.
    for (int n = 1; fs::exists(target, ec); ++n) {
        target = fs::path(folder_) / (stem.string() + " (" + std::to_string(n) + ")" + ext);
    }
    std::string text(data.begin(), data.end());
    if (!PlatformFiles::WriteAtomically(target.string(), text)) {
        return Failure("the picture could not be written to " + target.string());
    }
    // Reached only after a successful write, so failed saves are not recorded. The path may carry
    // a number the caller did not ask for.
    saved_.push_back(target.string());
    return {true, target.string(), ""};
}

}  // namespace engine::sdk
