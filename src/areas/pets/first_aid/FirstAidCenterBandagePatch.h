#pragma once

#include "areas/pets/first_aid/FirstAidCenterBandagePatchColor.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/areas/character/ActionAreaForTreatment.h"
#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class EffectController;
class FirstAidCenterMedicineBottle;
class VectorSprite;

/// A bandage patch. It sticks on a patient's treatment point, and a medicine bottle held over it dyes it.
class FirstAidCenterBandagePatch : public ItemDraggable, public IBandagePatch {
public:
    static void Describe(Type<FirstAidCenterBandagePatch>& type);

    void OnLoaded() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;

    Vec3 GetTreatOffset(Vec3 targetPosition) override;

    BandagePatchColor GetColor() const { return BandagePatchColor(color); }
    /// The puff of the new colour comes at once, the new picture a second later.
    void SetColor(BandagePatchColor newColor);
    void UpdateVisual();
    void PlayEffect();
    Ref<ActionArea> ParentArea() const { return parentArea; }

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    Ref<VectorSprite> render;
    /// One picture for each BandagePatchColor, in its order.
    std::vector<Picture> svgList;
    Ref<Object> centerPoint;
    Ref<EffectController> effect;
    /// Saved as its number; one that names no picture keeps the colour that the patch had.
    int color = int(BandagePatchColor::White);
    Ref<ActionArea> parentArea;
};

/// The face of a patch: a medicine bottle held here dyes the patch. It never takes anything.
class FirstAidCenterBandagePatchColorArea : public ActionAreaAttach {
public:
    static void Describe(Type<FirstAidCenterBandagePatchColorArea>& type);

    FirstAidCenterBandagePatchColorArea() { allowWrappedItem = false; }

    void OnItemHovering(Ref<ItemDraggable> item) override;
    bool TriggerAction(Ref<ItemDraggable>, bool, std::optional<Vec2> = {}) override { return false; }

private:
    Ref<FirstAidCenterBandagePatch> bandagePatch;
    Ref<FirstAidCenterMedicineBottle> medicineBottle;
};
