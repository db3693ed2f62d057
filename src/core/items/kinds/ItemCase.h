#pragma once

#include "core/items/ItemDraggable.h"

class VectorSprite;

/// A case that opens and closes on a tap. Its inside can be reached only while it is open.
class ItemCase : public ItemDraggable {
public:
    static void Describe(Type<ItemCase>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren) override;
    void ToggleOwnedAreas(ObjectState state, bool withChildren) override;

    bool IsOpen() const { return openned; }

    // By the child.
    Event<> OnOpened;
    Event<> OnClosed;

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) override;
    void OnItemTap() override;
    void ToggleCase(bool open);

    bool openned = false;

private:
    void OnSceneInitialized();
    void ToggleRenders(bool open);

    std::vector<Ref<VectorSprite>> opennedRenders;
    std::vector<Ref<VectorSprite>> closedRenders;
};
