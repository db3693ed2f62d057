#pragma once

#include "common/sound/SoundInfo.h"
#include "core/areas/ActionAreaDestroy.h"

class QZRaycastReceiver;
class StreetSVGAnimator;

/// A bin in which items vanish. Its lid, a flip-book or a picture that turns, answers to taps and to what comes near.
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

private:
    void OnItemReadyToPosition(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition);
    void HandleOnToggleLidTouch();
    /// Goes through Transition.
    void MoveLidTo(LidState endState);
    void ToggleLid(bool open, Callback<> callback = {});
    void PlayFlipLidAnimation();
    Tween TurnLid(float degrees);
    void OnLidAnimationFinish();
    void RaiseLid(bool raised);

    TrashbinType type = TrashbinType::NoLid;
    /// The bin's mouth, to which a dropped item flies first.
    Ref<Object> repositionPoint;
    Ref<Object> animationTarget;
    /// Takes precedence over `animationTarget`.
    Ref<StreetSVGAnimator> animator;
    Ref<QZRaycastReceiver> touchReceiver;
    SoundInfo openLidSound;
    SoundInfo closeLidSound;
    SoundInfo destroySound;
    /// How far the flip-book lid comes forward while an item falls in.
    int lidOpenSortingOffset = 0;
    float openAngle = -90;

    LidState lidState = LidState::Closed;
    Callback<> animationCallback;
    float closeCountdown = 0;
    bool isLidRaised = false;
};
