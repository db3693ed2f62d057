#pragma once

#include "common/sound/SoundName.h"

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class EffectController;

/// A hair dryer that blows while it is dragged, and while an awake character holds it outside the dock.
class MallPetStoreHairDryer : public ItemDraggable {
public:
    static void Describe(Type<MallPetStoreHairDryer>& type);

    void Reset() override;
    void OnFrame() override;

    void TryStartPlaying();
    /// Stops unless an awake character holds it outside the dock.
    void StopPlaying();
    void ForceStopPlaying();
    bool IsDocked() const;
    bool IsAwake() const;
    bool IsOn() const { return isOn; }

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
    void OnObjectDestroyed() override;

private:
    void LeaveAnimal();

    Ref<EffectController> particle;
    SoundName soundName = "Item_HairDryer";
    PropSound sound;
    Ref<Animal> parentAnimal;
    bool isOn = false;
};
