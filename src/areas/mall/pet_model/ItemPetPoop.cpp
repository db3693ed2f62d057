/*
 * Takes a dropping out of the scene and back to its pool. A tap fades it, wiping wears its alpha
 * down, and a scene save removes it at once. All three end in OnFadeComplete, which leaves the
 * area and hands the item back. Reset then undoes what the last use left behind.
 */
#include "areas/mall/pet_model/ItemPetPoop.h"

#include "areas/mall/pet_model/PetVisualManager.h"
#include "common/timing/InvokeHelper.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/ActionArea.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float FadeSeconds = 1;
/// How long the sparkle of a cleaned dropping lasts.
constexpr float CleanedSeconds = 3;

} // namespace

void ItemPetPoop::Describe(Type<ItemPetPoop>& type) {
    type.Base<ItemDraggable>()
        .Required("poopSVG", &ItemPetPoop::poopSVG)
        .Optional("poofParticle", &ItemPetPoop::poofParticle)
        .Optional("smellyEffect", &ItemPetPoop::smellyEffect);
}

void ItemPetPoop::SetPoopType(ItemPetType type) {
    if (const PetSVGs* set = PetVisualManager::GetSVG(type)) poopSVG->SetPicture(set->GetPoop());
}

void ItemPetPoop::ListenToSaveEvent() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnScenePreparingSave.Bind(this, &ItemPetPoop::OnScenePreparingSave);
}

void ItemPetPoop::StopListeningToSave() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnScenePreparingSave.Remove(this, &ItemPetPoop::OnScenePreparingSave);
}

void ItemPetPoop::OnScenePreparingSave() {
    StopListeningToSave();
    DestroyPoop(false);
}

void ItemPetPoop::OnItemTap() {
    ItemDraggable::OnItemTap();
    // A dropping that is already fading or wiped off ignores the tap, so a second fade never
    // starts over the first.
    if (!IsWrapped() && !isCleaned && !fadeTween) DestroyPoop(true);
}

void ItemPetPoop::DestroyPoop(bool fade) {
    if (isFinishing) return;
    ToggleObjectChecked(ObjectState::InActive, true);
    // A save cannot wait for a tween, so this way finishes within the call. It also cuts short a
    // fade that is still running.
    if (!fade) return OnFadeComplete();
    fadeTween = poopSVG->FadeTo(0, FadeSeconds).OnComplete({this, &ItemPetPoop::OnFadeComplete});
    if (poofParticle) poofParticle->Play();
}

void ItemPetPoop::OnItemHoveringInOwnedArea(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    // Taking off the frame's time wears away one unit of alpha per second of wiping.
    if (!IsWrapped()) Cleaning(Time::Delta());
}

void ItemPetPoop::Cleaning(float amount) {
    if (isCleaned || isFinishing || fadeTween) return;
    const float alpha = poopSVG->Alpha() - amount;
    poopSVG->SetAlpha(std::max(alpha, 0.f));
    // The test uses the value before clamping: 0.01 less 0.02 is -0.01, so the alpha is set to 0
    // and the cleaning is done.
    if (alpha > 0) return;
    isCleaned = true;
    ToggleObjectChecked(ObjectState::InActive, true);
    EffectManager()->ShowSparkleEffect();
    // The item stays active until the sparkle has had its time. A save before then finishes it
    // early, and OnFadeComplete cancels this call.
    currentInvoke = InvokeHelper::Invoke({this, &ItemPetPoop::OnFadeComplete}, CleanedSeconds);
}

void ItemPetPoop::OnFadeComplete() {
    // The fade, the delayed call and a save can each arrive here, and only the first goes on. The
    // flag holds until Reset.
    if (std::exchange(isFinishing, true)) return;
    fadeTween.Kill();
    fadeTween = {};
    currentInvoke.Cancel();
    StopListeningToSave();
    // The field is emptied before the area is told, so whatever runs inside that call already
    // finds no current area.
    if (const Ref<ActionArea> area = std::exchange(currentArea, nullptr)) area->InterruptAction(this);
    Self()->SetActive(false);
    ItemDraggablePoolManager::Instance().ReturnItem(this);
}

void ItemPetPoop::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    currentArea = area;
}

void ItemPetPoop::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    // Leaving an old area must not wipe out a newer one that the dropping has been attached to
    // meanwhile.
    if (area == currentArea) currentArea = nullptr;
}

void ItemPetPoop::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    if (!smellyEffect) return;
    if (wrapped)
        smellyEffect->Stop();
    else
        smellyEffect->Play();
}

void ItemPetPoop::Reset() {
    ItemDraggable::Reset();
    // A fade or delayed call left from the last use would otherwise take the dropping away in its
    // next one.
    fadeTween.Kill();
    currentInvoke.Cancel();
    StopListeningToSave();
    poopSVG->SetAlpha(1);
    isCleaned = false;
    isFinishing = false;
    currentArea = nullptr;
}

void ItemPetPoop::OnObjectDestroyed() {
    fadeTween.Kill();
    currentInvoke.Cancel();
}
