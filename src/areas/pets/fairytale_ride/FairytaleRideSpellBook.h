/*
 * Holds the book's open state, the things it may lift with their resting data, and the position
 * and sorting to restore after a drag. Tap, area and drag callbacks change this state, and outside
 * listeners learn of opening and closing through OnBookStateChange.
 */
#pragma once

#include "areas/pets/fairytale_ride/OnChange.h"
#include "core/camera/ICameraBlocker.h"
#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/tweens/Tween.h"

class ActionAreaAttach;
class FairytaleRideSpellBookEffect;
class ItemDraggable;
class QZDrag;
class QZDrag2D;
class QZTapChecker;
class SortingGroup;
class StreetSVGAnimator;
struct TapInfo;

/// The spell book on its stand. A tap opens it: a sign glows over its pages and the things on the enchanted shelves
/// float up until it is shut again. A finger can carry it about; let go, it glides home.
class FairytaleRideSpellBook : public SaveableObjectStatic, public ICameraBlocker {
public:
    // Filled when a thing is lifted and read when it falls. The position is local to the parent
    // stored with it, so the two belong together.
    struct ItemsOriginalData {
        Vec3 postion{0};
        int orderValue = 0;
        int layerValue = 0;
        Ref<Object> parent;
    };

    static void Describe(Type<FairytaleRideSpellBook>& type);

    void Initialize() override;
    void OnDestroyed() override;

    // Raised with true on opening and false on closing, before the things start to move.
    OnChange& OnBookStateChange() { return onBookStateChange; }
    bool IsOpened() const { return isOpened; }

    void OnItemTap();
    void OnItemPlacedBack(Ref<ItemDraggable> item);

private:
    void OnTap(TapInfo tap);
    void ChangeBookSVG(bool activeOpenSVG);
    void OnOpenBookComplete(Ref<StreetSVGAnimator> animator);
    void OpenBook();
    void CloseBook();
    void OnItemInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnItemDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void PlayFlyAnimation(Ref<ItemDraggable> item);
    void PlayFloatAnimation(Ref<ItemDraggable> item);
    void FallOriginalPosition(Ref<ItemDraggable> item);
    void OnItemDragStart(Ref<ItemDraggable> item);
    void Drag2D_OnDragStart(Ref<QZDrag> drag);
    void Drag2D_OnDragEnd(Ref<QZDrag> drag);
    void MoveBackToInitialPlace();
    void TryKillSequence();
    static bool NeverFloats(const Ref<ItemDraggable>& item);

    Ref<FairytaleRideSpellBookEffect> bookLoopEffect;
    std::vector<Ref<ActionAreaAttach>> canFlyArea;
    Ref<QZTapChecker> touchEvent;
    Ref<QZDrag2D> drag2D;
    Ref<Object> floatParentTransform;
    Ref<StreetSVGAnimator> openBookAnimation;
    Ref<StreetSVGAnimator> readBookAnimation;

    OnChange onBookStateChange;
    Ref<SortingGroup> bookSortingGroup;
    // Things now lying on the areas, whether the book is open or shut; animals and pets are kept
    // out.
    std::vector<Ref<ItemDraggable>> itemList;
    // An entry outlives the fall, so a reopening in mid-fall can still use it; picking the thing
    // up erases it.
    std::map<Ref<ItemDraggable>, ItemsOriginalData> itemsOriginalPosition;
    bool isOpened = false;
    std::optional<std::pair<Vec3, Quat>> defaultPosition;
    Tween movebackSequence;
    int maxLayer = 0;
    int originalBookLayerId = 0;
    int originalBookSorting = 0;
    // Set by the first drag, after which the two original sorting values stay fixed.
    bool rememberedSorting = false;
};
