#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

/// Where an element lies in a text of SVG elements, and what it holds, read without the library.
struct SvgElement {
    struct Attribute {
        std::string_view name, value;
        /// Where the value starts in the text.
        std::size_t at = 0;
    };

    std::string_view name;
    std::size_t begin = 0, nameEnd = 0, tagEnd = 0, end = 0;
    std::vector<SvgElement> children;

    /// The elements of `text` from `at` up to the end of their parent, or nothing where the text is not plain XML.
    static std::optional<std::vector<SvgElement>> Read(std::string_view text, std::size_t& at);

    /// The attributes of its start tag in `text`, or nothing where one holds an entity, which is not read here.
    std::optional<std::vector<Attribute>> Attributes(std::string_view text) const;
};
