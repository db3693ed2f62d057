/*
 * Turns the stone door between two positions and carries a character through it. A touch flips
 * isOpen and starts TrunOff, which brings the standing place out to the room, or TrunOn, which
 * takes it away. From there the drawing animators drive everything: a certain frame shows or hides
 * the place and changes its drawing order, and completion unlocks the door. When TrunOn completes
 * with a character cached, that character is handed to rotateSceneDoor. isPlayingAnimation keeps a
 * touch or a rope pull from breaking into a turn.
 */
#include "areas/pets/fairytale_ride/FairytaleRideRotateDoor.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/pets/fairytale_ride/FairytaleRideRotateSceneDoor.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/characters/Animal.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/drawing/VectorSprite.h"

namespace {

// Taken off the drawing order to put a character behind the stone: with orderValue 100, it is
// drawn at 10.
constexpr int BehindTheDoor = 90;
constexpr int TurnOnBehindFrame = 6;
constexpr int TurnOffFrontFrame = 7;

} // namespace

void FairytaleRideRotateDoor::Describe(Type<FairytaleRideRotateDoor>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("turnOnAnimation", &FairytaleRideRotateDoor::turnOnAnimation)
        .Required("turnOffAnimation", &FairytaleRideRotateDoor::turnOffAnimation)
        .Required("touchEvent", &FairytaleRideRotateDoor::touchEvent)
        .Required("areaAttach", &FairytaleRideRotateDoor::areaAttach)
        .Optional("areaAnimation", &FairytaleRideRotateDoor::areaAnimation)
        .Required("rotateSceneDoor", &FairytaleRideRotateDoor::rotateSceneDoor)
        .Optional("areaTurnOnAnimationName", &FairytaleRideRotateDoor::areaTurnOnAnimationName)
        .Optional("areaTurnOffAnimationName", &FairytaleRideRotateDoor::areaTurnOffAnimationName)
        .Optional("orderValue", &FairytaleRideRotateDoor::orderValue)
        .Optional("layerValue", &FairytaleRideRotateDoor::layerValue);
}

void FairytaleRideRotateDoor::Initialize() {
    SaveableObjectStatic::Initialize();
    cacheAnimal = {};
    // True means the place is turned away, so the first touch runs TrunOff and brings it out.
    isOpen = true;
    isPlayingAnimation = false;
    touchEvent->OnTouch.Bind(this, &FairytaleRideRotateDoor::TouchEvent_OnTouch);
    // The two groups have separate handlers, because the same events mean opposite things for the
    // two turns.
    for (const auto& animator : turnOnAnimation) {
        animator->OnComplete.Bind(this, &FairytaleRideRotateDoor::OnTurnOnComplete);
        animator->OnFrameChange.Bind(this, &FairytaleRideRotateDoor::OnTurnOnFrame);
    }
    for (const auto& animator : turnOffAnimation) {
        animator->OnComplete.Bind(this, &FairytaleRideRotateDoor::OnTurnOffComplete);
        animator->OnFrameChange.Bind(this, &FairytaleRideRotateDoor::OnTurnOffFrame);
    }
    areaAttach->OnItemInPosition.Bind(this, &FairytaleRideRotateDoor::OnItemInPosition);
    areaAttach->OnItemDetached.Bind(this, &FairytaleRideRotateDoor::OnItemDetached);
    // The rest of the setup waits for the scene, since it reads sorting values and the item
    // already held by the place.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FairytaleRideRotateDoor::OnSceneInitialized);
}

// Undoes the bindings of Initialize. Each link is checked first, as it may already be gone when
// the door is destroyed.
void FairytaleRideRotateDoor::OnDestroyed() {
    if (touchEvent) touchEvent->OnTouch.Remove(this, &FairytaleRideRotateDoor::TouchEvent_OnTouch);
    for (const auto& animator : turnOnAnimation) {
        if (!animator) continue;
        animator->OnComplete.Remove(this, &FairytaleRideRotateDoor::OnTurnOnComplete);
        animator->OnFrameChange.Remove(this, &FairytaleRideRotateDoor::OnTurnOnFrame);
    }
    for (const auto& animator : turnOffAnimation) {
        if (!animator) continue;
        animator->OnComplete.Remove(this, &FairytaleRideRotateDoor::OnTurnOffComplete);
        animator->OnFrameChange.Remove(this, &FairytaleRideRotateDoor::OnTurnOffFrame);
    }
    if (areaAttach) {
        areaAttach->OnItemInPosition.Remove(this, &FairytaleRideRotateDoor::OnItemInPosition);
        areaAttach->OnItemDetached.Remove(this, &FairytaleRideRotateDoor::OnItemDetached);
    }
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &FairytaleRideRotateDoor::OnSceneInitialized);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideRotateDoor::OnSceneInitialized() {
    // Runs once; a repeat would hide the place again, whatever way the door was then turned.
    LocalSceneManager::Find()->OnSceneInitialized.Remove(this, &FairytaleRideRotateDoor::OnSceneInitialized);
    // Without sorting from the data, the character stands at the door's own.
    if (orderValue == 0 && layerValue == 0) {
        layerValue = GetSortingLayerValue();
        orderValue = GetOrderInLayer();
    }
    if (const auto held = areaAttach->FirstItem()) RememberSorting(held);
    // Matches the starting isOpen: the place is hidden, and whoever stands in it is ordered behind
    // the stone.
    areaAttach->Self()->SetActive(false);
    ChangeAreaItemOrder(orderValue - BehindTheDoor);
}

// Who stands in the door

