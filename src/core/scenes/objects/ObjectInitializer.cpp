/*
 * Builds the lists by which a location is set up and walks them. On loading, each branch gathers
 * the components under it and stops at the next branch, which gathers its own; Initialize then
 * goes through the lists from branch to branch. Checked calls report a class that left out its
 * base's Initialize.
 */
#include "core/scenes/objects/ObjectInitializer.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/objects/BaseHooks.h"
#include "core/scenes/objects/SaveableObject.h"
#include "core/sorting/ObjectSortable.h"

namespace {

/// The initialiser that speaks for an object.
Ref<ObjectInitializer> BranchAt(Ref<Object> object) {
    // A saveable object is an initialiser too and goes first, so that it speaks for an object that
    // also carries a plain one.
    if (const Ref<SaveableObject> saveable = object->Get<SaveableObject>()) return saveable;
    return object->Get<ObjectInitializer>();
}

bool IsAdoptedByArea(Ref<Component> component) {
    const Ref<Object> parent = component->Self()->Parent();
    // Only the direct parent counts. A saveable object with a plain object between it and the
    // holding area is still listed.
    return (component.Is<SaveableObject>() || component.Is<ObjectSortable>()) && parent &&
           parent->Get<ActionAreaAttach>();
}

} // namespace

void InitializeChecked(IInitializeable& target) {
    auto* const component = dynamic_cast<Component*>(&target);
    // Other initialisable components have no base version that would mark the call, so they are
    // called without the check.
    if (!component || !(dynamic_cast<ObjectInitializer*>(component) || dynamic_cast<ActionArea*>(component)))
        return target.Initialize();
    component->Calls().Expect(*component, int(BaseHook::Initialize), "Initialize", [&] { target.Initialize(); });
}

void ObjectInitializer::Describe(Type<ObjectInitializer>& type) {
    type.Base<Component>()
        .Optional("initializeableComponents", &ObjectInitializer::initializeableComponents)
        .Optional("childInitializers", &ObjectInitializer::childInitializers)
        .Optional("notInitialized", &ObjectInitializer::notInitialized)
        .Optional("setUpByParent", &ObjectInitializer::setUpByParent);
}

void ObjectInitializer::OnLoaded() {
    // Where an object has several initialisers, only the one that speaks for it gathers; the
    // others keep what the data lists.
    if (BranchAt(Self()) == this) Gather(Self());
}

void ObjectInitializer::Gather(Ref<Object> object) {
    const auto isListed = [&](Ref<Component> component) {
        // This initialiser is itself found on its object. Listing it would make Initialize call
        // itself without end.
        return component != this && !Contains(notInitialized, component) && !IsAdoptedByArea(component) &&
               !SetsUpItself(component);
    };
    for (const Ref<IInitializeable>& found : object->GetAll<IInitializeable>())
        if (const auto component = found.As<Component>(); isListed(component))
            AddUnique(initializeableComponents, component);

    for (const Ref<Object>& child : object->Children()) {
        const Ref<ObjectInitializer> branch = BranchAt(child);
        // A child with a branch is not searched further, even when that branch is not listed, so
        // setUpByParent = false cuts off everything below it.
        if (!branch)
            Gather(child);
        else if (branch->setUpByParent && isListed(branch))
            AddUnique(childInitializers, branch);
    }
}

bool ObjectInitializer::SetsUpItself(Ref<Component> component) const {
    // A saveable object initialises its areas itself, so listing them here would set them up
    // twice.
    return component.Is<ActionArea>() && GetInParents<SaveableObject>();
}

void ObjectInitializer::Initialize() {
    Calls().Reached(int(BaseHook::Initialize));
    InitializeComponents();
    InitializeChildObjects();
}

void ObjectInitializer::InitializeComponents() {
    for (const Ref<Component>& component : initializeableComponents) {
        if (!component)
            Log::Error("ObjectInitializer: some objects in initializeableComponents of {} are missing reference!",
                       Self()->Name());
        else if (const auto initializeable = component.As<IInitializeable>())
            Guard(component, [&] { InitializeChecked(*initializeable); });
        else
            Log::Info("ObjectInitializer: {} lists a {} which is not initializeable.", Self()->Name(),
                      component->GetType().Name());
    }
}

void ObjectInitializer::InitializeChildObjects() {
    for (const Ref<ObjectInitializer>& child : childInitializers)
        if (child) Guard(child, [&] { InitializeChecked(*child); });
}
