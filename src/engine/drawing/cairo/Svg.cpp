#include "engine/drawing/cairo/Svg.h"

#include "engine/drawing/cairo/Handles.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace {

GObjectHandle<RsvgHandle> Parse(std::string_view elements, const Rect& view) {
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    view.min.x, view.min.y, view.max.x - view.min.x, view.max.y - view.min.y, elements);
    return GObjectHandle<RsvgHandle>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr));
}

} // namespace

Rect Svg::Measure(std::string_view elements) {
    // What lies outside the view is measured too, and a small view keeps the library's scratch surfaces small.
    const RsvgRectangle viewport{0, 0, 1, 1};
    const auto handle = Parse(elements, {{0.f, 0.f}, {1.f, 1.f}});
    RsvgRectangle ink{};
    RsvgRectangle outline{};
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &outline, nullptr))
        return {};
    return {Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height)};
}

Bitmap Svg::Rasterise(std::string_view elements, const Rect& view, int width, int height) {
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (const auto handle = Parse(elements, view))
        rsvg_handle_render_document(handle.get(), DrawInto(bitmap).get(), &viewport, nullptr);
    return bitmap;
}