void FairytaleRideRotateDoor::RememberSorting(Ref<ItemDraggable> item) {
    rememberedOrder = item->GetOrderInLayer();
    rememberedLayer = item->GetSortingLayerValue();
}

void FairytaleRideRotateDoor::OnItemInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    RememberSorting(item);
    // Animals are carried, and so are pets once unwrapped. Anything else may stand here, but the
    // door turns without taking it through.
    const bool rides = item.Is<Animal>() || (item.Is<ItemPet>() && !item->IsWrapped());
    cacheAnimal = rides ? item : Ref<ItemDraggable>{};
}

void FairytaleRideRotateDoor::OnItemDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    // Whoever leaves the place before the turn ends is not carried.
    cacheAnimal = {};
}

void FairytaleRideRotateDoor::ChangeAreaItemOrder(int order) {
    // Only the first held object is reordered; an empty place is left alone.
    if (const auto held = areaAttach->PossessedObjects(); !held.empty() && held.front())
        held.front()->SetSortingLayerValueAndOrder(layerValue, order);
}

// Turning

void FairytaleRideRotateDoor::TouchEvent_OnTouch(const QZRaycastHit&) {
    if (isPlayingAnimation) return;
    // The flag changes when the turn starts, not when it ends, so IsOpen already gives the new
    // position during the animation.
    const bool wasOpen = std::exchange(isOpen, !isOpen);
    // Turning to the room, the place shows only once the stone has turned aside: a character waiting there
    // cannot be drawn behind the stone, so it stays out of sight until then.
    if (wasOpen) {
        TrunOff();
    } else {
        // The place is made active for the first part of the turn, so that the character is seen
        // until the stone covers it at frame 6.
        areaAttach->Self()->SetActive(true);
        TrunOn();
    }
    // Locks the door until OnTurnOffComplete or OnTurnOnComplete; touches in between are dropped,
    // not queued.
    isPlayingAnimation = true;
}

void FairytaleRideRotateDoor::ShowAnimators(const std::vector<Ref<StreetSVGAnimator>>& animators, bool shown,
                                            bool restart) {
    for (const auto& animator : animators) {
        if (!animator) continue;
        if (const auto renderer = animator->SvgRender()) renderer->SetEnabled(shown);
        // Only the group being shown is restarted; the hidden one is left where it is.
        if (restart) animator->Restart();
    }
}

void FairytaleRideRotateDoor::PlayAreaClip(const std::string& name) {
    // The clip player is optional, and so is each clip; without them the door still turns.
    if (!areaAnimation || !areaAnimation->Has(name)) return;
    // Rewound by hand so that the clip plays from its start even if it was left partway through.
    areaAnimation->GetClip(name).time = 0;
    areaAnimation->Play(name);
}

void FairytaleRideRotateDoor::TrunOff() {
    // The other group is hidden first, so the two drawings of the stone are not shown together.
    ShowAnimators(turnOnAnimation, false, false);
    ShowAnimators(turnOffAnimation, true, true);
    // Interaction with the place is off during the turn; OnTurnOffComplete turns it on again.
    areaAttach->ToggleArea(ObjectState::InActive, true);
    PlayAreaClip(areaTurnOffAnimationName);
    PropSound::ScenePlayer()->Play("General_Gate_Stone_Close"_sound, Self());
}

void FairytaleRideRotateDoor::TrunOn() {
    ShowAnimators(turnOffAnimation, false, false);
    ShowAnimators(turnOnAnimation, true, true);
    // Nothing turns this back on when this turn ends: the place stays inactive until the door has
    // next come round to the room.
    areaAttach->ToggleArea(ObjectState::InActive, true);
    PlayAreaClip(areaTurnOnAnimationName);
    PropSound::ScenePlayer()->Play("General_Gate_Stone_Open"_sound, Self());
}

void FairytaleRideRotateDoor::OnTurnOffFrame(Ref<StreetSVGAnimator>, int frame) {
    if (frame != TurnOffFrontFrame) return;
    // At frame 7 the place appears and its occupant goes to the full orderValue, in front of the
    // stone.
    areaAttach->Self()->SetActive(true);
    ChangeAreaItemOrder(orderValue);
}

void FairytaleRideRotateDoor::OnTurnOnFrame(Ref<StreetSVGAnimator>, int frame) {
    if (frame != TurnOnBehindFrame) return;
    // The order is lowered before the place is hidden, so the occupant is already behind the stone
    // when the place is next shown.
    ChangeAreaItemOrder(orderValue - BehindTheDoor);
    // The stone stands across the doorway from here on; whoever waits there is out of sight behind it.
    areaAttach->Self()->SetActive(false);
}

void FairytaleRideRotateDoor::OnTurnOffComplete(Ref<StreetSVGAnimator>) {
    areaAttach->Self()->SetActive(true);
    // The place takes part in play again only now, with the door at rest.
    areaAttach->ToggleArea(ObjectState::Active, true);
    isPlayingAnimation = false;
}

void FairytaleRideRotateDoor::OnTurnOnComplete(Ref<StreetSVGAnimator>) {
    // The place is hidden here too, so the end state does not depend on frame 6 having been
    // reported.
    areaAttach->Self()->SetActive(false);
    isPlayingAnimation = false;
    // The local copy keeps hold of the character even if the switch detaches it and OnItemDetached
    // clears cacheAnimal. With nobody cached, the door simply stays turned away.
    if (const Ref<ItemDraggable> traveller = cacheAnimal) rotateSceneDoor->SwitchScene(traveller);
}
