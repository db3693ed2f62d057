/*
 * Ties delayed calls to the scene's helper, through which CleanInvokes cancels them all.
 */
#include "common/timing/InvokeHelper.h"

void InvokeHelper::Describe(Type<InvokeHelper>& type) {
    type.Base<Component>();
}

Pending InvokeHelper::Invoke(Callback<> method, float waitingTime) {
    return CallAfter(waitingTime, {Instance(), std::move(method)});
}

void InvokeHelper::CleanInvokes() {
    // Without a helper there is nothing to cancel.
    if (const auto helper = ExistingSingleton<InvokeHelper>()) helper->CancelAllCalls();
}
