/*
 * Turns the source text into the text that is laid out, and taps on it into link events.
 * GetOutputText strips the source first and then walks through it from left to right, copying
 * plain text as it stands and rebuilding each link around a coloured label. A tap is resolved by
 * position, and one that hits no link raises nothing.
 */
#include "shell/ui/UIClickableText.h"

#include "engine/Prelude.h"

namespace {

constexpr std::string_view LinkOpen = "<a href=", LinkClose = "</a>";

std::string WithoutPicturePlaceholders(std::string text) {
    for (size_t begin; (begin = text.find("<quad name=")) != text.npos;) {
        const size_t end = text.find("/>", begin);
        // A placeholder that is never closed stays in the text; going on would find the same one
        // for ever.
        if (end == text.npos) break;
        text.erase(begin, end + 2 - begin);
    }
    return text;
}

} // namespace

void UIClickableText::Describe(Type<UIClickableText>& type) {
    type.Base<UIText>()
        .Optional("hyperlinkColor", &UIClickableText::hyperlinkColor)
        .Optional("boldHyperlinks", &UIClickableText::boldHyperlinks)
        .Raises("OnLinkClicked", &UIClickableText::OnLinkClicked);
}

std::string UIClickableText::GetHyperlinkColorHex() const {
    // Clamping keeps each channel to two digits: 0.5 becomes 128, written 80, and anything above 1
    // becomes FF.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(hyperlinkColor.r), byte(hyperlinkColor.g), byte(hyperlinkColor.b));
}

std::string UIClickableText::GetOutputText() const {
    const std::string source = WithoutPicturePlaceholders(ReplaceAll(Text(), "\r", ""));
    std::string output;
    std::string_view rest = source;
    for (;;) {
        // A search that starts from npos finds nothing, so a missing opening, bracket or closing
        // tag leaves close at npos, and the one test below covers all three.
        const size_t open = rest.find(LinkOpen), labelAt = rest.find('>', open), close = rest.find(LinkClose, labelAt);
        if (close == rest.npos) return output += rest;
        const std::string_view target = rest.substr(open + LinkOpen.size(), labelAt - open - LinkOpen.size());
        const std::string label =
            fmt::format("<color={}>{}</color>", GetHyperlinkColorHex(), rest.substr(labelAt + 1, close - labelAt - 1));
        // The layout takes one pair of quotes off a target, so it is given one to spare.
        output += fmt::format("{}<a href=\"{}\">{}</a>", rest.substr(0, open), target,
                              boldHyperlinks ? "<b>" + label + "</b>" : label);
        rest.remove_prefix(close + LinkClose.size());
    }
}

void UIClickableText::OnPointerClick(const PointerEvent& event) {
    if (const auto target = LinkAt(event.position)) OnLinkClicked.Raise(*target);
}
