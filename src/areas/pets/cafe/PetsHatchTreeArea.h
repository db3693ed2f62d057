#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The branches of the egg tree, which hold its eggs: one is ready to be taken, the others wait behind it.
class PetsHatchTreeArea : public ActionAreaAttach {
public:
    static void Describe(Type<PetsHatchTreeArea>& type);

    void Initialize() override;

    /// Lays the eggs out, one after the other; `callback` comes when the first has reached the ready place. Eggs
    /// with a pet come first, and a tree without one offers none.
    void ReloadEggs(Callback<> callback, bool withTween);
    /// Makes the first egg with a pet ready, and `callback` comes once when it is picked up. Empty without one.
    Ref<Object> SetupFirstEgg(Callback<> callback);
    /// The last place is shared by any eggs beyond it.
    Vec3 GetTargetPosition(int index) const;
    void MoveEggTo(Ref<Object> egg, Vec3 position, float delay, Callback<> callback, bool withTween);
    Ref<ItemDraggable> ReadyItem() const { return readyItem; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;

private:
    /// What the tree holds, those with a pet first.
    std::vector<Ref<SaveableObject>> EggsInOrder() const;
    void OnReadyItemDragStart(Ref<ItemDraggable> item);

    Callback<> DragDelegate;
    std::vector<Ref<Object>> eggPositionReferences;
    Ref<ItemDraggable> readyItem;
};
