#pragma once

#include "engine/ui/UIPointer.h"
#include "engine/ui/UIRect.h"

/// Places the rectangles of its active children.
class UILayout : public UIElement {
public:
    static void Describe(Type<UILayout>& type);

    Vec2 spacing{0};
    Vec2 padding{0};
    /// Where the children gather, as one of the nine point anchors.
    Anchor align = Anchor::Center;
    /// The rectangle takes the length that the children need.
    bool growsToFit = false;

protected:
    std::vector<Ref<UIRect>> Entries() const;
    Rect Room() const;
    /// Where a block of that size lies in the room.
    Rect Aligned(Vec2 block) const;
    void Fit(int axis, float length);
};

/// Children side by side from the left, or from the top, each in its own size.
class UIRowLayout : public UILayout {
public:
    static void Describe(Type<UIRowLayout>& type);

    void Arrange() override;

    bool vertical = false;
    /// The children fill the row's breadth.
    bool stretches = false;
};

/// Children in equal cells, row by row from the top.
class UIGridLayout : public UILayout {
public:
    static void Describe(Type<UIGridLayout>& type);

    void Arrange() override;

    Vec2 cellSize{100};
    /// 0: as many as fit.
    int columns = 0;
    /// A short last row is aligned by itself.
    bool alignsLastRow = false;
};

/// A window on a larger `content`, which is dragged, flung or wheeled. A UIGroup beside it does the clipping.
class UIScrollArea : public UIElement, public IDragHandler {
public:
    static void Describe(Type<UIScrollArea>& type);

    Ref<UIRect> Content() const { return content; }
    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMoving() { velocity = Vec2(0); }

    bool horizontal = false;
    bool vertical = true;
    Event<> OnScrolled;

    void OnFrame() override;
    void OnDragBegan(const PointerEvent& event) override;
    void OnDragged(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& event) override;

private:
    /// The moves that keep the window covered; none along an axis where the content is the smaller.
    Rect Leeway() const;
    void Shift(Vec2 step);

    Ref<UIRect> content;
    Vec2 velocity{0};
    Vec2 draggedThisFrame{0};
    bool isDragging = false;
};
