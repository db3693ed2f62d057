#pragma once

#include "content/items/ItemDraggableStatic.h"
#include "engine/drawing/Picture.h"
#include "engine/tweens/Tween.h"

class VectorSprite;

/// A brush that lives in a holder pot and takes its colour; drawn over the pot it paints a band. Let go over another
/// holder, it goes into that one and takes its colour instead.
class HolidayDesertPotteryBrush : public ItemDraggableStatic {
public:
    static void Describe(Type<HolidayDesertPotteryBrush>& type);

    void Initialize() override;
    void Reset() override;

    int ColorIndex() const { return colorIndex; }
    /// From 1; shows picture `index - 1`.
    void SetColorIndex(int index);
    /// Turns the head over for painting, or back.
    void Rotate(bool isRotate);

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void TriggerHooverAreas() override;
    void OnObjectDestroyed() override;

private:
    std::vector<Picture> svgList;
    Ref<VectorSprite> svgRender;
    Ref<Object> rotatePivot;
    Ref<Object> brushPoint;
    int colorIndex = 1;
    Tween rotateTween;
};
