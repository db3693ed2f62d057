#pragma once

#include "engine/objects/Component.h"

/// What owns an OddmereTrigger.
class IOddmereTriggerHolder {
public:
    virtual ~IOddmereTriggerHolder() = default;
};

/// An owner that wants to know whose triggers touch its own.
class IOddmereTriggerListener {
public:
    virtual ~IOddmereTriggerListener() = default;
    virtual void OnTriggerEnter(Ref<IOddmereTriggerHolder> contactHolder) = 0;
    virtual void OnTriggerExit(Ref<IOddmereTriggerHolder> contactHolder) = 0;
};

/// Tells its owner when its collider meets or leaves that of another trigger.
class OddmereTrigger : public Component {
public:
    static void Describe(Type<OddmereTrigger>& type);

    Ref<IOddmereTriggerHolder> Holder() const { return myHolder; }
    void SetHolder(Ref<IOddmereTriggerHolder> holder) { myHolder = holder; }
    void ToggleCollider(bool on);

    void OnOverlapBegan(Ref<Collider> other) override;
    void OnOverlapEnded(Ref<Collider> other) override;

private:
    void Forward(Ref<Collider> other, void (IOddmereTriggerListener::*hook)(Ref<IOddmereTriggerHolder>));

    Ref<IOddmereTriggerHolder> myHolder;
};
