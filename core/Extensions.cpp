/*
 * Parses colour text, snaps and limits numbers, searches string lists, tests a point against a
 * box, and passes sprite, layout and saved-data requests on to the engine. The functions hold no
 * state between calls and can be used in any order. Colour text that cannot be read is logged and
 * answered with white, and the wrappers return quietly when what they work on is missing.
 */
#include "core/Extensions.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Pelican {

engine::Color Extensions::StringToColor(const std::string& text) {
    if (text.size() < 6) {
        engine::Log::Warning("StringToColor: '" + text + "' is not a colour text.");
        return engine::Color::white();
    }
    // Cuts by position: five characters in front and one at the end, so "RGBA(1, 0, 0, 1)" leaves
    // "1, 0, 0, 1". The size test above keeps size() - 6 from wrapping around.
    std::string inner = text.substr(5, text.size() - 6);
    float c[4] = {0, 0, 0, 0};
    std::stringstream ss(inner);
    std::string part;
    int i = 0;
    while (i < 4 && std::getline(ss, part, ',')) {
        char* end = nullptr;
        float v = std::strtof(part.c_str(), &end);
        // strtof skips leading spaces, so " 0" is read as 0; the end pointer stays at the start
        // only when no number was found.
        if (end == part.c_str()) {
            engine::Log::Warning("StringToColor: '" + text + "' has a component that is not a number.");
            return engine::Color::white();
        }
        // A component of 500 becomes 0.5, while exactly 1 stays 1.
        c[i++] = v > 1.0f ? v / 1000.0f : v;
    }
    if (i < 4) {
        engine::Log::Warning("StringToColor: '" + text + "' has fewer than four components.");
        return engine::Color::white();
    }
    return {c[0], c[1], c[2], c[3]};
}

// The cast drops the fraction, so the result is the multiple of step nearest to zero's side: 19
// with step 5 gives 3.8, then 3, then 15, and -7 gives -5. A zero step returns 0 before the
// division.
int Extensions::Round(float value, int step) {
    if (step == 0) return 0;
    return step * static_cast<int>(value / static_cast<float>(step));
}

int Extensions::Claim(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Extensions::Claim(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

bool Extensions::Containss(const std::vector<std::string>* list, const std::string& text) {
    if (!list) return false;
    return Contains(*list, text);
}

// Matches substrings, not whole entries: "hat" is found in "chat". Empty text matches the first
// entry, but an empty list still gives false.
bool Extensions::Contains(const std::vector<std::string>& list, const std::string& text) {
    bool found = false;
    for (const auto& s : list)
        if (s.find(text) != std::string::npos) found = true;
    return found;
}

// The centre is the middle of the top edge, and the box hangs down from it. With c at (0, 10),
// width 4 and height 3 it accepts x from -2 to 2 and y from 7 to 10, edges included; z is ignored.
bool Extensions::InStickBound(engine::Vector3 p, engine::Vector3 c, float width, float height) {
    return c.y - height <= p.y && p.y <= c.y && std::fabs(p.x - c.x) <= width / 2.0f;
}

engine::SpriteRef Extensions::ConvertToSprite(const std::string& textureName, int width, int height) {
    auto sprite = std::make_shared<engine::Sprite>(textureName);
    sprite->textureName = textureName;
    sprite->size = {static_cast<float>(width), static_cast<float>(height)};
    sprite->pivot = {0.0f, 0.0f};
    return sprite;
}

void Extensions::UpdateUI(engine::LayoutGroup* group) {
    if (!group) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
        group->gameObject()->GetComponent<engine::RectTransform>());
}

// Only the file name of the path is handed to the engine's data store; the directory part is
// dropped.
void Extensions::ClearDataJsons() {
    std::string path = Utilities::Helper::pathJsonData();
    engine::Engine* e = engine::Engine::Current();
    if (!e || path.empty()) return;
    e->data().WriteTextAtomic(std::filesystem::path(path).filename().string(), "");
}

}  // namespace Pelican
