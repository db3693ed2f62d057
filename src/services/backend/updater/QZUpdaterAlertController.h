#pragma once

#include "services/backend/updater/QZUpdaterData.h"

/// A platform's update dialog. It answers by sending the button's index to QZUpdater's OnAlertClosed.
class IQZUpdaterAlerter {
public:
    virtual ~IQZUpdaterAlerter() = default;
    virtual void ShowAlert(const QZUpdaterData::AlertData& alert) = 0;
};

/// Shows the update dialog and acts on its answer: through the parents' gate to the store, and out of the app when
/// the update is required.
class QZUpdaterAlertController {
public:
    NESTED_ENUM(AlertButton, Okay, Cancel);

    void Initialize();
    void ShowAlert(const QZUpdaterData::AlertData& alert);
    static void OnAlertClosed(std::string_view alertValue, const QZUpdaterData::AlertData& alert);

private:
    /// None where the platform has no such dialog.
    std::unique_ptr<IQZUpdaterAlerter> alerter;
};
