#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class Bitmap;
class Data;
class SheetPicture;

/// A vector picture, named `sheet#id`. As cheap to copy and compare as a pointer. It may be empty.
class Picture {
public:
    static constexpr float UnitsPerWorldUnit = 40.f;

    Picture() = default;
    explicit Picture(const SheetPicture* source) : source(source) {}

    /// Empty when there is no such picture.
    static Picture Find(std::string_view name);
    /// Throws when there is no such picture.
    static Picture Get(std::string_view name);
    static bool Exists(std::string_view name) { return !Find(name).IsEmpty(); }
    /// The pictures whose names start so, such as "food#" or "cast#Fox-", in the order of their sheet.
    static std::vector<Picture> WithPrefix(std::string_view prefix);
    /// The flip-book `name-1`, `name-2`, ...
    static std::vector<Picture> Frames(std::string_view name);

    /// From its name; null and "" give the empty picture.
    static Picture FromData(const Data& data);
    Data ToData() const;

    bool IsEmpty() const { return source == nullptr; }
    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Picture&) const = default;

    /// "sheet#id"; no text for the empty picture.
    const std::string& Name() const;
    /// The part of the name after the '#'.
    const std::string& Id() const;
    /// In world units round the pivot, y up; of no size for the empty picture.
    Rect Bounds() const;
    Vec2 Size() const;
    /// Where the pivot lies in the bounds: (0, 0) at the top left, (1, 1) at the bottom right.
    Vec2 Pivot() const;
    /// Drawn into pixels, `pixelsPerUnit` to a world unit, over its bounds. Empty for the empty picture.
    Bitmap ToBitmap(float pixelsPerUnit) const;
    /// All frames of the flip-book that this picture is a frame of, or none.
    std::vector<Picture> FlipBook() const;
    /// Measures those of the pictures that are not yet, on as many cores as will help, so that their bounds are at
    /// hand at once after.
    static void MeasureAll(std::span<const Picture> pictures);

    const SheetPicture* Source() const { return source; }

private:
    const SheetPicture* source = nullptr;
};
