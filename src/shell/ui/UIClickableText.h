#pragma once

#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIPointer.h"

/// Rich text whose links, `<a href=target>label</a>`, are coloured and can be tapped. The places of the links always
/// follow the text as it is laid out, so nothing needs refreshing after a change.
class UIClickableText : public UIText, public IPointerHandler {
public:
    static void Describe(Type<UIClickableText>& type);
    UIClickableText() { takesTouches = true; }

    /// What is set on screen: the links in their colour, without carriage returns and picture placeholders.
    std::string GetOutputText() const override;
    /// "#RRGGBB".
    std::string GetHyperlinkColorHex() const;

    /// With the target as it is written.
    Event<const std::string&> OnLinkClicked;

    void OnPointerClick(const PointerEvent& event) override;

private:
    Color hyperlinkColor = Color::White();
    bool boldHyperlinks = false;
};
