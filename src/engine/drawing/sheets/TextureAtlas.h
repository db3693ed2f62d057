#pragma once

#include "engine/base/Math.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class Bitmap;
class Painter;
class Texture;

/// Small bitmaps packed into a few shared textures, since a painter makes and frees a texture for far more than it
/// takes new pixels into part of one that it has. Each page is a stack of shelves; an entry goes on the fullest page
/// that has room for it, on a shelf of about its height, but not on one that the frame has drawn from: the painter
/// would first have to finish what it was given of that frame. A page whose last entry goes is kept empty until the
/// owner lets go of its spares, so that what is taken in just after goes on it rather than on a new one.
class TextureAtlas {
public:
    static constexpr int PageSide = 1024;
    /// Larger bitmaps keep a texture of their own: few of them would share a page.
    static constexpr int MaxEntrySide = 256;

    /// Where an entry lies on its page, without the border round it.
    struct Slot {
        std::shared_ptr<Texture> page;
        glm::ivec2 at{};
        glm::ivec2 size{};

        /// A part of the entry's bitmap, from (0, 0) at its top left to (1, 1), as a part of the page.
        Rect OnPage(const Rect& uv) const;
    };

    explicit TextureAtlas(Painter& painter) : painter(painter) {}

    /// Puts the bitmap's pixels on a page. Nothing where it is too large for one, where the painter has no pages, or
    /// where only a page that the frame has drawn from has room.
    std::optional<Slot> Add(const Bitmap& bitmap);
    void Remove(const Slot& slot);
    /// That the frame draws from the entry's page.
    void Drawn(const Slot& slot);
    /// A new frame has drawn from no page yet.
    void BeginFrame();
    /// Gives back the pages kept empty.
    void LetGoOfSpares() { spares.clear(); }

    /// Of the pages, and of the bitmaps on them.
    std::size_t Bytes() const { return (pages.size() + spares.size()) * PageBytes; }
    std::size_t UsedBytes() const { return usedBytes; }
    std::size_t PageCount() const { return pages.size(); }

private:
    static constexpr std::size_t PageBytes = std::size_t{PageSide} * PageSide * 4;

    struct Span {
        int from = 0;
        int to = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        /// Left to right; the whole width where the shelf is empty.
        std::vector<Span> free{{0, PageSide}};

        bool IsEmpty() const { return free.size() == 1 && free.front().to - free.front().from == PageSide; }
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        /// Top to bottom, with no gap between them.
        std::vector<Shelf> shelves;
        std::size_t usedBytes = 0;
        int entries = 0;
        bool isDrawn = false;
    };

    /// Finds room for an entry of that size, its border included, and takes it.
    static std::optional<glm::ivec2> Take(Page& page, glm::ivec2 size);

    Painter& painter;
    std::vector<Page> pages;
    std::vector<std::shared_ptr<Texture>> spares;
    std::size_t usedBytes = 0;
};
