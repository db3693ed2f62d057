#pragma once

#include "common/sound/SoundInfo.h"
#include "core/areas/ActionAreaDestroy.h"

class QZRaycastReceiver;
class StreetSVGAnimator;

/// A bin in which items vanish: a dropped item flies to its mouth, drops in and shrinks away. Its lid, a flip-book or
/// a picture that turns, answers to taps and to what comes near. The street's bins are kinds of it.
class OddmereTrashbin : public ActionAreaDestroy {
public:
    NESTED_ENUM(TrashbinType, NoLid, FlipLid, ToggleLid);
    enum class LidState { Closed, Openned, Transition, ItemHovering };

    static void Describe(Type<OddmereTrashbin>& type);

    void Initialize() override;
    void OnItemHovering(Ref<ItemDraggable> item) override;
    void OnFrame() override;

    LidState GetLidState() const { return lidState; }

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

    /// Where a dropped item flies before it drops in; none to drop it in where it is.
    virtual std::optional<Vec3> MouthFor(Ref<ItemDraggable> item) const;
    /// The flight there.
    virtual Tween FlyToMouth(Ref<ItemDraggable> item, Vec3 mouth);
    /// Plays the flip-book lid from its start, with its sound; unless `always`, not while it is playing.
    void FlipLid(bool always = false);

    /// Takes precedence over `animationTarget`.
    Ref<StreetSVGAnimator> animator;

private:
    void OnItemReadyToPosition(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition);
    void HandleOnToggleLidTouch();
    void FlipLidOnTap() { FlipLid(); }
    /// Goes through Transition.
    void MoveLidTo(LidState endState);
    void ToggleLid(bool open, Callback<> callback = {});
    Tween TurnLid(float degrees);
    void OnLidAnimationFinish();
    void RaiseLid(bool raised);

    TrashbinType type = TrashbinType::NoLid;
    /// The bin's mouth, to which a dropped item flies first.
    Ref<Object> repositionPoint;
    Ref<Object> animationTarget;
    Ref<QZRaycastReceiver> touchReceiver;
    SoundInfo openLidSound;
    SoundInfo closeLidSound;
    /// As an item drops in, and as it is gone.
    SoundInfo dropSound;
    SoundInfo destroySound;
    float shrinkSeconds = 0.3f;
    /// How far the flip-book lid comes forward while an item falls in.
    int lidOpenSortingOffset = 0;
    float openAngle = -90;

    LidState lidState = LidState::Closed;
    Callback<> animationCallback;
    float closeCountdown = 0;
    bool isLidRaised = false;
};
