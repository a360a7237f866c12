/*
 * Registers two platform channels and schedules or updates a notification on either, due 24 hours
 * after the call. Start loads the stored ids before it sends, because SendOnChannel asks the
 * platform about the old id to choose what to do. Both senders write the returned id back to the
 * preferences, where the next run picks it up.
 */
#include "services/analytics/notifications/NotificationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"

namespace Pelican::Notifications {

void NotificationManager::Start() {
    if (isDestroy) return;
    auto& service = engine().System<engine::PlatformServices>().notifications();
    // The channels are registered before the first send refers to one by name.
    service.RegisterChannel(luckyChanel);
    service.RegisterChannel(openAppChanel);
    identifierOpenApp = engine().prefs().GetInt(kOpenAppIdKey, 0);
    identifierSpin = engine().prefs().GetInt(kSpinIdKey, 0);
    SendNotiOpenApp();
}

void NotificationManager::SendNotiOpenApp() {
    identifierOpenApp = SendOnChannel(identifierOpenApp, CHANNEL_OPEN_APP);
    engine().prefs().SetInt(kOpenAppIdKey, identifierOpenApp);
}

void NotificationManager::SendNotiLuckyWheel() {
    identifierSpin = SendOnChannel(identifierSpin, CHANNEL_LUCKY);
    engine().prefs().SetInt(kSpinIdKey, identifierSpin);
}

int NotificationManager::SendOnChannel(int identifier, const char* channel) {
    // Both channels take their texts from the Spin entry.
    const DataNoti* texts = nullptr;
    if (data) {
        auto it = data->DictDataNoti.find(TypeNoti::Spin);
        if (it != data->DictDataNoti.end()) texts = &it->second;
    }
    if (!texts || texts->ListTitles.empty() || texts->ListContents.empty()) {
        engine::Log::Error("NotificationManager: no notification texts for the Spin entry");
        // The old id is handed back, so the caller stores it unchanged.
        return identifier;
    }
    auto& random = engine().random();
    engine::sdk::LocalNotification n;
    // Title and content are drawn separately, so the two lists need not be equally long; the check
    // above makes sure neither is empty.
    n.title =
        texts->ListTitles[static_cast<size_t>(random.Range(0, static_cast<int>(texts->ListTitles.size())))];
    n.text = texts->ListContents[static_cast<size_t>(
        random.Range(0, static_cast<int>(texts->ListContents.size())))];
    n.fireTime = engine().clock().Now().AddHours(24);
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.channel = channel;

    auto& service = engine().System<engine::PlatformServices>().notifications();
    switch (service.GetStatus(identifier)) {
        case engine::sdk::NotificationStatus::Scheduled:
            // Reusing the id moves the waiting notification to the new time instead of adding a
            // second one.
            n.id = identifier;
            service.Update(identifier, n);
            return identifier;
        case engine::sdk::NotificationStatus::Delivered:
            service.Cancel(identifier);
            return identifier;
        case engine::sdk::NotificationStatus::Unknown:
            // The platform's new id replaces the unknown one, and the caller stores it.
            return service.Schedule(n);
    }
    return identifier;
}

}  // namespace Pelican::Notifications
