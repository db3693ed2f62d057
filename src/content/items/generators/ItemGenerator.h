#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/objects/Component.h"

class ActionAreaAttach;
class ItemDraggable;

/// A dispenser: takes items out of a hidden stock and brings them out at a point.
class ItemGenerator : public Component, public IInitializeable {
public:
    static void Describe(Type<ItemGenerator>& type);

    void Initialize() override;
    void ToggleEnableGenerato(bool on) { enableGenerate = on; }
    /// Empty when it is off or out of stock. Unless `letGo`, no area holds it: the caller finds it a place.
    Ref<ItemDraggable> DoGenerate();
    Ref<ActionAreaAttach> ItemPool() const { return itemPool; }

    Event<Ref<ItemDraggable>> OnItemGenerated;

protected:
    virtual void DoInitialize() {}
    /// DoGenerate as data calls it: not while the scene is being rebuilt.
    void GenerateFromData();
    /// Takes one out of the stock.
    Ref<ItemDraggable> TryGetItem();

    Ref<ActionAreaAttach> itemPool;
    Ref<Object> generatePosition;
    bool randomOrder = false;
    bool enableGenerate = true;
    /// The item lands wherever it comes out, as if a finger had let go of it there.
    bool letGo = false;
};
