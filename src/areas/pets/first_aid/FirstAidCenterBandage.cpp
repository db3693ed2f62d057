/*
 * Keeps a stock of patches hidden in patchCacheArea and hands them out one at a time. A touch on
 * patchArea pulls the first one out under the finger, and a snip of the scissors drops one beside
 * the roll. Both ways release the patch from the cache, move it under the roll's own parent and
 * make it active, then call UpdateLook so that picture and touch box match what is left.
 */
#include "areas/pets/first_aid/FirstAidCenterBandage.h"

#include "common/input/QZRaycastHit.h"
#include "common/input/QZRaycastReceiver.h"
#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"

namespace {

/// How far to the right of the roll a cut patch lands.
constexpr float CutOffset = 1;

} // namespace

void FirstAidCenterBandage::Describe(Type<FirstAidCenterBandage>& type) {
    type.Base<ItemDraggable>()
        .Required("patchCacheArea", &FirstAidCenterBandage::patchCacheArea)
        .Required("patchArea", &FirstAidCenterBandage::patchArea)
        .Required("normalCollider", &FirstAidCenterBandage::normalCollider)
        .Required("emptyCollider", &FirstAidCenterBandage::emptyCollider)
        .Required("normalSvg", &FirstAidCenterBandage::normalSvg)
        .Required("emptySvg", &FirstAidCenterBandage::emptySvg);
}

void FirstAidCenterBandage::Initialize() {
    ItemDraggable::Initialize();
    patchArea->OnTouch.Bind(this, &FirstAidCenterBandage::OnPatchAreaTouch);
    // The first look waits for the scene to be initialized; without a scene it is not bound at
    // all.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FirstAidCenterBandage::UpdateLook);
}

void FirstAidCenterBandage::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    item->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
}

// A patch that comes back from a save is put in place after it is attached: it stays hidden then too.
void FirstAidCenterBandage::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemInPositionInOwnedArea(area, item);
    // Only patches of the cache are hidden here; an item put in place in another owned area keeps
    // its state.
    if (area == patchCacheArea) item->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
}

void FirstAidCenterBandage::UpdateLook() {
    const bool empty = IsEmpty();
    normalSvg->SetActive(!empty);
    emptySvg->SetActive(empty);
    // The touch box changes together with the picture, so an empty roll is touched by its own
    // shape.
    FitInputCollider(empty ? emptyCollider : normalCollider);
}

void FirstAidCenterBandage::OnPatchAreaTouch(const QZRaycastHit& hit) {
    // A wrapped roll gives out nothing, neither to a finger nor to scissors.
    if (IsWrapped()) return;
    if (const Ref<ItemDraggable> patch = patchCacheArea->FirstItem()) {
        // The cache has to let go of the patch before it is moved and shown, or it would still
        // count as stock.
        patchCacheArea->InterruptAction(patch);
        patch->Self()->SetParent(Self()->Parent());
        patch->Self()->SetPosition(Vec2(hit.worldPosition));
        patch->ToggleObjectChecked(ObjectState::Active, true);
        ItemSoundManager::Instance()->PlayCustomItemSound("FirstAidCenter_Bandage_Pull"_sound, Self());
        // The finger that touched the roll now drags the patch.
        if (const auto receiver = patch->Self()->Get<QZRaycastReceiver>()) {
            // The hit is const and names the roll's receiver, so a copy is made that names the
            // patch's receiver and keeps the rest of the touch.
            QZRaycastHit handed = hit;
            handed.raycastReceiver = receiver;
            receiver->OnReceiverTouch(handed);
        }
    }
    UpdateLook();
}

void FirstAidCenterBandage::OnForfexOver() {
    if (IsWrapped()) return;
    if (const Ref<ItemDraggable> patch = patchCacheArea->FirstItem()) {
        patchCacheArea->InterruptAction(patch);
        patch->Self()->SetParent(Self()->Parent());
        patch->ToggleObjectChecked(ObjectState::Active, true);
        // The patch is offered a place one unit to the right: a roll at x 3 sends it to x 4, at
        // the same height.
        patch->TryToAttach({}, Vec2(Self()->Position()) + Vec2(CutOffset, 0), true);
    }
    UpdateLook();
}

void FirstAidCenterBandageForfecCheckArea::Describe(Type<FirstAidCenterBandageForfecCheckArea>& type) {
    type.Base<ActionAreaAttach>();
}
