#pragma once

#include "engine/base/Event.h"
#include "services/guard/permissions/QZPermissionData.h"

/// One platform's way of asking for permissions.
class IQZPermissionHelper : public Tracked {
public:
    virtual void ShowAppSettings() = 0;
    virtual bool HasPermission(const QZPermissionData& data) = 0;
    /// The answer comes in a later frame.
    virtual void RequestPermission(const QZPermissionData& data) = 0;
    /// False once the user has refused for good.
    virtual bool CanRequestPermission(const QZPermissionData& data) = 0;

    // With the permission's type.
    Event<const std::string&> OnAuthorized;
    Event<const std::string&> OnDenied;
};
