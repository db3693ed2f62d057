#pragma once

#include "engine/data/Type.h"
#include "engine/objects/BaseCalls.h"
#include "engine/objects/Object.h"
#include "engine/timing/Routine.h"

class Collider;
class Picture;

/// One behaviour of an object. Its constructor must not use the engine: that is what the hooks are for.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that this is a part of.
    Ref<Object> Self() const { return object; }
    const TypeInfo& GetType() const { return *typeInfo; }
    std::string Whereabouts() const override;

    template <class T> Ref<T> Get() const { return object->Get<T>(); }
    template <class T> Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetInChildren<T>(inactive);
    }
    template <class T> std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetAllInChildren<T>(inactive);
    }
    template <class T> Ref<T> GetInParents() const { return object->GetInParents<T>(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an object that is active in its scene: only then do the frame hooks run.
    bool IsActiveAndEnabled() const { return enabled && object->IsActiveInScene(); }
    /// Takes this component off its object at the end of the frame.
    void DestroyComponent();

    /// Takes the first step now. The routine ends when the object is deactivated or this is destroyed; on an
    /// inactive object it does not start.
    Pending StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A named delayed call: `CallLater("Blink", 2, {this, &Eye::Blink})`. Calls of one name stack, and they
    /// come also while the object is inactive. CallAfter is the form without a name.
    Pending CallLater(std::string_view name, float seconds, Callback<> call);
    Pending CallRepeating(std::string_view name, float firstSeconds, float repeatSeconds, Callback<> call);
    bool HasCall(std::string_view name) const;
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    /// For hooks whose overrides must call their base's version.
    BaseCalls& Calls() const { return baseCalls; }

    /// The whole template, scene or clone has its field values, and nothing of it is created yet. Children come
    /// before parents. Derive here what the data left out, touching nothing outside: this also runs for checks.
    virtual void OnLoaded() {}
    /// After OnLoaded, given the fields that the data set: reports what in them cannot work, at their file and line
    /// (`fields["name"].Report(...)`), and goes on. Only for faults of the data: it runs wherever data is built.
    virtual void CheckLoaded([[maybe_unused]] const Data& fields) const {}
    /// Just before OnLoaded: adds the pictures whose bounds OnLoaded asks for, so that everything built at once is
    /// measured together rather than one picture at a time.
    virtual void AddPicturesToMeasure([[maybe_unused]] std::vector<Picture>& pictures) {}
    /// Once, when the object is first active, enabled or not: as a rule inside the call that made it.
    virtual void OnCreated() {}
    /// Each time this becomes active and enabled.
    virtual void OnActivated() {}
    /// Once, at the start of the first frame after that.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDeactivated() {}
    /// Only after OnCreated. All handles of the batch still work.
    virtual void OnDestroyed() {}

    virtual void OnAppPaused([[maybe_unused]] bool paused) {}
    virtual void OnAppFocus([[maybe_unused]] bool focused) {}
    virtual void OnAppQuit() {}

    /// A collider of this object and `other`, at least one of them a trigger, began or ceased to overlap.
    virtual void OnOverlapBegan([[maybe_unused]] Ref<Collider> other) {}
    virtual void OnOverlapping([[maybe_unused]] Ref<Collider> other) {}
    virtual void OnOverlapEnded([[maybe_unused]] Ref<Collider> other) {}

protected:
    /// The object's world pose or layer changed for the first time since the pose was last read. Only note it.
    virtual void OnMoved() {}

private:
    friend class Object;
    friend class World;

    Object* object = nullptr;
    const TypeInfo* typeInfo = nullptr;
    mutable BaseCalls baseCalls;
    bool enabled = true;
    bool wasCreated = false;
    bool isLive = false;
    bool hadFirstFrame = false;
    bool hasRoutines = false;
    bool isEnding = false;
};

template <class T> Ref<T> Object::Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Attach(std::move(component), TypeOf<T>());
    return added;
}
