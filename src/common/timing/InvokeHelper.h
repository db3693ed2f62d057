#pragma once

#include "engine/Prelude.h"

/// Delayed calls in game time that end with the present scene, or sooner with the callback's owner.
/// A call never runs inside Invoke.
class InvokeHelper : public Component {
public:
    static void Describe(Type<InvokeHelper>& type);
    static Ref<InvokeHelper> Instance() { return SceneSingleton<InvokeHelper>(); }

    static Pending Invoke(Callback<> method, float waitingTime);
    template <class T> static Pending Invoke(std::type_identity_t<Callback<T>> method, T parameter, float waitingTime) {
        return Invoke({method.GetKeeper(), [method, parameter] { method(parameter); }}, waitingTime);
    }
    static void CancelInvoke(Pending invoke) { invoke.Cancel(); }
    static void CleanInvokes();
};
