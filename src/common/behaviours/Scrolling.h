#pragma once

#include "common/behaviours/Scroller.h"
#include "common/tweens/TweenCache.h"
#include "engine/ui/UIPointer.h"

class Camera;
class UIRect;

/// Scrolls a strip of the interface sideways under a finger.
class UIScrollView : public Component, public IDragHandler {
public:
    static void Describe(Type<UIScrollView>& type);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDragBegan(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& event) override;

private:
    Ref<UIRect> viewport, container;
    /// Canvas units to a pixel; 0 under a canvas that is not supported.
    float widthScalingFactor = 0;
    std::optional<int> touchId;
    std::optional<Scroller> scroller;
};

/// Scrolls its object, whose 3D box collider spans the content, under the first finger.
class ColliderScroller : public Component {
public:
    static void Describe(Type<ColliderScroller>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Camera> camera;
    Vec2 pointer{0};
    std::optional<Scroller> scroller;
};

/// A carousel: one picture after the other slides into the frame, stays a while and slides on.
class ScrollImages : public Component {
public:
    static void Describe(Type<ScrollImages>& type);

    /// Leaves a random picture in the frame and parks the others. MoveImageOutOfFrame then sets the round going.
    Ref<Object> StartScroll();
    void SetToPoorPosition(Ref<Object> image);
    void MoveImageIntoFrame(Ref<Object> image);
    void MoveImageOutOfFrame(Ref<Object> image);

    void OnDestroyed() override { tweenCache.KillAll(); }

private:
    Tween Slide(Ref<Object> image, Ref<Object> pivot);

    std::vector<Ref<Object>> targets;
    /// The exit, and the frame.
    Ref<Object> lastPivot, startPivot;
    /// The seconds of one move, and of the stay in the frame.
    float scrollSpeed = 1;
    float scrollInterval = 3;
    TweenCache tweenCache;
    std::deque<Ref<Object>> imagesQueue;
};
