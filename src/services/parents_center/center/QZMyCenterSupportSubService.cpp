/*
 * Offers the Support entry to the center and opens a support page when it is tapped. Launch
 * publishes the button's face and its handler through the hub. A tap leads to a web view or,
 * without a usable web address, to the packaged page. Either way isShowing blocks further taps
 * until the matching close handler clears it.
 */
#include "services/parents_center/center/QZMyCenterSupportSubService.h"

#include "common/events/FrameworkEvents.h"
#include "engine/data/Json.h"
#include "engine/services/Preferences.h"
#include "engine/services/Url.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "services/parents_center/center/QZMyCenterPackagedPage.h"
#include "services/parents_center/center/QZMyCenterUI.h"

namespace {

using Hub = QZBaseEventAggregator;
using Service = QZMyCenterSupportSubService;

} // namespace

void QZMyCenterSupportSubService::Launch() {
    const Ref<Object> face = Template::Get(SupportButtonName).Instantiate();
    // The handler drops this again, so each launch has one subscription of its own.
    Hub::GetEvent<OnAllServicesDisabled>().Subscribe(this, &Service::HandleOnAllServicesDisabled);
    Hub::GetEvent<OnSecondaryServiceInitialized>().Publish(ServiceName(), ServiceOrder(), face,
                                                           {this, &Service::HandleOnSupportButton});
}

void QZMyCenterSupportSubService::HandleOnAllServicesDisabled() {
    // The face went with the center.
    Hub::GetEvent<OnAllServicesDisabled>().Unsubscribe(this, &Service::HandleOnAllServicesDisabled);
}

void QZMyCenterSupportSubService::ApplyBackendData(const QZMyCenterSupportData& data) {
    supportData = data;
    CacheSupportData();
}

void QZMyCenterSupportSubService::CacheSupportData() {
    Preferences::SetText(ClassName, Json::WriteValue(supportData));
    Preferences::Save();
}

void QZMyCenterSupportSubService::HandleOnSupportButton() {
    if (isShowing) return;
    SupportAnalytics::SendMyCenterSupportCenterTapEvent();
    const std::string url(Trim(supportData.SupportURL()));
    if (!Url::Parse(url).IsWeb()) {
        // Each opening makes a new page object, so handlers do not pile up on one event.
        QZMyCenterPackagedPage::Open(QZMyCenterPackagedPage::Support)->OnClosed.Add(this, &Service::HandleOnPageClosed);
        SetShowing(true);
        return;
    }
    currentWebViewId = QZBaseWebView::OpenWebView(url);
    // In the browser, or not at all: the center stays as it is.
    if (currentWebViewId == QZBaseWebView::NoWebViewID) return;
    // Bound only when there is a view to wait for, and removed once that view has closed.
    QZBaseWebView::OnWebViewClosed().Bind(this, &Service::HandleOnWebViewClosed);
    SetShowing(true);
}

void QZMyCenterSupportSubService::HandleOnWebViewClosed(int webViewId) {
    // The closing of another view leaves both the binding and isShowing untouched.
    if (webViewId != currentWebViewId) return;
    QZBaseWebView::OnWebViewClosed().Remove(this, &Service::HandleOnWebViewClosed);
    SetShowing(false);
}

void QZMyCenterSupportSubService::HandleOnPageClosed() {
    SetShowing(false);
}

void QZMyCenterSupportSubService::SetShowing(bool showing) {
    // Changed before the event goes out, so a listener that asks IsShowing gets the new state.
    isShowing = showing;
    if (showing)
        Hub::GetEvent<OnServiceOpened>().Publish(ServiceName());
    else
        Hub::GetEvent<OnServiceClosed>().Publish(ServiceName());
}

void SupportAnalytics::SendMyCenterSupportCenterTapEvent() {
    QZMyCenterAnalytics::SendTapEvent(MyCenter_SupportCenter_Tap_EventName);
}
