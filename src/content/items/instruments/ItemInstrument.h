#pragma once

#include "content/items/instruments/IInstrument.h"
#include "core/items/ItemDraggable.h"

/// An instrument. It plays while a character holds it who is awake and out of the dock.
class ItemInstrument : public ItemDraggable, public IInstrument {
public:
    static void Describe(Type<ItemInstrument>& type);

    InstrumentType GetInstrumentType() const override { return instrumentType; }
    bool IsPlaying() const { return isPlaying; }
    /// As if it were put into that character's hand, and taken out again.
    void PlayInstrumentWithAnimal(Ref<Animal> animal) { HandleOnAttachedToAnimalHand(animal); }
    void StopInstrumentWithAnimal() { HandleOnDetachedFromAnimalHand(); }

    void Reset() override;

    // For data to wire an effect to.
    Event<> OnPlayingStarted;
    Event<> OnPlayingStopped;

protected:
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnWrapEffectToggled(bool wrapped, bool fromSaveData) override;
    void OnObjectDestroyed() override;
    virtual void DoStartPlayingAction() {}
    virtual void DoStopPlayingAction() {}

    InstrumentType instrumentType = InstrumentType::Violin;
    Ref<Animal> parentAnimal;

private:
    void TryStartPlaying();
    void StopPlaying();
    void LeaveAnimal();
    bool IsAnimalAwake() const;

    bool isPlaying = false;
};
