#pragma once

#include "engine/base/PerRun.h"
#include "engine/objects/Component.h"

namespace detail {

template <class T> struct SingletonSlot { Ref<T> instance; };

template <class T> Ref<T> MakeSingleton(bool isKept) {
    Ref<T>& instance = RunValue<SingletonSlot<T>>().instance;
    if (instance) return instance;
    // Inactive at first, so that the creation hook already finds the instance.
    const Ref<Object> object = Object::Create(TypeOf<T>().Name());
    object->SetActive(false);
    if (isKept) object->KeepAcrossScenes();
    instance = object->Add<T>();
    object->SetActive(true);
    return instance;
}

} // namespace detail

/// The run's one `T`, made at first use on an object named after the class that outlives scene loads.
template <class T> Ref<T> KeptSingleton() {
    return detail::MakeSingleton<T>(true);
}

/// The same, but it goes with the scene that was active when it was made.
template <class T> Ref<T> SceneSingleton() {
    return detail::MakeSingleton<T>(false);
}

/// The instance as it is, without making one. A component that comes from data assigns itself here.
template <class T> Ref<T>& ExistingSingleton() {
    return RunValue<detail::SingletonSlot<T>>().instance;
}
