#pragma once

#include "engine/Prelude.h"

/// Where a build plugs in a push service. The notices carry a notification's key and data.
class IQZBasePushNotificationsProxy : public Tracked {
public:
    /// With whether it succeeded, and the service's code.
    using Outcome = Callback<bool, int>;

    virtual void RegisterUserForPushNotifications(const std::string& userId, Outcome callback) = 0;
    virtual void UnregisterUserForPushNotifications(const std::string& userId, Outcome callback) = 0;

    Event<const std::string&, const std::string&> OnPushNotificationReceived;
    Event<const std::string&, const std::string&> OnPushNotificationOpened;
};

/// Reaches the push service. Without one nothing happens, and no callback is called.
class QZBasePushNotificationsProxyManager : public Tracked {
public:
    using Outcome = IQZBasePushNotificationsProxy::Outcome;

    static QZBasePushNotificationsProxyManager& Instance() { return RunValue<QZBasePushNotificationsProxyManager>(); }

    void Initialize();
    void RegisterUserForPushNotifications(const std::string& userId, Outcome callback);
    void UnregisterUserForPushNotifications(const std::string& userId, Outcome callback);

    Event<const std::string&, const std::string&> OnPushNotificationReceived;
    Event<const std::string&, const std::string&> OnPushNotificationOpened;

private:
    std::unique_ptr<IQZBasePushNotificationsProxy> proxy;
    bool isInitialized = false;
};
