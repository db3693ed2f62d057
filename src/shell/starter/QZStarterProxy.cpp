/*
 * Relays the intro and release events of the start-up scene to its own listeners, and the
 * framework's module notice to the scene. Initialize registers at once if the starter is present,
 * and otherwise waits for its loaded event.
 */
#include "shell/starter/QZStarterProxy.h"

#include "common/events/FrameworkEvents.h"
#include "shell/starter/QZStarter.h"

void QZStarterProxy::Describe(Type<QZStarterProxy>& type) {
    type.Base<IStarterProxy>();
}

void QZStarterProxy::Initialize() {
    ExistingSingleton<QZStarterProxy>() = this;
    QZBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Subscribe(
        this, &QZStarterProxy::HandleAllModulesInitialized);
    if (QZStarter::IsPresent()) return RegisterOnStarter();
    QZStarter::OnStarterLoaded().Add(this, &QZStarterProxy::RegisterOnStarter);
}

bool QZStarterProxy::IsShowingIntro() const {
    return QZStarter::IsPresent() && QZStarter::Instance()->IsStarterVideoPlaying();
}

void QZStarterProxy::RegisterOnStarter() {
    QZStarter::OnStarterLoaded().RemoveAll(this);
    QZStarter::Instance()->OnReleaseStart.Add(this, &QZStarterProxy::HandleReleaseStart);
    QZStarter::Instance()->OnIntroComplete.Add(this, [this] { OnIntroComplete.Raise(); });
}

void QZStarterProxy::HandleAllModulesInitialized() {
    // The flag is set before the event is raised, so a listener that reads it sees true, and a
    // repeated notice raises nothing.
    if (!std::exchange(isAllModulesInitialized, true)) OnAllModulesInitialized.Raise();
}

void QZStarterProxy::HandleReleaseStart() {
    QZStarter::Instance()->OnIntroComplete.RemoveAll(this);
    OnReleaseStart.Raise();
}
