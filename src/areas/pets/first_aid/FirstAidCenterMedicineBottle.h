#pragma once

#include "areas/pets/first_aid/FirstAidCenterBandagePatchColor.h"
#include "content/items/drinks/ItemDrinkable.h"
#include "core/areas/ActionAreaAttach.h"

/// A bottle of medicine. Its cap comes off while it pours, and it dyes a bandage patch in its own colour.
class FirstAidCenterMedicineBottle : public ItemDrinkable {
public:
    static void Describe(Type<FirstAidCenterMedicineBottle>& type);

    void Rotate() override;

    BandagePatchColor GetBandagePatchColor() const { return bandagePatchColor; }

private:
    void ShowCover();

    Ref<Object> cover;
    BandagePatchColor bandagePatchColor = BandagePatchColor::White;
};

/// The neck of a medicine bottle, from which the syringe draws. It notices the syringe and never takes it.
class FirstAidCenterMedicineBottleSuckArea : public ActionAreaAttach {
public:
    static void Describe(Type<FirstAidCenterMedicineBottleSuckArea>& type);

    bool TriggerAction(Ref<ItemDraggable>, bool, std::optional<Vec2> = {}) override { return false; }

    Color SuckColor() const { return suckColor; }

private:
    Color suckColor = Color::White();
};
