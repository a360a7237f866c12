/*
 * Stores one ad record as JSON text in the preferences and hands it back at most once.
 */
#include "core/data/AdInfo.h"

#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"

namespace Pelican {

AdInfo AdInfo::Save(engine::PreferenceStore& prefs, const std::string& location, int type,
                    const std::string& source) {
    AdInfo info{location, type, source};
    prefs.SetString(kKey, engine::ToJsonText(info));
    return info;
}

std::optional<AdInfo> AdInfo::Take(engine::PreferenceStore& prefs) {
    std::string text = prefs.GetString(kKey, "");
    std::optional<AdInfo> result;
    if (!text.empty()) {
        AdInfo info;
        if (engine::FromJsonText(text, info, kKey)) result = info;
    }
    // The key is emptied even when parsing failed, so a malformed record is not tried again at the
    // next call.
    prefs.SetString(kKey, "");
    return result;
}

}  // namespace Pelican
