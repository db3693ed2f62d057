#pragma once

#include "engine/ui/UIRect.h"

/// Where the page lies: over the whole screen, or below the toolbar while that shows.
class QZBaseWebViewRect : public UIElement {
public:
    static void Describe(Type<QZBaseWebViewRect>& type);

    void ToggleWebPageSafeArea(bool enabled);
    /// Empty while no toolbar shows.
    void SetCustomToolbarRect(Ref<UIRect> rect);
    void RecalculateWebViewRectSize();

    void Arrange() override { RecalculateWebViewRectSize(); }

private:
    Ref<UIRect> border;
    /// Kept on the device's safe area.
    Ref<UIRect> safeArea;
    Ref<UIRect> toolbarRect;
    bool enableWebPageSafeArea = true;
};
