#pragma once

#include "areas/pets/cafe/IEggGuideInteract.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class PetsCafeGlow;

/// The recycle flower as a station of the egg road: it tells the guide when it has taken something back.
class PetsHatchRecyclePool : public SaveableObjectStatic, public IEggGuideInteract {
public:
    static void Describe(Type<PetsHatchRecyclePool>& type);

    void Initialize() override;

    void ListenToInteract(InteractDelegate callback) override { InteractDelegate = std::move(callback); }
    Vec3 GetPosition() const override;
    void ToggleHint(bool on) override;

private:
    void OnRecycle();

    InteractDelegate InteractDelegate;
    Ref<Object> guideReference;
    Ref<PetsCafeGlow> glow;
};
