/*
 * Takes the cube through freezing, breaking and releasing. Triggering closes the area, and once
 * the item is in place the touch target and the shimmer come on, the shimmer repeating through a
 * delayed call after each pass. A touch starts the break animation, whose callbacks first hide the
 * shimmer, then wake a held creature and open the area again. currentInvoke holds the one pending
 * shimmer, which is cancelled before another is set and when the ice is touched.
 */
#include "areas/holiday/mountain/HolidayMountainFrozenCube.h"

#include "areas/holiday/forest/ItemWildAnimal.h"
#include "common/sound/SoundPlayer.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/character/IAnimalCarrier.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"

namespace {
/// The frame of the break at which the shimmer is gone with the ice.
constexpr int ShimmerGoneFrame = 5;
} // namespace

void HolidayMountainFrozenCube::Describe(Type<HolidayMountainFrozenCube>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("idleAnimation", &HolidayMountainFrozenCube::idleAnimation)
        .Required("breakAnimation", &HolidayMountainFrozenCube::breakAnimation)
        .Required("TouchArea", &HolidayMountainFrozenCube::TouchArea)
        .Action("OnTouch", &HolidayMountainFrozenCube::OnTouch);
}

void HolidayMountainFrozenCube::Initialize() {
    ActionAreaAttachSlot::Initialize();
    idleAnimation->OnComplete.Bind(this, &HolidayMountainFrozenCube::OnIdleComplete);
    breakAnimation->OnFrameChange.Bind(this, &HolidayMountainFrozenCube::OnBreakFrameChange);
    breakAnimation->OnComplete.Bind(this, &HolidayMountainFrozenCube::OnBreakComplete);
    // Without a collider areaSize stays zero, and PositionItem then leaves items at full size.
    if (const Ref<Collider> collider = AreaCollider()) {
        const Vec2 size = collider->Bounds().Size();
        areaSize = Vec3(size, 0);
    }
    // A cube that already holds something at this point skips this, so its touch target and
    // shimmer are not switched off.
    if (!IsSlotTaken()) {
        TouchArea->SetActive(false);
        idleAnimation->Self()->SetActive(false);
    }
}

bool HolidayMountainFrozenCube::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    const auto carrier = item.As<IAnimalCarrier>();
    // A carrier goes in only while empty; an item that is no carrier needs just the base's
    // consent.
    return !carrier || !carrier->IsAnimalInside();
}

void HolidayMountainFrozenCube::PositionItem(Ref<ItemDraggable> item, bool useTween,
                                             std::optional<Vec2> desiredPosition) {
    // What is bigger than the ice shrinks to fit it, keeping its shape.
    float factor = 1;
    if (const auto box = item->Get<BoxCollider>(); box && areaSize.x > 0 && areaSize.y > 0) {
        const float scaleX = item->Self()->LocalScale().x;
        // Dividing by the item's own scale gives its size at scale 1, so an item that is already
        // scaled is not judged by that. A scale of zero counts as 1 to avoid dividing by zero.
        const Vec2 size = box->Bounds().Size() / (scaleX != 0 ? scaleX : 1.f);
        // The smaller ratio makes both sides fit: an item of 4 by 3 in an area of 2 by 2 gets
        // min(0.5, 0.67) = 0.5 and ends as 2 by 1.5. Smaller items keep 1 and are not enlarged.
        if (size.x > areaSize.x || size.y > areaSize.y) factor = std::min(areaSize.x / size.x, areaSize.y / size.y);
    }
    // Set on every placing, even to 1, or a small item would inherit the shrinking of a larger one
    // before it.
    SlotAttachPoint()->SetLocalScale(Vec3(factor, factor, 1));
    ActionAreaAttachSlot::PositionItem(item, useTween, desiredPosition);
}

void HolidayMountainFrozenCube::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionTriggered(item);
    // Frozen: nothing more goes in, and what is in stays.
    ToggleArea(ObjectState::InActive, true);
}

void HolidayMountainFrozenCube::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    TouchArea->SetActive(true);
    idleAnimation->Self()->SetActive(true);
    idleAnimation->Restart();
}

void HolidayMountainFrozenCube::OnIdleComplete() {
    TryToKillInvoke();
    currentInvoke = CallLater("Shimmer", Random::Range(1.f, 3.f), {this, &HolidayMountainFrozenCube::Shimmer});
}

void HolidayMountainFrozenCube::Shimmer() {
    currentInvoke = {};
    idleAnimation->Restart();
}

void HolidayMountainFrozenCube::TryToKillInvoke() {
    currentInvoke.Cancel();
    currentInvoke = {};
}

bool HolidayMountainFrozenCube::IsBreaking() const {
    return breakAnimation->IsPlaying();
}

void HolidayMountainFrozenCube::OnTouch() {
    // A second touch during the break would restart it, so it is ignored, as is a touch on an
    // empty cube.
    if (!IsSlotTaken() || IsBreaking()) return;
    TryToKillInvoke();
    breakAnimation->Self()->SetActive(true);
    breakAnimation->Restart();
    TouchArea->SetActive(false);
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("Mountains_Icebreak"_sound, Self());
}

void HolidayMountainFrozenCube::OnBreakFrameChange(Ref<StreetSVGAnimator>, int frame) {
    if (frame == ShimmerGoneFrame) idleAnimation->Self()->SetActive(false);
}

void HolidayMountainFrozenCube::OnBreakComplete() {
    // The ice is gone: a creature stirs at once, what was frozen may be taken out, and the cube takes again.
    const auto held = PossessedObjects();
    // Only a wild animal has to be released by a call; for anything else the toggle below is
    // enough.
    if (IsSlotTaken() && !held.empty())
        if (const auto creature = held.front().As<ItemWildAnimal>()) creature->ReleaseFromFrozenCube();
    ToggleArea(ObjectState::Active, true);
}
