/*
 * Looks styles up by a linear scan and hands out copies, so changing a returned style's name or
 * colours leaves the catalogue alone.
 */
#include "hub/ui/kit/transitions/ButtonStyleData.h"

namespace BosKE {

ButtonStyle ButtonStyleData::GetStyle(const std::string& name) const {
    for (const ButtonStyle& s : styles)
        if (s.styleName == name) return s;
    return {};
}

std::vector<std::string> ButtonStyleData::GetStyleNames() const {
    std::vector<std::string> names;
    for (const ButtonStyle& s : styles)
        if (!s.styleName.empty()) names.push_back(s.styleName);
    return names;
}

}  // namespace BosKE
