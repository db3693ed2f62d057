#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/objects/Component.h"

/// A branch of the tree along which a location is set up: its components first, then the branches under it.
///
/// Both lists complete themselves when loaded. After what the data lists comes every IInitializeable on and under
/// the object, depth first, down to the next ObjectInitializer. Left out is what something else sets up: the areas
/// and the renderer controller of a saveable object, and saveable objects directly under a holding area.
class ObjectInitializer : public Component, public IInitializeable {
public:
    static void Describe(Type<ObjectInitializer>& type);

    void OnLoaded() override;
    void Initialize() override;

protected:
    void InitializeComponents();
    void InitializeChildObjects();
    /// Whether this sets the component up in a way of its own, so that it is not listed.
    virtual bool SetsUpItself(Ref<Component> component) const;

private:
    void Gather(Ref<Object> object);

    std::vector<Ref<Component>> initializeableComponents;
    std::vector<Ref<ObjectInitializer>> childInitializers;
    /// What the derived lists leave out, for components that their owner initialises.
    std::vector<Ref<Component>> notInitialized;
    /// With false, no branch above lists this one or anything under it.
    bool setUpByParent = true;
};
