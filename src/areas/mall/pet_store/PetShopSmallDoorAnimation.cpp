/*
 * Swings a two-state door by flipping isOpen and bringing the colliders, the animators' objects,
 * the area behind it and the sound into line. Toggle decides whether a swing is allowed, and Swing
 * carries it out. From the start of a swing until the chosen animator reports completion
 * canInteract is false, so toggles in between are dropped, not queued.
 */
#include "areas/mall/pet_store/PetShopSmallDoorAnimation.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"

void PetShopSmallDoorAnimation::Describe(Type<PetShopSmallDoorAnimation>& type) {
    type.Base<Component>()
        .Optional("blockToggleIfOccuped", &PetShopSmallDoorAnimation::blockToggleIfOccuped)
        .Optional("isOpen", &PetShopSmallDoorAnimation::isOpen)
        .Optional("openCollider", &PetShopSmallDoorAnimation::openCollider)
        .Optional("closedCollider", &PetShopSmallDoorAnimation::closedCollider)
        .Required("openAnimation", &PetShopSmallDoorAnimation::openAnimation)
        .Required("closedAnimation", &PetShopSmallDoorAnimation::closedAnimation)
        .Optional("autoToggle", &PetShopSmallDoorAnimation::autoToggle)
        .Optional("areaToDisable", &PetShopSmallDoorAnimation::areaToDisable)
        .Action("Toggle", &PetShopSmallDoorAnimation::Toggle);
}

// Swing inverts isOpen, so it is inverted once beforehand: an authored false becomes true, then
// false again, and the closing animation plays.
void PetShopSmallDoorAnimation::OnFirstFrame() {
    if (!autoToggle) return;
    // Silently: the door only takes up the state that it was left in.
    isOpen = !isOpen;
    canInteract = true;
    Swing(false);
}

void PetShopSmallDoorAnimation::Toggle() {
    if (!canInteract) return;
    // Needs both the flag and an assigned area; lacking either, an occupant does not block the
    // door.
    if (blockToggleIfOccuped && areaToDisable && !areaToDisable->IsEmpty()) return;
    Swing(true);
}

void PetShopSmallDoorAnimation::Swing(bool withSound) {
    // Flipped first, so IsOpen already gives the new state while the animation runs and when the
    // area is toggled below.
    isOpen = !isOpen;
    if (openCollider) openCollider->SetActive(isOpen);
    if (closedCollider) closedCollider->SetActive(!isOpen);
    openAnimation->Self()->SetActive(isOpen);
    closedAnimation->Self()->SetActive(!isOpen);

    canInteract = false;
    const Ref<StreetSVGAnimator> animation = isOpen ? openAnimation : closedAnimation;
    animation->OnComplete.Bind(this, &PetShopSmallDoorAnimation::OnAnimationComplete);
    animation->Restart();

    // An empty area stays Active even behind a shut door; only a shut door with something inside
    // makes it InActive.
    if (areaToDisable)
        areaToDisable->ToggleArea(!isOpen && !areaToDisable->IsEmpty() ? ObjectState::InActive : ObjectState::Active,
                                  true);
    if (withSound) ItemSoundManager::Instance()->PlayCustomItemSound(isOpen ? openSound : closeSound, Self());
}

void PetShopSmallDoorAnimation::OnAnimationComplete() {
    // Each swing binds the handler anew, so it is taken off again once it has fired.
    for (const Ref<StreetSVGAnimator>& animation : {openAnimation, closedAnimation})
        animation->OnComplete.Remove(this, &PetShopSmallDoorAnimation::OnAnimationComplete);
    canInteract = true;
}
