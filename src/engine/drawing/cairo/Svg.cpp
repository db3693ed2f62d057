#include "engine/drawing/cairo/Svg.h"

#include "engine/drawing/cairo/Handles.h"
#include "engine/drawing/cairo/SvgElement.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

GObjectHandle<RsvgHandle> Parse(std::string_view elements, const Rect& view) {
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    view.min.x, view.min.y, view.max.x - view.min.x, view.max.y - view.min.y, elements);
    return GObjectHandle<RsvgHandle>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr));
}

/// An element that a view may leave out, with the box round what it paints, or one that is always drawn but holds
/// some that may be left out.
struct Piece {
    std::size_t begin = 0, end = 0;
    std::optional<Rect> ink;
    std::vector<Piece> within;
};

/// A picture read into the pieces that its tiles leave out where they cannot touch them.
struct Layout {
    /// As given, and with its opacities folded, which the pieces are in.
    std::string elements, folded;
    std::vector<Piece> pieces;
};

constexpr std::array Shapes{"g",        "path",    "rect", "circle", "ellipse", "line",
                            "polyline", "polygon", "text", "use",    "image"};

/// Finds the pieces among `elements`, noting where each that may be left out is to be given a name to be measured by.
std::vector<Piece> PiecesOf(std::string_view text, const std::vector<SvgElement>& elements,
                            std::vector<std::size_t>& named) {
    std::vector<Piece> pieces;
    for (const SvgElement& element : elements) {
        const std::string_view tag = text.substr(element.begin, element.tagEnd - element.begin);
        const std::string_view whole = text.substr(element.begin, element.end - element.begin);
        const bool isShape = std::ranges::find(Shapes, element.name) != Shapes.end();
        // What is named may be drawn elsewhere, and a filter may spread paint beyond what it is given.
        const bool isNamed = std::ranges::any_of(std::string_view(" \t\r\n"), [&](char space) {
            return tag.find(fmt::format("{}id=", space)) != std::string_view::npos;
        });
        const bool isLeftOut = isShape && !isNamed && whole.find("filter") == std::string_view::npos;
        const bool isOpened = element.name == "g" && tag.find("filter") == std::string_view::npos;
        Piece piece{.begin = element.begin, .end = element.end};
        if (isOpened) piece.within = PiecesOf(text, element.children, named);
        if (isLeftOut) {
            piece.ink = Rect{};
            named.push_back(element.nameEnd);
        }
        if (isLeftOut || !piece.within.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::string NameOf(std::size_t index) {
    return fmt::format("tile-piece-{}", index);
}

/// Measures each piece that may be left out; one that cannot be measured is always drawn.
void MeasurePieces(std::vector<Piece>& pieces, RsvgHandle* handle, std::size_t& index) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    for (Piece& piece : pieces) {
        if (piece.ink) {
            RsvgRectangle ink{};
            RsvgRectangle outline{};
            const std::string id = "#" + NameOf(index++);
            if (rsvg_handle_get_geometry_for_layer(handle, id.c_str(), &viewport, &ink, &outline, nullptr))
                piece.ink = Rect{Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height)};
            else
                piece.ink.reset();
        }
        MeasurePieces(piece.within, handle, index);
    }
}

Layout Lay(std::string_view given) {
    Layout layout{.elements = std::string(given), .folded = Svg::FoldOpacity(given)};
    const std::string_view elements = layout.folded;
    std::size_t at = 0;
    const auto read = SvgElement::Read(elements, at);
    // A filter that a style gives may spread paint anywhere.
    if (!read || at != elements.size() || elements.find("filter:") != std::string_view::npos) return layout;
    std::vector<std::size_t> named;
    layout.pieces = PiecesOf(elements, *read, named);
    if (named.empty()) return layout;
    std::ranges::sort(named);
    std::string measured;
    std::size_t from = 0;
    // Names are given in the order of the pieces' start tags, which is the order in which they are measured.
    for (std::size_t index = 0; index < named.size(); ++index) {
        measured.append(elements.substr(from, named[index] - from));
        measured.append(fmt::format(R"( id="{}")", NameOf(index)));
        from = named[index];
    }
    measured.append(elements.substr(from));
    const auto handle = Parse(measured, {{0.f, 0.f}, {1.f, 1.f}});
    if (!handle) {
        layout.pieces.clear();
        return layout;
    }
    std::size_t index = 0;
    MeasurePieces(layout.pieces, handle.get(), index);
    return layout;
}

/// Copies the text from `from` to `to`, leaving out the pieces that cannot touch `view`.
void Thin(std::string_view text, const std::vector<Piece>& pieces, const Rect& view, std::size_t from, std::size_t to,
          std::string& out) {
    for (const Piece& piece : pieces) {
        out.append(text.substr(from, piece.begin - from));
        from = piece.end;
        const bool isBlank = piece.ink && piece.ink->Width() <= 0.f && piece.ink->Height() <= 0.f;
        if (!piece.ink || (!isBlank && piece.ink->Overlaps(view)))
            Thin(text, piece.within, view, piece.begin, piece.end, out);
    }
    out.append(text.substr(from, to - from));
}

/// The layouts of the pictures that have been drawn more than once, the last drawn first, within a bound. The threads
/// that draw share them, so that each picture is laid out once however many draw its tiles.
class Layouts {
public:
    /// The picture's layout, or none where it is drawn for the first time, a picture drawn once not being worth it, or
    /// while another thread lays it out.
    std::shared_ptr<const Layout> Find(std::string_view elements) {
        const std::size_t key = std::hash<std::string_view>{}(elements);
        {
            const std::scoped_lock lock(mutex);
            if (auto found = Take(elements)) return found;
            if (std::ranges::find(seen, key) == seen.end()) {
                seen[next++ % seen.size()] = key;
                return nullptr;
            }
            if (!laying.insert(key).second) return nullptr;
        }
        auto layout = std::make_shared<const Layout>(Lay(elements));
        const std::scoped_lock lock(mutex);
        laying.erase(key);
        layouts.push_front(layout);
        bytes += BytesOf(*layout);
        while (bytes > MaxBytes && layouts.size() > 1) {
            bytes -= BytesOf(*layouts.back());
            layouts.pop_back();
        }
        return layout;
    }

private:
    static constexpr std::size_t MaxBytes = 4 << 20;

    static std::size_t BytesOf(const std::vector<Piece>& pieces) {
        std::size_t bytes = pieces.size() * sizeof(Piece);
        for (const Piece& piece : pieces) bytes += BytesOf(piece.within);
        return bytes;
    }
    static std::size_t BytesOf(const Layout& layout) {
        return layout.elements.size() + layout.folded.size() + BytesOf(layout.pieces);
    }

    /// The layout of the picture, now the last drawn, or none.
    std::shared_ptr<const Layout> Take(std::string_view elements) {
        const auto found = std::ranges::find(layouts, elements,
                                             [](const auto& layout) -> std::string_view { return layout->elements; });
        if (found == layouts.end()) return nullptr;
        layouts.splice(layouts.begin(), layouts, found);
        return layouts.front();
    }

    std::mutex mutex;
    std::list<std::shared_ptr<const Layout>> layouts;
    std::size_t bytes = 0;
    std::array<std::size_t, 256> seen{};
    std::size_t next = 0;
    /// The pictures that a thread is laying out.
    std::set<std::size_t> laying;
};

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
    static Layouts layouts;
    const auto layout = layouts.Find(elements);
    if (!layout) return RasteriseAll(FoldOpacity(elements), view, width, height);
    if (layout->pieces.empty()) return RasteriseAll(layout->folded, view, width, height);
    // The library gives each element that keeps an opacity of its own a scratch surface of the whole bitmap, so what
    // lies off the view costs as much as what is in it. A margin of two pixels keeps the soft edges.
    const Vec2 margin = 2.f * view.Size() / Vec2(width, height);
    std::string thinned;
    thinned.reserve(layout->folded.size());
    Thin(layout->folded, layout->pieces, {view.min - margin, view.max + margin}, 0, layout->folded.size(), thinned);
    return RasteriseAll(thinned, view, width, height);
}

bool Svg::IsOneColour(std::string_view elements, const Rect& view) {
    constexpr int Side = 16;
    static std::mutex mutex;
    // By the drawing's hash, so that what is kept stays small beside the drawings.
    static std::map<std::tuple<std::size_t, float, float, float, float>, bool> known;
    const auto key =
        std::tuple(std::hash<std::string_view>{}(elements), view.min.x, view.min.y, view.max.x, view.max.y);
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = known.find(key); found != known.end()) return found->second;
    }
    const Bitmap look = Rasterise(elements, view, Side, Side);
    const auto pixels = look.Pixels();
    const bool isOneColour =
        pixels.front() != 0 && std::ranges::adjacent_find(pixels, std::not_equal_to{}) == pixels.end();
    const std::scoped_lock lock(mutex);
    known.emplace(key, isOneColour);
    return isOneColour;
}

Bitmap Svg::RasteriseAll(std::string_view elements, const Rect& view, int width, int height) {
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (const auto handle = Parse(elements, view))
        rsvg_handle_render_document(handle.get(), DrawInto(bitmap).get(), &viewport, nullptr);
    return bitmap;
}
