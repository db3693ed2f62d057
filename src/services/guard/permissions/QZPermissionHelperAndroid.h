#pragma once

#include "services/guard/permissions/IQZPermissionHelper.h"

/// Asks through the permission plug-in. The start-up scenes use one of their own before any module runs.
class QZPermissionHelperAndroid : public IQZPermissionHelper {
public:
    static constexpr std::string_view PluginName = "com.kestova.permissionhelper.PermissionHelper";

    void ShowAppSettings() override;
    bool HasPermission(const QZPermissionData& data) override;
    void RequestPermission(const QZPermissionData& data) override;
    bool CanRequestPermission(const QZPermissionData& data) override;
};
