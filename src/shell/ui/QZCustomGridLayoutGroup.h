#pragma once

#include "engine/ui/UILayouts.h"

/// A grid that can start in any corner and fill either way. Its short last line is aligned by itself, so that it can
/// sit in the middle.
class QZCustomGridLayoutGroup : public UIGridLayout {
public:
    NESTED_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
    NESTED_ENUM(StartAxis, Horizontal, Vertical);

    static void Describe(Type<QZCustomGridLayoutGroup>& type);

    void Arrange() override;

private:
    /// How many cells there are to a line, along the start axis.
    int LineLength(int count, Vec2 pitch) const;

    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    /// Counts only without `columns`. 0: as many as fit.
    int rows = 0;
};
