/*
 * Placing or removing an item makes the lid swing open and then shut by itself, while an item at
 * rest in the active slot goes inactive under a looping idle effect. PositionItem and
 * OnActionInterrupted both start the lid through ToggleCover, whose completion handler starts the
 * closing half. An item loses its ability to be wrapped on the way in and regains it, with its
 * active state, on the way out.
 */
#include "areas/pets/first_aid/FirstAidCenterOrganModelSlot.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "common/sound/SoundPlayer.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

constexpr float LidSeconds = 0.5f;
constexpr float LidOpenAngle = -30;

void SetCanWrap(Ref<ItemDraggable> item, bool can) {
    if (const auto effects = item->EffectManager()) effects->SetCanWrap(can);
}

} // namespace

void FirstAidCenterOrganModelSlot::Describe(Type<FirstAidCenterOrganModelSlot>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("cover", &FirstAidCenterOrganModelSlot::cover)
        .Required("openedPoint", &FirstAidCenterOrganModelSlot::openedPoint)
        .Required("idleEffect", &FirstAidCenterOrganModelSlot::idleEffect)
        .Required("openEffect", &FirstAidCenterOrganModelSlot::openEffect);
}

void FirstAidCenterOrganModelSlot::Initialize() {
    ActionAreaAttachSlot::Initialize();
    sortAbsoluteInside = true;
    const auto scene = LocalSceneManager::Find();
    // Without a scene the handler below is not bound, so isInited stays false and items come and
    // go without moving the lid.
    if (!scene) return;
    // Both ends are kept in local space, so the lid's travel stays right wherever the case itself
    // is moved.
    closedPosition = cover->LocalPosition();
    openedPosition = openedPoint->LocalPosition();
    scene->OnSceneInitialized.Bind(this, &FirstAidCenterOrganModelSlot::OnSceneInitialized);
}

void FirstAidCenterOrganModelSlot::OnSceneInitialized() {
    isInited = true;
}

bool FirstAidCenterOrganModelSlot::MayPop() const {
    // Items placed during loading or before the scene is ready must not set off the lid or its
    // sound.
    return isInited && !OddmereLoader::IsLoading();
}

// No pet goes into the case, not even in a carrier.
bool FirstAidCenterOrganModelSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    return !item.Is<ItemPet>() && !item->Self()->GetInChildren<ItemPet>();
}

void FirstAidCenterOrganModelSlot::PositionItem(Ref<ItemDraggable> item, bool useTween,
                                                std::optional<Vec2> desiredPosition) {
    ActionAreaAttachSlot::PositionItem(item, useTween, desiredPosition);
    if (MayPop()) ToggleCover(true);
    SetCanWrap(item, false);
}

void FirstAidCenterOrganModelSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // In a slot that is not active the item keeps its state and no effect starts; ToggleArea turns
    // the effect object on later, once the area becomes active with the slot taken.
    if (CurrentState() != ObjectState::Active) return;
    idleEffect->Self()->SetActive(true);
    idleEffect->Play();
    item->ToggleObjectChecked(ObjectState::InActive, true);
    // The item is inactive now, but its collider is switched on after that change so that a finger
    // can still pick it up.
    item->ToggleInputCollider(true);
}

void FirstAidCenterOrganModelSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    if (MayPop()) ToggleCover(true);
    idleEffect->Self()->SetActive(false);
    SetCanWrap(item, true);
    item->ToggleObjectChecked(ObjectState::Active, true);
}

void FirstAidCenterOrganModelSlot::ToggleArea(ObjectState state, bool withChildren) {
    ActionAreaAttachSlot::ToggleArea(state, withChildren);
    // Leaving the active state turns the effect off in any case. Becoming active turns it on only
    // over a taken slot; an empty one is left as it was.
    if (state != ObjectState::Active || IsSlotTaken()) idleEffect->Self()->SetActive(state == ObjectState::Active);
}

void FirstAidCenterOrganModelSlot::ToggleCover(bool isOpen) {
    // A request made while the lid is moving is dropped, not queued. One full pop takes two halves
    // of 0.5 s, so a second item arriving within that second does not prolong it.
    if (sequence.IsActive() || isOpen == isOpened) return;
    sequence =
        Tweens::Sequence(this)
            .Append(Tweens::Move(cover, isOpen ? openedPosition : closedPosition, LidSeconds, Space::Local))
            .Join(Tweens::Rotate(cover, {0, 0, isOpen ? LidOpenAngle : 0}, LidSeconds, Turn::Shortest, Space::Local))
            .OnComplete({this, &FirstAidCenterOrganModelSlot::OnSequenceComplete});
    isOpened = isOpen;
    if (isOpen) {
        openEffect->Play();
        LocalSceneManager::Instance()->GetSoundPlayer()->Play("FirstAidCenter_OrganCase_Open"_sound, Self());
    }
}

void FirstAidCenterOrganModelSlot::OnSequenceComplete() {
    // The handle is cleared first, or ToggleCover could still see an active sequence and refuse to
    // close. After the closing half isOpened is false, which ends the cycle.
    sequence = {};
    if (isOpened) ToggleCover(false);
}
