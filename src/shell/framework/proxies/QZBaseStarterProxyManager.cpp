/*
 * Picks the first start-up proxy in the build, passes its two events on and then starts it.
 */
#include "shell/framework/proxies/QZBaseStarterProxyManager.h"

#include "common/helpers/QZLogger.h"

void QZBaseStarterProxyManager::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    auto proxies = Implementations<IStarterProxy>();
    if (proxies.empty()) return;
    starterProxy = std::move(proxies.front());
    QZLogger::Log("QZBaseStarterProxyManager", "Selected Starter Proxy: " + ClassName(typeid(*starterProxy)));
    starterProxy->OnIntroComplete.Add(this, [this] { OnIntroComplete.Raise(); });
    starterProxy->OnReleaseStart.Add(this, [this] { OnReleaseStart.Raise(); });
    // Comes after the relays are attached, so that an event raised during the start is passed on
    // too.
    starterProxy->Initialize();
}
