#pragma once

#include "engine/ui/UILayouts.h"

/// A grid whose short last row is aligned by itself, so that it can sit in the middle.
class QZCustomGridLayoutGroup : public UIGridLayout {
public:
    static void Describe(Type<QZCustomGridLayoutGroup>& type);
    QZCustomGridLayoutGroup() { alignsLastRow = true; }
};
