#pragma once

#include "common/helpers/ModuleLog.h"
#include "services/backend/updater/QZUpdaterAlertController.h"

inline constexpr ModuleLog QZUpdaterLog{"magenta", "QZUpdater"};

namespace QZUpdaterConstants {
inline constexpr char ApiVersion[] = "2";
inline constexpr char EventSeen[] = "UpdatePopup_Seen";
inline constexpr char EventTap[] = "UpdatePopup_Tap";
inline constexpr char EventTapButtonParam[] = "Button";
} // namespace QZUpdaterConstants

/// The module through which the backend asks players to update the app.
class QZUpdater : public Component {
public:
    static void Describe(Type<QZUpdater>& type);
    /// Empty until the module has been initialised.
    static Ref<QZUpdater> Instance() { return ExistingSingleton<QZUpdater>(); }
    static bool IsInitialized() { return bool(Instance()); }

    void Initialize();

    bool IsAlertPending() const { return isAlertPending; }
    void ShowAlert();
    bool HasGameCustomisableAlert() const { return hasGameCustomisableAlert; }
    QZUpdaterData::AlertData GameCustomisableAlert() const { return data.gameCustomisable; }

    Event<> OnAlertPending;
    Event<> OnGameCustomisableAlertReceived;

private:
    void OnDataReceived(const std::string& jsonData);
    /// "0" is OK and "1" is Cancel.
    void OnAlertClosed(const std::string& alertValue);

    QZUpdaterData data;
    QZUpdaterAlertController alertController;
    bool isAlertPending = false;
    bool hasGameCustomisableAlert = false;
};
