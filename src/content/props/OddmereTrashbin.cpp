/*
 * Takes a dropped item through a chain of tweens and keeps the lid in step with it. A tweened drop
 * first flies to the mouth, if there is one, and its completion hands the item to the base class,
 * which is where the drop sound plays and the lid reacts. For a toggling lid, `lidState` is what
 * taps, hovering items and drops all consult before they move it. Movements of that lid go through
 * ToggleLid, which holds a single callback for the end of the movement.
 */
#include "content/props/OddmereTrashbin.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemDraggable.h"
#include "engine/drawing/VectorSprite.h"

namespace {
constexpr float LidSeconds = 0.5f;
constexpr float OpenAfterHoverSeconds = 0.5f;
constexpr float UnitsPerSecond = 30;
constexpr float ShortestFlightSeconds = 0.15f;
constexpr float ShrunkScale = 0.3f;
} // namespace

void OddmereTrashbin::Describe(Type<OddmereTrashbin>& type) {
    type.Base<ActionAreaDestroy>()
        .Optional("type", &OddmereTrashbin::type)
        .Optional("repositionPoint", &OddmereTrashbin::repositionPoint)
        .Optional("animationTarget", &OddmereTrashbin::animationTarget)
        .Optional("animator", &OddmereTrashbin::animator)
        .Derived("touchReceiver", &OddmereTrashbin::touchReceiver)
        .Optional("openLidSound", &OddmereTrashbin::openLidSound)
        .Optional("closeLidSound", &OddmereTrashbin::closeLidSound)
        .Optional("dropSound", &OddmereTrashbin::dropSound)
        .Optional("destroySound", &OddmereTrashbin::destroySound)
        .Optional("shrinkSeconds", &OddmereTrashbin::shrinkSeconds)
        .Optional("lidOpenSortingOffset", &OddmereTrashbin::lidOpenSortingOffset)
        .Optional("openAngle", &OddmereTrashbin::openAngle);
}

void OddmereTrashbin::Initialize() {
    ActionAreaDestroy::Initialize();
    // Bound before the early return, because a bin that takes no taps still needs to learn that
    // its lid has finished.
    if (animator) animator->OnComplete.Bind(this, &OddmereTrashbin::OnLidAnimationFinish);
    if (!touchReceiver || type == TrashbinType::NoLid) return;
    touchReceiver->OnTouchAndRelease.Bind(this, type == TrashbinType::FlipLid
                                                    ? &OddmereTrashbin::FlipLidOnTap
                                                    : &OddmereTrashbin::HandleOnToggleLidTouch);
}

// Taps do nothing in Transition or ItemHovering, so they cannot cut into a movement that a drop or
// a hovering item has started.
void OddmereTrashbin::HandleOnToggleLidTouch() {
    if (lidState == LidState::Closed)
        MoveLidTo(LidState::Openned);
    else if (lidState == LidState::Openned)
        MoveLidTo(LidState::Closed);
}

void OddmereTrashbin::OnItemHovering(Ref<ItemDraggable> item) {
    ActionAreaDestroy::OnItemHovering(item);
    // Each call starts the wait afresh, so the lid closes half a second after the last one.
    closeCountdown = OpenAfterHoverSeconds;
    if (type != TrashbinType::ToggleLid || lidState != LidState::Closed) return;
    // ToggleLid gets no callback here, so the state stays ItemHovering after the lid has opened,
    // until OnFrame closes it.
    lidState = LidState::ItemHovering;
    ToggleLid(true);
}

void OddmereTrashbin::OnFrame() {
    if (lidState != LidState::ItemHovering) return;
    if (closeCountdown > 0)
        closeCountdown -= Time::Delta();
    else
        MoveLidTo(LidState::Closed);
}

// Without a tween or a mouth the item goes straight to OnItemReadyToPosition. Otherwise that step
// waits for the flight to complete.
void OddmereTrashbin::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    const std::optional<Vec3> mouth = useTween ? MouthFor(item) : std::nullopt;
    if (!mouth) return OnItemReadyToPosition(item, useTween, desiredPosition);

    if (type == TrashbinType::ToggleLid && lidState == LidState::Closed) {
        // Marks the lid as opened for this drop: OnItemReadyToPosition looks for Transition to
        // know that it has to close it again.
        lidState = LidState::Transition;
        ToggleLid(true);
    }
    // Copies the arguments, since it runs after this call has returned.
    const auto fallIn = [=, this] { OnItemReadyToPosition(item, true, desiredPosition); };
    SetPositionSequence(item, FlyToMouth(item, *mouth).OnComplete({this, fallIn}));
}

