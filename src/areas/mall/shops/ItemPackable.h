#pragma once

#include "core/items/ItemDraggable.h"

class VectorSprite;

/// A thing that is sold in its packaging: it shows the packed picture until a tap opens it, and stays open. Packing
/// is not gift wrapping, and a thing can be both: the wrap always comes off first.
class ItemPackable : public ItemDraggable {
public:
    static void Describe(Type<ItemPackable>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    bool IsPacked() const { return packed; }
    /// Opens the package, with the wrapping's sparkle.
    void Unpack();
    /// Shows the picture of the present state; leaves a wrapped thing as its wrapping shows it.
    virtual void UpdateVisual();

    /// By a tap, not by a record.
    Event<> OnUnpacked;

protected:
    void OnWrapEffectToggled(bool wrapped, bool fromSaveData) override;
    void OnItemTap() override;

    Ref<VectorSprite> packedRender;
    Ref<VectorSprite> unpackedRender;
    /// Shown only when open; may be absent.
    Ref<Object> unpackedGameobject;
    /// A pooled thing keeps its last state until a record is applied.
    bool packed = true;
};
