#pragma once

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"

class QZRaycastReceiver;
struct QZRaycastHit;

/// The bandage roll. Its patches wait hidden in it: a finger on the roll pulls one out and drags it at once, and
/// scissors snipping at it cut one off.
class FirstAidCenterBandage : public ItemDraggable {
public:
    static void Describe(Type<FirstAidCenterBandage>& type);

    void Initialize() override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    void OnPatchAreaTouch(const QZRaycastHit& hit);
    /// Called by the scissors at the end of each snip over the roll.
    void OnForfexOver();
    void UpdateLook();
    bool IsEmpty() const { return patchCacheArea->IsEmpty(); }
    int PatchCount() const { return patchCacheArea->PossessedCount(); }

private:
    Ref<ActionAreaAttach> patchCacheArea;
    Ref<QZRaycastReceiver> patchArea;
    /// Touch boxes of a roll with and without patches.
    Rect normalCollider;
    Rect emptyCollider;
    Ref<Object> normalSvg, emptySvg;
};

/// The edge of the roll that scissors look for.
class FirstAidCenterBandageForfecCheckArea : public ActionAreaAttach {
public:
    static void Describe(Type<FirstAidCenterBandageForfecCheckArea>& type);
};
