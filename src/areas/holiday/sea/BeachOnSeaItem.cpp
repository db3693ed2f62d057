/*
 * Gives floating items their resting rules and makes a float dip under a character. Letting go
 * leads through TryToAttach to StayWhereLetGo, which finds a reachable place, sorts the item there
 * and then decides whether its ripple shows; starting a drag hides the ripple again. The functions
 * in BeachFloating hold no state and work on whichever item they are given. The dip is a tween on
 * the float itself, so it is completed before a new one starts and killed when the object goes.
 */
#include "areas/holiday/sea/BeachOnSeaItem.h"

#include "areas/street/street/StreetStreet1CarAttachArea.h"
#include "common/drag/QZDrag2D.h"
#include "common/sound/SoundPlayer.h"
#include "content/characters/Animal.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/areas/water/ActionAreaDiving.h"
#include "core/camera/CameraController.h"
#include "core/items/behaviours/IFloatingBehaviour.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/ObjectSorter.h"
#include "engine/drawing/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

namespace {

// The ripple shows exactly when a water surface is found at the item's present position, so the
// item must already be in place.
void RippleWhereItRests(Ref<ItemDraggable> item) {
    const Ref<Object> object = item->Self();
    BeachFloating::ShowRipple(item,
                              ActionAreaDivingBase::SurfaceAt(object->Position(), object->GetScene()).has_value());
}

constexpr float DipDepth = 0.3f;
// For one way only; down and up again takes 0.6 seconds.
constexpr float DipSeconds = 0.3f;

} // namespace

void BeachFloating::StayWhereLetGo(Ref<ItemDraggable> item, bool isLetGoNow) {
    const Ref<Object> object = item->Self();
    const auto scene = LocalSceneManager::Find();
    // Without a scene or an input collider there is nothing to measure against, so the item keeps
    // its position and is only sorted.
    if (isLetGoNow && scene && item->InputCollider()) {
        // Not behind a character or a chair, nor past the edge of the view: where a finger finds it again, and
        // still finds it while what floats beside it bobs up and down.
        const Rect view = scene->GetCameraController()->MainCamera()->WorldRect();
        const Rect box = item->InputCollider()->Bounds();
        const Vec2 at = object->Position();
        // Limits for the item's origin that keep its whole collider box in view. With a view from
        // x 0 to 10, a box from 3 to 5 and the origin at 4, the origin may lie between 0 + (4 - 3)
        // = 1 and 10 - (5 - 4) = 9.
        const Rect origins{view.min + (at - box.min), view.max - (box.max - at)};
        const ReachSearch search{[origins](Vec2 place) { return glm::clamp(place, origins.min, origins.max); },
                                 origins.min.y, Vec2(0), DiveBehaviour::Sway};
        // If no place is found the item stays where it was dropped. Only x and y change; z is
        // kept.
        if (const auto place = FindPlaceInReach(item, at, search))
            object->SetPosition(Vec3(*place, object->Position().z));
    }
    // It joins no area, and it must not stay in front of whatever is dragged next. On water it sorts as what floats
    // there does, over the water and not behind the pool or the sea that holds it.
    if (const auto water = ActionAreaDivingBase::At(object->Position(), object->GetScene()))
        water->SortResting(item);
    else
        ObjectSorter::SortInArea(item, object->Position());
    // Comes last, because the search above may have moved the item onto or off the water.
    RippleWhereItRests(item);
}

// Does nothing once the scene is initialized. The item's earlier listeners are removed first, so
// calling this twice still leaves one.
void BeachFloating::RippleOnceBuilt(Ref<ItemDraggable> item) {
    const auto scene = LocalSceneManager::Find();
    if (!scene || scene->IsInitialized()) return;
    scene->OnSceneInitialized.RemoveAll(item);
    scene->OnSceneInitialized.Add(item, [item] { RippleWhereItRests(item); });
}

// An item without a child named "Ripple" is left as it is.
void BeachFloating::ShowRipple(Ref<ItemDraggable> item, bool shown) {
    if (const auto ripple = item->Self()->FindChild("Ripple")) ripple->SetActive(shown);
}

// Stops the sound only of owned areas that are StreetStreet1CarAttachArea, then ends a drag that
// is still going on.
void BeachFloating::ResetSeats(Ref<ItemDraggable> item) {
    for (const Ref<ActionArea>& area : item->OwnedAreas())
        if (const auto seat = area.As<StreetStreet1CarAttachArea>()) seat->TryStopSound();
    if (item->Drag()) item->Drag()->ForceStopDragging();
}

void BeachOnSeaItem::Describe(Type<BeachOnSeaItem>& type) {
    type.Base<ItemDraggable>().Action("PlayShakeEffect", &BeachOnSeaItem::PlayShakeEffect);
}

void BeachOnSeaItem::Initialize() {
    ItemDraggable::Initialize();
    BeachFloating::RippleOnceBuilt(this);
}

// The base is not called, and the area types and desired position are ignored, so the float never
// attaches. The useTween flag serves as the sign that it was let go just now rather than put back.
void BeachOnSeaItem::TryToAttach(const AreaTypes&, std::optional<Vec2>, bool useTween) {
    BeachFloating::StayWhereLetGo(this, useTween);
}

void BeachOnSeaItem::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    BeachFloating::ShowRipple(this, false);
}

void BeachOnSeaItem::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemInPositionInOwnedArea(area, item);
    if (!item.Is<Animal>()) return;
    // The dip starts from the current height, so a running one must be finished first. From a rest
    // height of 1 it goes to 0.7 and back; started halfway, at 0.85, it would go to 0.55 and leave
    // the float at 0.85.
    Tweens::Complete(Self());
    PlayShakeEffect();
}

void BeachOnSeaItem::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    // Ends a dip at once when the character leaves.
    if (item.Is<Animal>()) Tweens::Complete(Self());
}

void BeachOnSeaItem::PlayShakeEffect() {
    Tweens::Move(Self(), Axis::Y, Self()->LocalPosition().y - DipDepth, DipSeconds, Space::Local)
        .SetEase(Ease::InOutQuad)
        .SetLoops(2, LoopType::Yoyo);
    if (const auto scene = LocalSceneManager::Find(); scene && scene->GetSoundPlayer())
        scene->GetSoundPlayer()->Play("SwimmingPool_SwimmingRing"_sound, Self());
}

void BeachOnSeaItem::Reset() {
    ItemDraggable::Reset();
    BeachFloating::ResetSeats(this);
}

void BeachOnSeaItem::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    // The tween moves this object, so it must not outlive it.
    Tweens::Kill(Self());
}
