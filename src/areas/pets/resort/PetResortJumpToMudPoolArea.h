#pragma once

#include "core/areas/ActionAreaAttachSlot.h"
#include "core/items/ItemDraggable.h"

class ClipPlayer;
class StreetSVGAnimator;

/// The diving board: whoever is put on its end springs off in an arc and lands in the mud pool below.
class PetResortJumpToMudPoolArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<PetResortJumpToMudPoolArea>& type);

    void PlayAnimation(Ref<ItemDraggable> item);
    void TryAttachArea(Ref<ItemDraggable> item);
    bool IsJumping() const { return bool(cacheEnumerator); }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    Ref<Object> jumpRoot;
    Ref<ClipPlayer> jumpAnimation;
    Ref<StreetSVGAnimator> boardAnimation;
    std::string animationName = "MudPoolJump";
    Pending cacheEnumerator;
    AreaTypes ignoredAreaTypes;
};
