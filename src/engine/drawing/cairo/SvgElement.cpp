/*
 * Turns SVG text into a tree of elements by one forward scan, keeping offsets and views into the
 * text rather than copies, so the text must outlive the tree. Reading recurses for each open
 * element and shares one position with its caller. Attributes are parsed only on request, from the
 * offsets noted earlier, and need the same text again.
 */
#include "engine/drawing/cairo/SvgElement.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view Spaces = " \t\r\n";

} // namespace

std::optional<std::vector<SvgElement>> SvgElement::Read(std::string_view text, std::size_t& at) {
    std::vector<SvgElement> elements;
    const auto skipPast = [&](std::string_view mark) {
        const std::size_t found = text.find(mark, at);
        at = found == std::string_view::npos ? found : found + mark.size();
        return found != std::string_view::npos;
    };
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        // The position stays on the end tag for the caller to check. At the outermost level it
        // therefore stops short of the text's end, which is how callers notice a stray end tag.
        if (rest.starts_with("</")) return elements;
        if (rest.starts_with("<!") || rest.starts_with("<?")) {
            // Comments, character data, declarations and instructions hold nothing to draw.
            const std::string_view close = rest.starts_with("<!--")        ? "-->"
                                           : rest.starts_with("<![CDATA[") ? "]]>"
                                                                           : ">";
            if (!skipPast(close)) return std::nullopt;
            continue;
        }
        // The reference stays valid through the recursion, since each call fills a vector of its
        // own.
        SvgElement& element = elements.emplace_back();
        element.begin = at;
        element.nameEnd = text.find_first_of(" \t\r\n/>", at);
        if (element.nameEnd == std::string_view::npos) return std::nullopt;
        element.name = text.substr(at + 1, element.nameEnd - at - 1);
        // Attributes may hold any character but their quotes.
        for (at = element.nameEnd; at < text.size() && text[at] != '>'; ++at)
            if (text[at] == '"' || text[at] == '\'') {
                // Landing on the closing quote lets the loop step past it, so a `>` within a value
                // does not end the tag.
                at = text.find(text[at], at + 1);
                if (at == std::string_view::npos) return std::nullopt;
            }
        if (at == text.size()) return std::nullopt;
        element.tagEnd = ++at;
        if (text[at - 2] != '/') {
            // Their content is not read as elements, so a `<` in it opens nothing.
            if (element.name == "style" || element.name == "script") {
                at = text.find(fmt::format("</{}", element.name), at);
                if (at == std::string_view::npos) return std::nullopt;
            } else if (auto children = Read(text, at)) {
                element.children = std::move(*children);
            } else {
                return std::nullopt;
            }
            // The size is checked first because `compare` throws when its start lies beyond the
            // text.
            if (at + 2 + element.name.size() > text.size() ||
                text.compare(at + 2, element.name.size(), element.name) != 0 || !skipPast(">"))
                return std::nullopt;
        }
        element.end = at;
    }
    at = text.size();
    return elements;
}

std::optional<std::vector<SvgElement::Attribute>> SvgElement::Attributes(std::string_view text) const {
    std::vector<Attribute> attributes;
    // In `<g id="a"/>`, `tagEnd` is 11 and this is 9, the slash; the value is at 7 and the scan
    // stops at 9.
    const std::size_t tagClose = text[tagEnd - 2] == '/' ? tagEnd - 2 : tagEnd - 1;
    for (std::size_t at = text.find_first_not_of(Spaces, nameEnd); at < tagClose;
         at = text.find_first_not_of(Spaces, at)) {
        const std::size_t nameStop = text.find_first_of(" \t\r\n=", at);
        const std::size_t equals = text.find_first_not_of(Spaces, nameStop);
        const std::size_t quote = text.find_first_not_of(Spaces, equals + 1);
        // A missing `=` gives `npos`, which the first test rejects before the text is indexed with
        // it.
        if (equals >= tagClose || text[equals] != '=' || quote >= tagClose) return std::nullopt;
        const std::size_t valueEnd = text.find(text[quote], quote + 1);
        const std::string_view value = text.substr(quote + 1, valueEnd - quote - 1);
        if (value.find('&') != std::string_view::npos) return std::nullopt;
        attributes.push_back({.name = text.substr(at, nameStop - at), .value = value, .at = quote + 1});
        at = valueEnd + 1;
    }
    return attributes;
}
