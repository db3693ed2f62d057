/*
 * Switches a seat between two states, each with its own collider and animation object, so that one
 * pair is active at a time. The first state depends on whether areaToDisable holds anything
 * shortly after initialization, and later changes come through Toggle. Both paths end in SetClose,
 * which locks the seat until the animation it started reports completion.
 */
#include "areas/mall/cinema/CinemaToggleSeats.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"

void CinemaToggleSeats::Describe(Type<CinemaToggleSeats>& type) {
    type.Base<Component>()
        .Required("openCollider", &CinemaToggleSeats::openCollider)
        .Required("closedCollider", &CinemaToggleSeats::closedCollider)
        .Required("openAnimation", &CinemaToggleSeats::openAnimation)
        .Required("closedAnimation", &CinemaToggleSeats::closedAnimation)
        .Required("areaToDisable", &CinemaToggleSeats::areaToDisable)
        .Action("Toggle", &CinemaToggleSeats::Toggle);
}

void CinemaToggleSeats::Initialize() {
    CallLater("CheckContent", CheckDelay, {this, &CinemaToggleSeats::CheckContent});
}

void CinemaToggleSeats::CheckContent() {
    SetClose(areaToDisable->IsEmpty());
}

void CinemaToggleSeats::Toggle() {
    // Calls made during an animation or while the area is occupied are dropped, not queued.
    if (isBusy || !areaToDisable->IsEmpty()) return;
    SetClose(!isClose);
}

void CinemaToggleSeats::SetClose(bool close) {
    isClose = close;
    openCollider->SetActive(close);
    openAnimation->Self()->SetActive(close);
    closedCollider->SetActive(!close);
    closedAnimation->Self()->SetActive(!close);

    const Ref<StreetSVGAnimator> animation = close ? openAnimation : closedAnimation;
    // Removing before binding keeps a single subscription even if this animation was restarted
    // before it could complete.
    animation->OnComplete.Remove(this, &CinemaToggleSeats::OnAnimationComplete);
    animation->OnComplete.Bind(this, &CinemaToggleSeats::OnAnimationComplete);
    animation->SetProgress(0);
    animation->Restart();
    ItemSoundManager::Instance()->PlayCustomItemSound(close ? openSound : closeSound, Self());
    isBusy = true;
}

void CinemaToggleSeats::OnAnimationComplete(Ref<StreetSVGAnimator> animation) {
    animation->OnComplete.Remove(this, &CinemaToggleSeats::OnAnimationComplete);
    isBusy = false;
}
