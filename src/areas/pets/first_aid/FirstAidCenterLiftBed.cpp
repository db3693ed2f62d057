/*
 * Runs a bed that moves up and down as a whole and whose head and foot ends fold separately,
 * tilting whatever lies on it. Each touch flips a state and starts the matching animation, and a
 * touch on a part still in motion is ignored. The tilt is worked out from the directions of the
 * two end animators, so those must be set before the bed is turned. Between touches a routine
 * blinks the lowered ends as a hint and schedules itself again; touching an end stops it and
 * restarts the wait.
 */
#include "areas/pets/first_aid/FirstAidCenterLiftBed.h"

#include "common/sound/SoundPlayer.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemDraggable.h"
#include "core/items/food/ItemBlot.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float UpDownSeconds = 0.5f;
constexpr float TiltSeconds = 0.85f;
/// Each raised end turns the bed's contents by this much.
constexpr float TiltPerEnd = 8;
constexpr float BlinkSeconds = 0.5f;
constexpr int Blinks = 3;
/// The pause between two hints, and after a touch of an end.
constexpr float HintPauseSeconds = 3;
constexpr std::string_view NoticeCall = "TryToPlayNoticFrame";

} // namespace

void FirstAidCenterLiftBed::Describe(Type<FirstAidCenterLiftBed>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("headAnimator", &FirstAidCenterLiftBed::headAnimator)
        .Required("footAnimator", &FirstAidCenterLiftBed::footAnimator)
        .Required("upPoint", &FirstAidCenterLiftBed::upPoint)
        .Required("downPoint", &FirstAidCenterLiftBed::downPoint)
        .Required("footTapAreaClosed", &FirstAidCenterLiftBed::footTapAreaClosed)
        .Required("footTapAreaOpened", &FirstAidCenterLiftBed::footTapAreaOpened)
        .Required("headSoundPoint", &FirstAidCenterLiftBed::headSoundPoint)
        .Required("bodySoundPoint", &FirstAidCenterLiftBed::bodySoundPoint)
        .Required("footSoundPoint", &FirstAidCenterLiftBed::footSoundPoint)
        .Action("OnHeadAreaTouch", &FirstAidCenterLiftBed::OnHeadAreaTouch)
        .Action("OnFootAreaTouch", &FirstAidCenterLiftBed::OnFootAreaTouch)
        .Action("OnBodyAreaTouch", &FirstAidCenterLiftBed::OnBodyAreaTouch);
}

void FirstAidCenterLiftBed::Initialize() {
    ActionAreaAttachSlot::Initialize();
    // A patient on its way in is saved where it will lie.
    SettleAtEverySave();
    // Both ends start lowered, whichever way their flip-books were last played.
    headAnimator->SetDirection(headDirection);
    footAnimator->SetDirection(footDirection);
    UpdateAnimatorFrame(true, true, 0);
    footAnimator->OnComplete.Bind(this, &FirstAidCenterLiftBed::OnFootAnimatorEnd);
    // The hints wait for the scene to be ready, and from then on they keep themselves going.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FirstAidCenterLiftBed::TryToPlayNoticFrame);
}

void FirstAidCenterLiftBed::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    // Blots are placed the way any slot does it, without the slide and the offset used for a
    // patient.
    if (item.Is<ItemBlot>()) return ActionAreaAttachSlot::PositionItem(item, useTween, desiredPosition);
    ParentItem(item, ItemParent());
    const Vec3 local = item->Self()->LocalPosition();
    item->Self()->SetLocalPosition(Vec3(local.x, local.y, 0));
    // Slides in even from the save, and hangs under the mattress so that it tilts with it. Only the default save,
    // which no time passes for, has it placed at once.
    const Vec2 target = Vec2(SlotAttachPoint()->Position()) + GetAnimalTargetPositionOffset(item);
    const auto scene = LocalSceneManager::Find();
    PlaceItemAt(item, useTween || !scene || !scene->IsAuthoring(), target);
}

void FirstAidCenterLiftBed::PlayAt(std::string_view sound, Ref<Object> point) {
    LocalSceneManager::Instance()->GetSoundPlayer()->Play(sound, point);
}

void FirstAidCenterLiftBed::OnBodyAreaTouch() {
    // Refusing touches during the move keeps isUp in line with the height the bed is heading for.
    if (upDownTween.IsActive()) return;
    isUp = !isUp;
    upDownTween =
        Tweens::Move(Self(), Axis::Y, (isUp ? upPoint : downPoint)->Position().y, UpDownSeconds).SetOwner(this);
    PlayAt(isUp ? "FirstAidCenter_Bed_Transform_Up"_sound : "FirstAidCenter_Bed_Transform_Down"_sound, bodySoundPoint);
}

