/*
 * Creates the implementations of the settings interface, keeps the first and passes its change
 * events on, so listeners bind to the manager whichever proxy was picked.
 */
#include "services/guard/settings/QZGameSettingsProxyManager.h"

#include "common/helpers/ModuleLog.h"

namespace {

constexpr ModuleLog logger{"brown", "QZGameSettingsProxyManager"};

} // namespace

void QZGameSettingsProxyManager::Initialize() {
    // A first call that finds no proxy also sets the flag, so later calls don't search again.
    if (std::exchange(isInitialized, true)) return;
    std::vector<std::unique_ptr<IQZGameSettingsProxy>> proxies = Implementations<IQZGameSettingsProxy>();
    if (proxies.empty()) return;
    proxy = std::move(proxies.front());
    proxy->OnSettingChanged.Add(
        this, [this](QZGameSettingsProxySetting setting, bool state) { OnSettingChanged.Raise(setting, state); });
    const TypeInfo* type = TypeInfo::Find(typeid(*proxy));
    logger.Info("Selected settings proxy: {}", type ? type->Name() : "?");
    // The others go with the list.
    if (proxies.size() > 1) logger.Error("More than 1 IQZGameSettingsProxy exists.");
}
