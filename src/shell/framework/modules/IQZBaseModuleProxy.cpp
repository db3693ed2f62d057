/*
 * Publishes the progress and screen state of modules as events that carry the module's key, so
 * listeners need no reference to the sender.
 */
#include "shell/framework/modules/IQZBaseModuleProxy.h"

#include "common/events/FrameworkEvents.h"

void IQZBaseModuleProxy::ReportInitialized() const {
    QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(GetModuleKey());
}

void IQZBaseModuleProxy::ReportLaunched() const {
    QZBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Publish(GetModuleKey());
}

void QZBaseGameProxy::SetOnScreen(bool isOnScreen) {
    // Set before publishing, because a handler may ask IsModuleOnScreen during the event.
    isModuleOnScreen = isOnScreen;
    QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(GetModuleKey(), isOnScreen);
}
