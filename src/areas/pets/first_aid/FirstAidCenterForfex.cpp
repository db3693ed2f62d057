/*
 * Snips in a loop for as long as the scissors are dragged and tells a bandage roll under the check
 * point about each finished snip. The drag only sets and clears a flag; the end of every snip
 * reads it and either checks for a bandage and starts the next snip, or stops the sound. Wrapping
 * the item breaks the loop off at once. The second, larger pair adds no behaviour to the common
 * item.
 */
#include "areas/pets/first_aid/FirstAidCenterForfex.h"

#include "areas/pets/first_aid/FirstAidCenterBandage.h"
#include "core/sorting/SortedRaycaster.h"

namespace {

constexpr float BladeAngle = 21;
constexpr float HalfSnipSeconds = 0.25f;

} // namespace

void FirstAidCenterForfex::Describe(Type<FirstAidCenterForfex>& type) {
    type.Base<ItemDraggable>()
        .Required("checkPoint", &FirstAidCenterForfex::checkPoint)
        .Required("left", &FirstAidCenterForfex::left)
        .Required("right", &FirstAidCenterForfex::right);
}

void FirstAidCenterForfex::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (IsWrapped()) return;
    isCutting = true;
    TryToStartCutSequence();
}

void FirstAidCenterForfex::TryToStartCutSequence() {
    // Picked up again before the last snip has run out, the scissors carry on with that snip, and
    // the flag set by the new drag keeps the loop going.
    if (cutSequence.IsActive()) return;
    if (!snipSound.IsTracked()) snipSound.PlayAsItem("Item_Scissors"_sound, Self());
    // One snip takes 0.5 seconds: the blades turn 21 degrees each in opposite directions, 42
    // apart, and then close.
    cutSequence = Tweens::Sequence(this)
                      .Append(Tweens::Rotate(left, {0, 0, -BladeAngle}, HalfSnipSeconds, Turn::Shortest, Space::Local))
                      .Join(Tweens::Rotate(right, {0, 0, BladeAngle}, HalfSnipSeconds, Turn::Shortest, Space::Local))
                      .Append(Tweens::Rotate(left, Vec3(0), HalfSnipSeconds, Turn::Shortest, Space::Local))
                      .Join(Tweens::Rotate(right, Vec3(0), HalfSnipSeconds, Turn::Shortest, Space::Local))
                      .OnComplete({this, &FirstAidCenterForfex::OnCutSequenceComplete});
}

void FirstAidCenterForfex::OnCutSequenceComplete() {
    // Cleared first, because the next start is refused while a sequence is active.
    cutSequence = {};
    if (isCutting) {
        CheckBandageArea();
        TryToStartCutSequence();
        return;
    }
    StopSound();
}

void FirstAidCenterForfex::CheckBandageArea() {
    const auto hits = SortedRaycaster::RaycastForwardUnsorted<FirstAidCenterBandageForfecCheckArea>(
        checkPoint->Position(), raycastMask);
    if (!hits.empty()) TryToCutBandagePatch(hits.front().target->Self());
}

void FirstAidCenterForfex::TryToCutBandagePatch(Ref<Object> checkArea) {
    // The area hit is only a part of the roll, so the roll is looked for among its parents.
    if (const auto roll = checkArea->GetInParents<FirstAidCenterBandage>()) roll->OnForfexOver();
}

void FirstAidCenterForfex::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    // The snip under way is left to close the blades. Its completion then finds the flag down,
    // cuts nothing and stops the sound.
    isCutting = false;
}

void FirstAidCenterForfex::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    if (!wrapped) return;
    isCutting = false;
    TryToKillCutSequence();
    // The broken-off snip will not get to its usual end, where the sound is stopped otherwise.
    StopSound();
}

void FirstAidCenterForfex::TryToKillCutSequence() {
    if (!cutSequence.IsActive()) return;
    cutSequence.Kill();
    cutSequence = {};
}

void FirstAidCenterForfex::StopSound() {
    snipSound.StopAsItem();
}

void FirstAidCenterForfex::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    TryToKillCutSequence();
}

void FirstAidCenterShear::Describe(Type<FirstAidCenterShear>& type) {
    type.Base<ItemDraggable>()
        .Optional("leftSide", &FirstAidCenterShear::leftSide)
        .Optional("rightSide", &FirstAidCenterShear::rightSide);
}
