#pragma once

#include "areas/pets/cafe/IEggGuideInteract.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class PetsCafeGlow;
class PetsHatchColorPoolArea;

/// The bed of colour flowers, one of each colour: a station of the egg road with one glow for all of them.
class PetsHatchColorPool : public SaveableObjectStatic, public IEggGuideInteract {
public:
    static void Describe(Type<PetsHatchColorPool>& type);

    void Initialize() override;

    void ListenToInteract(InteractDelegate callback) override { InteractDelegate = std::move(callback); }
    /// A flower picked at random, to which the glow moves.
    Vec3 GetPosition() const override;
    void ToggleHint(bool on) override;
    int CurrentAreaIndex() const { return currentAreaIndex; }

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    int GetRandomAreaIndex() const { return Random::Range(0, int(poolAreas.size())); }
    void OnEggInColorArea();

    InteractDelegate InteractDelegate;
    std::vector<Ref<PetsHatchColorPoolArea>> poolAreas;
    Ref<PetsCafeGlow> glow;
    mutable int currentAreaIndex = 0;
};
