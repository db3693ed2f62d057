#pragma once

#include "common/sound/SoundName.h"

#include "core/areas/ActionAreaDestroy.h"
#include "core/items/ItemDraggable.h"

class DoorMechanism;
class VectorSprite;

/// The vet's bag. A tap opens and shuts its lid; what lies in it vanishes when it shuts. A character that takes it
/// shuts it, and opens it again when it puts it down.
class ItemPetMedicineBag : public ItemDraggable, public IAreaColliderBlocker {
public:
    static void Describe(Type<ItemPetMedicineBag>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    void ForceToSetAreaColliderState(bool state) override;

    void ToggleLit(bool open, bool forceChange);
    void ToggleInventory(ObjectState state);
    void ToggleInventory(bool enabled);
    void PlaySound(const std::string& name);
    bool IsLitOpen() const;

protected:
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
    void OnItemTap() override;

private:
    void OnSceneInitialized();
    void ClearFlags();
    void SortLit(bool open);

    Ref<DoorMechanism> doorMechanism;
    Ref<VectorSprite> backRenderer;
    Ref<VectorSprite> frontRenderer;
    Ref<VectorSprite> litRenderer;
    SoundName openSoundName;
    SoundName closeSoundName;
    /// The authored orders of the two pictures, within the bag.
    int backOrder = 0;
    int frontOrder = 0;
    bool bItemTap = false;
    bool isOpen = false;
    bool bInitialize = false;
    bool bForceDisplayAreaState = true;
};
