/*
 * Offers delayed calls with or without a parameter; the templates bind the parameter and pass on
 * to the plain versions.
 */
#pragma once

#include "engine/Prelude.h"

/// The framework's delayed calls, which outlive scenes.
class QZBaseInvokeHelper : public Component {
public:
    static void Describe(Type<QZBaseInvokeHelper>& type);
    static Ref<QZBaseInvokeHelper> Instance() { return KeptSingleton<QZBaseInvokeHelper>(); }

    static Pending Invoke(Callback<> method, float waitingTime);
    static Pending InvokeRealTime(Callback<> method, float waitingTime);
    // T is deduced from the parameter alone, so a lambda can convert to the callback.
    template <class T> static Pending Invoke(std::type_identity_t<Callback<T>> method, T parameter, float waitingTime) {
        // The new callback takes over the keeper of the old one, so it still ends with the same
        // owner.
        return Invoke({method.GetKeeper(), [method, parameter] { method(parameter); }}, waitingTime);
    }
    template <class T>
    static Pending InvokeRealTime(std::type_identity_t<Callback<T>> method, T parameter, float waitingTime) {
        return InvokeRealTime({method.GetKeeper(), [method, parameter] { method(parameter); }}, waitingTime);
    }
    static void CancelInvoke(Pending invoke) { invoke.Cancel(); }
    static void CleanInvokes();
};
