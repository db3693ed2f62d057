/*
 * Splits markup in one pass from left to right into plain text and spans. At each step the parser
 * either takes a whole tag off the front of `rest`, which opens or closes a span at the current
 * length of the plain text, or moves a single byte across. `open` holds indices into the spans,
 * not pointers, so it stays valid while the span list grows.
 */
#include "engine/drawing/RichText.h"

#include <algorithm>
#include <array>

namespace {

struct Syntax {
    RichText::Tag tag;
    std::string_view opening;
    std::string_view closing;
};

// The bold and italic openings include their `>`, while the others stop where their value begins.
constexpr std::array Tags{
    Syntax{RichText::Tag::Bold, "<b>", "</b>"},       Syntax{RichText::Tag::Italic, "<i>", "</i>"},
    Syntax{RichText::Tag::Size, "<size=", "</size>"}, Syntax{RichText::Tag::Color, "<color=", "</color>"},
    Syntax{RichText::Tag::Link, "<a href=", "</a>"},
};

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    explicit Parser(std::string_view markup) : rest(markup) {}

    RichText Parse() {
        while (!rest.empty()) {
            if (rest.front() == '<' &&
                std::ranges::any_of(Tags, [this](const Syntax& syntax) { return Open(syntax) || Close(syntax); }))
                continue;
            text.plain += rest.front();
            rest.remove_prefix(1);
        }
        // Two openings can count on the same later closing tag, as in "<b><b>x</b>". The one left
        // over runs to the end of the text.
        for (const std::size_t span : open) text.spans[span].end = text.plain.size();
        return text;
    }

private:
    bool Open(const Syntax& syntax) {
        if (!rest.starts_with(syntax.opening)) return false;
        const auto end = rest.find('>');
        if (end == std::string_view::npos || rest.find(syntax.closing, end) == std::string_view::npos) return false;
        // For "<size=20>" `end` is 8 and the value starts at 6, giving "20". For "<b>" the opening
        // is longer than `end`, so the minimum keeps the start in range and the value empty.
        const auto value = rest.substr(0, end).substr(std::min(end, syntax.opening.size()));
        open.push_back(text.spans.size());
        text.spans.push_back({syntax.tag, std::string(Unquoted(value)), text.plain.size(), 0});
        rest.remove_prefix(end + 1);
        return true;
    }

    bool Close(const Syntax& syntax) {
        if (!rest.starts_with(syntax.closing)) return false;
        // Searched from the back, so the innermost open span of that kind is closed, even if spans
        // of other kinds opened after it.
        const auto span = std::find_if(open.rbegin(), open.rend(),
                                       [&](std::size_t index) { return text.spans[index].tag == syntax.tag; });
        if (span == open.rend()) return false;
        text.spans[*span].end = text.plain.size();
        // Stepping once further before `base()` gives the forward iterator to the same element.
        open.erase(std::next(span).base());
        rest.remove_prefix(syntax.closing.size());
        return true;
    }

    std::string_view rest;
    RichText text;
    std::vector<std::size_t> open;
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser(markup).Parse();
}