void FirstAidCenterLiftBed::OnHeadAreaTouch() {
    if (headAnimator->IsPlaying()) return;
    // Stopped before the flip-book starts, since a blink still running would set its frames back
    // to 1 or 0 in the middle of the movement.
    StopPlayNoticeFrame();
    headDirection = !headDirection;
    headAnimator->SetDirection(headDirection);
    headAnimator->Restart();
    // Comes after the new direction is set, because the tilt is read from the animators and not
    // from their current frames.
    RotateBed();
    PlayAt(headDirection ? "FirstAidCenter_Bed_Head_Transform_Up"_sound
                         : "FirstAidCenter_Bed_Head_Transform_Down"_sound,
           headSoundPoint);
}

void FirstAidCenterLiftBed::OnFootAreaTouch() {
    if (footAnimator->IsPlaying()) return;
    StopPlayNoticeFrame();
    footDirection = !footDirection;
    footAnimator->SetDirection(footDirection);
    footAnimator->Restart();
    RotateBed();
    // The foot end has always answered with the head end's sounds the other way round.
    PlayAt(footDirection ? "FirstAidCenter_Bed_Head_Transform_Down"_sound
                         : "FirstAidCenter_Bed_Head_Transform_Up"_sound,
           footSoundPoint);
}

void FirstAidCenterLiftBed::OnFootAnimatorEnd(Ref<StreetSVGAnimator>) {
    const bool opened = footAnimator->Direction();
    // The two tap areas change over only when the movement has ended, so that the touchable spot
    // fits the foot end as it then stands.
    footTapAreaOpened->SetActive(opened);
    footTapAreaClosed->SetActive(!opened);
}

float FirstAidCenterLiftBed::TiltAngle() const {
    // Both ends lowered give 0 degrees, one raised gives 8 and both give 16. The ends add up, so
    // it does not matter which was raised first.
    return (headAnimator->Direction() ? TiltPerEnd : 0) + (footAnimator->Direction() ? TiltPerEnd : 0);
}

void FirstAidCenterLiftBed::RotateBed() {
    // A touch of the other end can come while the bed is still tilting. The old turn is dropped
    // and the new one goes from the present angle straight to the new sum, say 16 instead of 8.
    tiltTween.Kill();
    Tweens::Kill(ItemParent());
    tiltTween =
        Tweens::Rotate(ItemParent(), {0, 0, TiltAngle()}, TiltSeconds, Turn::Shortest, Space::Local).SetOwner(this);
}

void FirstAidCenterLiftBed::UpdateAnimatorFrame(bool isHead, bool isFoot, int index) {
    if (isHead) headAnimator->UpdateFrame(index);
    if (isFoot) footAnimator->UpdateFrame(index);
}

void FirstAidCenterLiftBed::TryToPlayNoticFrame() {
    // At most one blinking routine runs; a second would set the same frames out of step with the
    // first.
    noticeRoutine.Cancel();
    noticeRoutine = StartRoutine(PlayNoticeFrame());
}

Routine FirstAidCenterLiftBed::PlayNoticeFrame() {
    // Only an end that is lowered and at rest blinks. This is settled once for the whole round,
    // which holds because a touch on either end cancels the routine.
    const bool head = !headAnimator->Direction() && !headAnimator->IsPlaying();
    const bool foot = !footAnimator->Direction() && !footAnimator->IsPlaying();
    // A round takes 3 seconds, 0.5 before each change of frame, and the next begins 3 seconds
    // later. With both ends raised the rounds go on without changing a frame, so the hints return
    // by themselves once an end is lowered.
    for (int blink = 0; blink < Blinks; ++blink) {
        co_await Seconds{BlinkSeconds};
        UpdateAnimatorFrame(head, foot, 1);
        co_await Seconds{BlinkSeconds};
        UpdateAnimatorFrame(head, foot, 0);
    }
    // A delayed call of this bed, so that it ends with the bed.
    noticeInvoke.Cancel();
    noticeInvoke = CallLater(NoticeCall, HintPauseSeconds, {this, &FirstAidCenterLiftBed::TryToPlayNoticFrame});
}

void FirstAidCenterLiftBed::StopPlayNoticeFrame() {
    // The hint is either blinking or waiting for its next round, so both are cancelled. The new
    // wait of 3 seconds starts at the touch, and the first blink shows 0.5 seconds after it ends.
    noticeRoutine.Cancel();
    noticeInvoke.Cancel();
    noticeInvoke = CallLater(NoticeCall, HintPauseSeconds, {this, &FirstAidCenterLiftBed::TryToPlayNoticFrame});
}

void FirstAidCenterLiftBed::OnObjectDestroyed() {
    ActionAreaAttachSlot::OnObjectDestroyed();
    upDownTween.Kill();
    tiltTween.Kill();
    if (ItemParent() != Self()) Tweens::Kill(ItemParent());
}
