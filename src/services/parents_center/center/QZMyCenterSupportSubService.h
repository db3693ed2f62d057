#pragma once

#include "services/parents_center/center/QZMyCenterData.h"
#include "services/parents_center/center/QZMyCenterMarketingPopup.h"
#include "shell/framework/modules/IServiceImplementer.h"

/// The center's Support entry, which opens the support site, or the game's own support page where none is set.
class QZMyCenterSupportSubService : public Tracked, public IQZMyCenterSubService, public IServiceImplementer {
public:
    /// Also the key under which the record is kept.
    static constexpr std::string_view ClassName = "QZMyCenterSupportSubService";
    static constexpr std::string_view SupportButtonName = "MyCenterSupportButtonContent";

    void Launch();
    void ApplyBackendData(const QZMyCenterSupportData& supportData);
    void CacheSupportData();

    bool IsShowing() const override { return isShowing; }
    std::string ServiceName() const override { return "Support"; }
    int ServiceOrder() const override { return 40; }

    const QZMyCenterSupportData& SupportData() const { return supportData; }

private:
    void HandleOnSupportButton();
    void HandleOnWebViewClosed(int webViewId);
    void HandleOnPageClosed();
    void HandleOnAllServicesDisabled();
    void SetShowing(bool showing);

    QZMyCenterSupportData supportData;
    int currentWebViewId = -1;
    bool isShowing = false;
};

namespace SupportAnalytics {
inline constexpr char MyCenter_SupportCenter_Tap_EventName[] = "MyCenter_SupportCenter_Tap";
void SendMyCenterSupportCenterTapEvent();
} // namespace SupportAnalytics
