#include "engine/drawing/sheets/TextureAtlas.h"

#include "engine/drawing/Painter.h"

#include <algorithm>
#include <numeric>

namespace {

/// Each entry is framed by a copy of its edge pixels, so that filtering at its edges reads what it would read at the
/// edges of a texture of its own, and nothing of its neighbours.
constexpr int Border = 1;
/// New shelves are this many rows apart in height, so that entries of about one size share them.
constexpr int ShelfStep = 4;

Bitmap Framed(const Bitmap& bitmap) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    Bitmap framed(width + 2 * Border, height + 2 * Border);
    const auto from = bitmap.Pixels();
    const auto to = framed.EditPixels();
    for (int y = -Border; y < height + Border; ++y) {
        const auto row =
            from.subspan(static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * static_cast<std::size_t>(width),
                         static_cast<std::size_t>(width));
        const auto out = to.subspan(static_cast<std::size_t>(y + Border) * static_cast<std::size_t>(framed.Width()),
                                    static_cast<std::size_t>(framed.Width()));
        std::ranges::fill(out.first(Border), row.front());
        std::ranges::copy(row, out.begin() + Border);
        std::ranges::fill(out.last(Border), row.back());
    }
    return framed;
}

std::size_t BytesOf(glm::ivec2 size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * sizeof(Bitmap::Pixel);
}

} // namespace

Rect TextureAtlas::Slot::OnPage(const Rect& uv) const {
    const Vec2 origin(at);
    const Vec2 extent(size);
    return {(origin + uv.min * extent) / float(PageSide), (origin + uv.max * extent) / float(PageSide)};
}

std::optional<TextureAtlas::Slot> TextureAtlas::Add(const Bitmap& bitmap) {
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    if (bitmap.IsEmpty() || size.x > MaxEntrySide || size.y > MaxEntrySide) return std::nullopt;
    const glm::ivec2 framed = size + 2 * Border;

    // The fullest page first, so that the emptier ones empty and go.
    std::vector<std::size_t> order(pages.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, std::greater{}, [&](std::size_t index) { return pages[index].usedBytes; });
    Page* page = nullptr;
    std::optional<glm::ivec2> corner;
    bool isAnyDrawn = false;
    for (const std::size_t index : order) {
        isAnyDrawn = isAnyDrawn || pages[index].isDrawn;
        if (pages[index].isDrawn) continue;
        corner = Take(pages[index], framed);
        if (corner) {
            page = &pages[index];
            break;
        }
    }
    // Within a frame, a texture of its own costs less than a new page.
    if (!corner && isAnyDrawn) return std::nullopt;
    if (!corner) {
        std::shared_ptr<Texture> texture;
        if (spares.empty()) {
            texture = painter.CreateBlankTexture(PageSide, PageSide);
        } else {
            texture = std::move(spares.back());
            spares.pop_back();
        }
        if (!texture) return std::nullopt;
        page = &pages.emplace_back(Page{.texture = std::move(texture)});
        corner = Take(*page, framed);
    }

    Slot slot{.page = page->texture, .at = *corner + Border, .size = size};
    page->usedBytes += BytesOf(size);
    ++page->entries;
    usedBytes += BytesOf(size);
    if (!page->texture->UpdatePart(Framed(bitmap), *corner)) {
        Remove(slot);
        return std::nullopt;
    }
    return slot;
}

void TextureAtlas::Remove(const Slot& slot) {
    const auto page = std::ranges::find(pages, slot.page, &Page::texture);
    if (page == pages.end()) return;
    const glm::ivec2 corner = slot.at - Border;
    const auto shelf = std::ranges::find(page->shelves, corner.y, &Shelf::y);
    if (shelf == page->shelves.end()) return;
    page->usedBytes -= BytesOf(slot.size);
    usedBytes -= BytesOf(slot.size);
    if (--page->entries == 0) {
        // Kept for what comes next, rather than freed for another to be made a moment later.
        if (!page->isDrawn) spares.push_back(std::move(page->texture));
        pages.erase(page);
        return;
    }

    // The span goes back, joined to the free ones beside it.
    std::vector<Span>& free = shelf->free;
    auto span = free.insert(std::ranges::lower_bound(free, corner.x, {}, &Span::from),
                            {corner.x, corner.x + slot.size.x + 2 * Border});
    if (const auto next = std::next(span); next != free.end() && next->from == span->to) {
        span->to = next->to;
        free.erase(next);
    }
    if (span != free.begin() && std::prev(span)->to == span->from) {
        std::prev(span)->to = span->to;
        free.erase(span);
    }
    if (!shelf->IsEmpty()) return;

    // An empty shelf joins the empty ones beside it, and the empty ones on top give their rows back to the page.
    std::vector<Shelf>& shelves = page->shelves;
    auto emptied = shelf;
    if (const auto next = std::next(emptied); next != shelves.end() && next->IsEmpty()) {
        emptied->height += next->height;
        shelves.erase(next);
    }
    if (emptied != shelves.begin() && std::prev(emptied)->IsEmpty()) {
        std::prev(emptied)->height += emptied->height;
        shelves.erase(emptied);
    }
    while (!shelves.empty() && shelves.back().IsEmpty()) shelves.pop_back();
}

void TextureAtlas::Drawn(const Slot& slot) {
    if (const auto page = std::ranges::find(pages, slot.page, &Page::texture); page != pages.end())
        page->isDrawn = true;
}

void TextureAtlas::BeginFrame() {
    for (Page& page : pages) page.isDrawn = false;
}

std::optional<glm::ivec2> TextureAtlas::Take(Page& page, glm::ivec2 size) {
    // A shelf much taller than the entry would leave the rows under it unused.
    const auto suits = [&](const Shelf& shelf) {
        return shelf.height >= size.y && shelf.height <= size.y + size.y / 4 + ShelfStep;
    };
    std::vector<Shelf>& shelves = page.shelves;
    for (std::size_t index = 0; index < shelves.size(); ++index) {
        if (shelves[index].height < size.y) continue;
        if (shelves[index].IsEmpty() && !suits(shelves[index])) {
            // An empty shelf is cut to the entry's height, and the rest of its rows stay an empty shelf under it.
            const Shelf rest{.y = shelves[index].y + size.y, .height = shelves[index].height - size.y};
            shelves[index].height = size.y;
            shelves.insert(shelves.begin() + static_cast<std::ptrdiff_t>(index) + 1, rest);
        }
        Shelf& shelf = shelves[index];
        if (!suits(shelf)) continue;
        const auto span =
            std::ranges::find_if(shelf.free, [&](const Span& free) { return free.to - free.from >= size.x; });
        if (span == shelf.free.end()) continue;
        const glm::ivec2 corner(span->from, shelf.y);
        span->from += size.x;
        if (span->from == span->to) shelf.free.erase(span);
        return corner;
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    const int height = std::min((size.y + ShelfStep - 1) / ShelfStep * ShelfStep, PageSide - top);
    if (height < size.y || size.x > PageSide) return std::nullopt;
    Shelf& shelf = shelves.emplace_back(Shelf{.y = top, .height = height});
    shelf.free.front().from = size.x;
    return glm::ivec2(0, top);
}
