#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class StreetSVGAnimator;

/// The bed of the treatment room, for one patient. Touches raise or lower the whole bed and tilt its head end and its
/// foot end, and each tilt turns what lies on it; while nobody touches the ends, they blink a hint.
class FirstAidCenterLiftBed : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FirstAidCenterLiftBed>& type);

    void Initialize() override;

    void OnHeadAreaTouch();
    void OnFootAreaTouch();
    void OnBodyAreaTouch();
    void OnFootAnimatorEnd(Ref<StreetSVGAnimator> animator);
    void TryToPlayNoticFrame();
    void StopPlayNoticeFrame();
    void RotateBed();
    void UpdateAnimatorFrame(bool isHead, bool isFoot, int index);

    bool IsUp() const { return isUp; }
    bool IsMoving() const { return upDownTween.IsActive(); }
    /// Degrees that the bed's contents are turned by once the tilt has settled.
    float TiltAngle() const;

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnObjectDestroyed() override;

private:
    Routine PlayNoticeFrame();
    void PlayAt(std::string_view sound, Ref<Object> point);

    Ref<StreetSVGAnimator> headAnimator;
    Ref<StreetSVGAnimator> footAnimator;
    Ref<Object> upPoint;
    Ref<Object> downPoint;
    Ref<Object> footTapAreaClosed;
    Ref<Object> footTapAreaOpened;
    Ref<Object> headSoundPoint;
    Ref<Object> bodySoundPoint;
    Ref<Object> footSoundPoint;

    Tween upDownTween;
    Tween tiltTween;
    bool isUp = false;
    bool headDirection = false;
    bool footDirection = false;
    Pending noticeRoutine;
    Pending noticeInvoke;
};
