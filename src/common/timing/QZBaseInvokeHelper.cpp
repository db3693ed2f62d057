/*
 * Ties delayed calls, in game time or real time, to one helper that is kept across scenes.
 */
#include "common/timing/QZBaseInvokeHelper.h"

void QZBaseInvokeHelper::Describe(Type<QZBaseInvokeHelper>& type) {
    type.Base<Component>();
}

Pending QZBaseInvokeHelper::Invoke(Callback<> method, float waitingTime) {
    return CallAfter(waitingTime, {Instance(), std::move(method)});
}

Pending QZBaseInvokeHelper::InvokeRealTime(Callback<> method, float waitingTime) {
    return CallAfterRealTime(waitingTime, {Instance(), std::move(method)});
}

void QZBaseInvokeHelper::CleanInvokes() {
    // This cancels the calls of every user of the helper, not just the caller's.
    if (const auto helper = ExistingSingleton<QZBaseInvokeHelper>()) helper->CancelAllCalls();
}
