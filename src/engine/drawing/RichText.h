#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A text with its tags taken out: <b>, <i>, <size=20>, <color=#rrggbb> or <color=red>, and <a href=target>.
/// Anything else in angle brackets, and a tag that is never closed, stays as text.
struct RichText {
    enum class Tag { Bold, Italic, Size, Color, Link };

    struct Span {
        Tag tag = Tag::Bold;
        std::string value;
        /// Byte offsets into `plain`.
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    static RichText Parse(std::string_view markup);

    std::string plain;
    /// In the order in which they open.
    std::vector<Span> spans;
};
