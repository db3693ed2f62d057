/*
 * Picks one push service from the implementations in the build and passes calls down to it and its
 * two events up. Listeners subscribe to the manager, so they need not know which service was
 * chosen or whether there is one.
 */
#include "shell/framework/proxies/QZBasePushNotificationsProxyManager.h"

#include "common/helpers/QZLogger.h"

void QZBasePushNotificationsProxyManager::Initialize() {
    // The flag is set before the search, so a run that finds no service does not search again.
    if (std::exchange(isInitialized, true)) return;
    auto proxies = Implementations<IQZBasePushNotificationsProxy>();
    if (proxies.empty()) return;
    // Only the first implementation is kept; any others are dropped with the local list.
    proxy = std::move(proxies.front());
    proxy->OnPushNotificationReceived.Add(
        this, [this](const std::string& key, const std::string& data) { OnPushNotificationReceived.Raise(key, data); });
    proxy->OnPushNotificationOpened.Add(
        this, [this](const std::string& key, const std::string& data) { OnPushNotificationOpened.Raise(key, data); });
    QZLogger::Log("QZBasePushNotificationsProxyManager",
                  "Selected QZPushNotificationsProxy: " + ClassName(typeid(*proxy)));
}

void QZBasePushNotificationsProxyManager::RegisterUserForPushNotifications(const std::string& userId,
                                                                           Outcome callback) {
    if (proxy) proxy->RegisterUserForPushNotifications(userId, std::move(callback));
}

void QZBasePushNotificationsProxyManager::UnregisterUserForPushNotifications(const std::string& userId,
                                                                             Outcome callback) {
    if (proxy) proxy->UnregisterUserForPushNotifications(userId, std::move(callback));
}
