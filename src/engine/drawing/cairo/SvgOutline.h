#pragma once

#include "engine/drawing/cairo/SvgElement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A shape's outline as path data, read without the library, so that the outlines of shapes painted alike may be
/// drawn as one path.
struct SvgOutline {
    enum class Turn { Unknown, Clockwise, Anticlockwise };

    /// Path data that starts with an absolute moveto, or nothing where the shape draws nothing.
    std::string data;
    /// Which way it turns on the screen where it is one closed polygon or ellipse that does not cross itself.
    Turn turn = Turn::Unknown;

    /// The outline of a shape of this name, from the attributes of its start tag. An ellipse or a rectangle is written
    /// turning `clockwise` or not, as asked. Nothing where its geometry holds what is not read here: units,
    /// percentages, rounded corners or path data with a fault, which the library draws only up to the fault.
    static std::optional<SvgOutline> Of(std::string_view shape, const std::vector<SvgElement::Attribute>& attributes,
                                        bool clockwise);

    /// Whether the attribute is part of the geometry of a shape of this name, rather than of how it paints.
    static bool IsGeometry(std::string_view shape, std::string_view attribute);
};