std::optional<Vec3> OddmereTrashbin::MouthFor(Ref<ItemDraggable>) const {
    return repositionPoint ? std::optional(repositionPoint->Position()) : std::nullopt;
}

Tween OddmereTrashbin::FlyToMouth(Ref<ItemDraggable> item, Vec3 mouth) {
    // Measured in the plane, without depth. A drop 9 units away takes 9 / 30 + 0.15 = 0.45
    // seconds, and one right at the mouth still takes 0.15.
    const float seconds =
        glm::distance(Vec2(item->Self()->Position()), Vec2(mouth)) / UnitsPerSecond + ShortestFlightSeconds;
    return Tweens::Move(item->Self(), Vec2(mouth), seconds);
}

void OddmereTrashbin::OnItemReadyToPosition(Ref<ItemDraggable> item, bool useTween,
                                            std::optional<Vec2> desiredPosition) {
    ActionAreaDestroy::PositionItem(item, useTween, std::move(desiredPosition));
    PropSound::PlayOnce(dropSound, Self());
    if (!useTween) return;
    if (type == TrashbinType::FlipLid) FlipLid();
    if (type == TrashbinType::ToggleLid && lidState == LidState::Transition) {
        // Brings the lid in front while the item falls; the callback in MoveLidTo puts it back
        // once the lid has closed.
        RaiseLid(true);
        MoveLidTo(LidState::Closed);
    }
}

void OddmereTrashbin::StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition) {
    ActionAreaDestroy::StartPositionItemSequence(item, targetPosition);
    // An older scale tween would fight with the shrinking over the same scale.
    item->TryKillScaleSequence();
    // Inserted at time 0, so the item shrinks while it moves and not afterwards.
    PositionSequence(item).Insert(0, Tweens::Scale(item->Self(), ShrunkScale, shrinkSeconds));
}

void OddmereTrashbin::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaDestroy::OnItemPositioned(item);
    PropSound::PlayOnce(destroySound, Self());
}

// The end state is set only when the movement completes. With neither an animator nor a target
// that happens within this call.
void OddmereTrashbin::MoveLidTo(LidState endState) {
    lidState = LidState::Transition;
    ToggleLid(endState == LidState::Openned, {this, [this, endState] {
                                                  lidState = endState;
                                                  RaiseLid(false);
                                              }});
}

void OddmereTrashbin::ToggleLid(bool open, Callback<> callback) {
    // Replaces the callback of a movement that is still under way, so a lid turned round halfway
    // does not report the end state it was heading for before.
    animationCallback = std::move(callback);
    PropSound::PlayOnce(open ? openLidSound : closeLidSound, Self());
    if (animator) {
        // Opening plays forwards from the start, closing backwards from the end.
        animator->SetProgress(open ? 0 : animator->Duration());
        animator->SetDirection(open);
        animator->Play();
    } else if (animationTarget) {
        TurnLid(open ? openAngle : 0).OnComplete({this, &OddmereTrashbin::OnLidAnimationFinish});
    } else {
        // With nothing to animate the movement counts as finished at once, so that the state does
        // not stay in Transition.
        OnLidAnimationFinish();
    }
}

void OddmereTrashbin::FlipLid(bool always) {
    // Without an `animationTarget` there must be an animator, and an idle one unless `always` is
    // set.
    if (!animationTarget && (!animator || (!always && animator->IsPlaying()))) return;
    if (animator) animator->Restart();
    if (animationTarget) TurnLid(openAngle);
    PropSound::PlayOnce(openLidSound, Self());
}

Tween OddmereTrashbin::TurnLid(float degrees) {
    // Ends a turn still under way, so that two tweens do not pull at the same angle.
    Tweens::Kill(animationTarget);
    return Tweens::Rotate(animationTarget, {0, 0, degrees}, LidSeconds, Turn::Shortest, Space::Local);
}

void OddmereTrashbin::OnLidAnimationFinish() {
    // Emptied before the call, so each callback runs once, and one that is stored during the call
    // is kept.
    std::exchange(animationCallback, {})();
}

void OddmereTrashbin::RaiseLid(bool raised) {
    // Acts only on a change, so repeated calls do not add up. With an offset of 10, order 5
    // becomes 15 and then 5 again.
    if (!animator || raised == std::exchange(isLidRaised, raised)) return;
    const auto lid = animator->SvgRender();
    lid->SetOrder(lid->Order() + (raised ? lidOpenSortingOffset : -lidOpenSortingOffset));
}
