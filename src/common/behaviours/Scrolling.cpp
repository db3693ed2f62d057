/*
 * Moves content under a finger in two ways and runs a picture carousel with tweens. Both finger
 * scrollers build a Scroller from a viewport and a content rectangle in their first frame, tell it
 * when a touch starts and ends, and add the movement it returns to the content's position. The
 * carousel is a cycle of callbacks: a picture that reaches the frame schedules its own exit, that
 * exit calls in the next one from the queue, and a picture that has left joins the queue's end.
 */
#include "common/behaviours/Scrolling.h"

#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider3D.h"
#include "engine/ui/UICanvas.h"

void UIScrollView::Describe(Type<UIScrollView>& type) {
    type.Base<Component>()
        .Required("viewport", &UIScrollView::viewport)
        .Required("container", &UIScrollView::container);
}

void UIScrollView::OnFirstFrame() {
    constexpr float MaxReleasePixelsPerSecond = 2000, Deceleration = 300;
    scroller.emplace(viewport->ScreenRect(), container->ScreenRect(), MaxReleasePixelsPerSecond, Deceleration);
    const Ref<UICanvas> canvas = viewport->GetInParents<UICanvas>();
    // The scroller works in screen pixels and the container moves in canvas units, so at a scale
    // factor of 2 a 10-pixel move becomes 5 units. With another match value the factor stays 0 and
    // the container stands still.
    if (canvas->Match() == 0 || canvas->Match() == 1)
        widthScalingFactor = 1 / canvas->ScaleFactor();
    else
        Log::Error("ScrollView only support canvas scaler with Scale With Screen Size option and "
                   "matchWidthOrHeight set to 0 or 1.");
}

void UIScrollView::OnDragBegan(const PointerEvent& event) {
    if (!scroller) return;
    touchId = event.fingerId;
    scroller->DoTouch({event.position.x, 0});
}

void UIScrollView::OnDragEnded(const PointerEvent& event) {
    // An empty touchId equals no finger, so this also keeps the scroller from being used before
    // OnDragBegan has found it made.
    if (touchId != event.fingerId) return;
    touchId.reset();
    scroller->DoUntouch();
}

void UIScrollView::OnFrame() {
    const Touch* touch = touchId ? Input::FindTouch(*touchId) : nullptr;
    const Vec2 delta = scroller.value().DoUpdate({touch ? touch->position.x : 0, 0}, Time::Delta());
    container->SetAnchoredPosition(container->AnchoredPosition() + delta * widthScalingFactor);
}

void ColliderScroller::Describe(Type<ColliderScroller>& type) {
    type.Base<Component>().Required("camera", &ColliderScroller::camera);
}

void ColliderScroller::OnFirstFrame() {
    constexpr float MaxReleaseSpeed = 30, Deceleration = 30;
    const Bounds3D content = Get<BoxCollider3D>()->Bounds();
    scroller.emplace(camera->WorldRect(), Rect{content.min, content.max}, MaxReleaseSpeed, Deceleration);
}

void ColliderScroller::OnFrame() {
    if (!scroller) return;
    if (!Input::Touches().empty()) {
        const Touch& touch = Input::Touches().front();
        pointer = camera->ScreenToWorld(touch.position);
        if (touch.phase == TouchPhase::Began) scroller->DoTouch(pointer);
        if (touch.IsOver()) scroller->DoUntouch();
    }
    Self()->SetPosition(Vec2(Self()->Position()) + scroller->DoUpdate(pointer, Time::Delta()));
}

void ScrollImages::Describe(Type<ScrollImages>& type) {
    type.Base<Component>()
        .Required("targets", &ScrollImages::targets)
        .Required("lastPivot", &ScrollImages::lastPivot)
        .Required("startPivot", &ScrollImages::startPivot)
        .Optional("scrollSpeed", &ScrollImages::scrollSpeed)
        .Optional("scrollInterval", &ScrollImages::scrollInterval);
}

Ref<Object> ScrollImages::StartScroll() {
    if (targets.empty()) return {};
    const Ref<Object> first = Random::Pick(targets);
    for (const Ref<Object>& image : targets)
        if (image != first) SetToPoorPosition(image);
    return first;
}

void ScrollImages::SetToPoorPosition(Ref<Object> image) {
    // The mirror image of the exit across the frame: with the frame at x 0 and the exit at -10, a
    // picture waits at 10 and travels equal distances in and out.
    image->SetPosition(2.f * startPivot->Position() - lastPivot->Position());
    imagesQueue.push_back(image);
}

Tween ScrollImages::Slide(Ref<Object> image, Ref<Object> pivot) {
    const Tween slide = Tweens::Move(image, Axis::X, pivot->Position().x, scrollSpeed).SetEase(Ease::Linear);
    tweenCache.Add(slide);
    return slide;
}

void ScrollImages::MoveImageIntoFrame(Ref<Object> image) {
    Slide(image, startPivot).OnComplete({this, [this, image] { MoveImageOutOfFrame(image); }});
}

void ScrollImages::MoveImageOutOfFrame(Ref<Object> image) {
    if (targets.size() < 2) return;
    const auto bringNext = [this] {
        if (imagesQueue.empty()) return;
        MoveImageIntoFrame(imagesQueue.front());
        imagesQueue.pop_front();
    };
    // The leaving picture is queued only when its slide completes, so it is not its own successor.
    // If the queue is empty when the slide starts, nothing follows and the round ends.
    Slide(image, lastPivot).SetDelay(scrollInterval).OnStart({this, bringNext}).OnComplete({this, [this, image] {
                                                                                                SetToPoorPosition(
                                                                                                    image);
                                                                                            }});
}
