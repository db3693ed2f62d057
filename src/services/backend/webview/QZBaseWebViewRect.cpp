/*
 * Sizes the page and its border to leave the toolbar's strip free at the top; each setter and
 * Arrange runs the same recalculation.
 */
#include "services/backend/webview/QZBaseWebViewRect.h"

void QZBaseWebViewRect::Describe(Type<QZBaseWebViewRect>& type) {
    type.Base<UIElement>()
        .Required("border", &QZBaseWebViewRect::border)
        .Required("safeArea", &QZBaseWebViewRect::safeArea);
}

void QZBaseWebViewRect::ToggleWebPageSafeArea(bool enabled) {
    enableWebPageSafeArea = enabled;
    RecalculateWebViewRectSize();
}

void QZBaseWebViewRect::SetCustomToolbarRect(Ref<UIRect> rect) {
    toolbarRect = rect;
    RecalculateWebViewRectSize();
}

void QZBaseWebViewRect::RecalculateWebViewRectSize() {
    const Ref<UIRect> page = GetRect();
    const bool keepsClearOfSides = toolbarRect && enableWebPageSafeArea;
    page->SetAnchors({keepsClearOfSides ? safeArea->AnchorMin().x : 0, 0},
                     {keepsClearOfSides ? safeArea->AnchorMax().x : 1, 1});

    const float topInset = page->ParentRect().Height() * (1 - safeArea->AnchorMax().y);
    // The inset and the toolbar add up: with a parent height of 1000, an AnchorMax y of 0.95 and a
    // toolbar of 60, covered is 50 + 60 = 110.
    const float covered = toolbarRect ? topInset + toolbarRect->Size().y : 0;
    for (const Ref<UIRect>& rect : {page, border}) {
        rect->SetSizeDelta({0, -covered});
        // Moving down by half of covered keeps the bottom edge in place when the pivot is centred.
        rect->SetAnchoredPosition({0, -covered / 2});
    }
}
