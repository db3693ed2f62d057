#include "services/backend/updater/QZUpdaterAlertController.h"

#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/backends/FirebaseAnalyticsManager.h"
#include "services/backend/updater/QZUpdater.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "shell/ui/popups/QZNativePopup.h"

using AlertButton = QZUpdaterAlertController::AlertButton;

namespace {

/// A desktop uses this one too, and draws the dialog in its window.
class QZUpdaterAndroidAlerter : public IQZUpdaterAlerter {
public:
    void ShowAlert(const QZUpdaterData::AlertData& alert) override {
        std::vector<std::string> texts{alert.title, alert.message, alert.buttonOkay};
        if (alert.hasTwoButtons) texts.push_back(alert.buttonCancel);
        const auto method = alert.hasTwoButtons ? "_QZUpdaterShowAlertTwoButtons" : "_QZUpdaterShowAlertOneButton";
        if (plugin.Call(method, texts).isScripted) return;

        DrawnNativeDialog::Show(alert.title, alert.message, alert.buttonOkay,
                                alert.hasTwoButtons ? alert.buttonCancel : "", {nullptr, &Answer});
    }

private:
    static void Answer(bool isOkay) {
        const AlertButton button = isOkay ? AlertButton::Okay : AlertButton::Cancel;
        Plugin::Send({"QZUpdater", "OnAlertClosed", std::to_string(int(button))});
    }

    Plugin plugin{"com.kestova.qzupdateralert.QZUpdaterAlert"};
};

void LogButtonTapEvent(AlertButton button) {
    QZUpdaterLog.Info("{} button tapped.", EnumName(button));
    QZAnalytics::Instance().Flurry().LogEvent(QZUpdaterConstants::EventTap,
                                              {{QZUpdaterConstants::EventTapButtonParam, EnumName(button)}});
}

void TryQuitGame(bool isQuitRequired) {
    if (!isQuitRequired) {
        QZUpdaterLog.Info("Update is not mandatory.");
        return;
    }
    QZUpdaterLog.Info("Update is mandatory. Quitting.");
    Engine::RequestQuit();
}

void TryOpenAppStoreUrl(const std::string& appStoreUrl, bool isQuitRequired) {
    if (Trim(appStoreUrl).empty()) {
        QZUpdaterLog.Warning("App Store url is empty. Skipping.");
        return;
    }
    const auto onGateClosed = [=](bool isPassed) {
        if (isPassed) Device::OpenAddress(Trim(appStoreUrl));
        TryQuitGame(isQuitRequired);
    };
    QZParentsLockManager::Show(Callback<bool>(nullptr, onGateClosed));
}

} // namespace

void QZUpdaterAlertController::Initialize() {
    if (!Device::IsIOS()) alerter = std::make_unique<QZUpdaterAndroidAlerter>();
}

void QZUpdaterAlertController::ShowAlert(const QZUpdaterData::AlertData& alert) {
    QZAnalytics::Instance().Flurry().LogEvent(QZUpdaterConstants::EventSeen);
    if (alerter) alerter->ShowAlert(alert);
}

void QZUpdaterAlertController::OnAlertClosed(std::string_view alertValue, const QZUpdaterData::AlertData& alert) {
    const auto button = AlertButton(ParseInt(alertValue).value_or(0));
    if (!IsNamedValue(button)) return;
    LogButtonTapEvent(button);
    if (button == AlertButton::Okay)
        TryOpenAppStoreUrl(alert.appStoreUrl, alert.isRequired);
    else
        TryQuitGame(alert.isRequired);
}
