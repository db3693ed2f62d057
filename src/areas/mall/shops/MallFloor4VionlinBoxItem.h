#pragma once

#include "core/items/ItemDraggable.h"

class BoxCollider;
class VectorSprite;

/// An instrument case that a tap opens and shuts. What lies inside is hidden while it is shut or wrapped. It saves
/// nothing of its own, so it is as it was built at every visit.
class MallFloor4VionlinBoxItem : public ItemDraggable {
public:
    static void Describe(Type<MallFloor4VionlinBoxItem>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;

    bool IsOpen() const { return isOpen; }
    void SetBoxState(bool open);
    void ChangeOpenState();
    void ToggleInventory(ObjectState state);
    void ToggleInventory(bool enabled) {
        ToggleInventory(enabled ? ObjectState::Active : ObjectState::InActiveAndHiding);
    }

    Event<> OnOpened;
    Event<> OnClosed;

protected:
    void OnItemTap() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) override;

private:
    Ref<VectorSprite> closeSVG;
    Ref<VectorSprite> openSVG;
    bool isOpen = false;
    Ref<BoxCollider> openBoxCollider;
    Ref<BoxCollider> closeBoxCollider;
};
