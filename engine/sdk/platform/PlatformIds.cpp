/*
 * Makes random hexadecimal ids and keeps a chosen one in a file. LoadOrCreate trims what it reads
 * and calls the generator only when no usable text is found.
 */
#include "engine/sdk/platform/PlatformIds.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/sdk/platform/PlatformFiles.h"

namespace engine::sdk {

std::string PlatformIds::RandomHex(size_t length) {
    static const char* digits = "0123456789abcdef";
    std::random_device device;
    // Two draws from the device fill the upper and lower halves of the 64-bit seed.
    std::mt19937_64 gen((static_cast<uint64_t>(device()) << 32) ^ device());
    std::uniform_int_distribution<int> pick(0, 15);
    std::string id(length, '0');
    for (char& c : id) c = digits[pick(gen)];
    return id;
}

std::string PlatformIds::LoadOrCreate(const std::string& path, const std::function<std::string()>& generate) {
    if (auto stored = PlatformFiles::ReadText(path)) {
        std::string id = *stored;
        auto first = id.find_first_not_of(" \t\r\n");
        auto last = id.find_last_not_of(" \t\r\n");
        // For " ab\n" first is 1 and last is 2, so two characters are taken: "ab".
        if (first != std::string::npos) return id.substr(first, last - first + 1);
        Log::Warning("The id file " + path + " is empty; a new id is made");
    }
    std::string id = generate();
    PlatformFiles::WriteAtomically(path, id + "\n");
    return id;
}

}  // namespace engine::sdk
