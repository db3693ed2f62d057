/*
 * Resolves names of the form sheet#id in the packaged sheets and answers questions about the
 * pictures found. A picture is just a pointer to its sheet's entry, so that entry has to outlive
 * it. Find gives an empty picture for an unknown name, and Get and FromData build on it to report
 * an error instead. Questions put to an empty picture get empty or neutral answers.
 */
#include "engine/drawing/Picture.h"

#include "engine/data/Data.h"
#include "engine/drawing/cairo/Svg.h"
#include "engine/drawing/sheets/SheetLibrary.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <thread>

namespace {

// Lives as long as the program, so that Name and Id can return a reference to it for an empty
// picture.
const std::string NoText;

/// The sheet that a name starts with, and the rest of the name.
std::pair<const Sheet*, std::string_view> Split(std::string_view name) {
    const auto mark = name.find('#');
    // A name without a mark yields a null sheet, which the callers treat as not found.
    if (mark == std::string_view::npos) return {};
    return {SheetLibrary::Packaged().Find(name.substr(0, mark)), name.substr(mark + 1)};
}

std::string WhyMissing(std::string_view name) {
    const Sheet* sheet = Split(name).first;
    // A sheet that is not readable must list at least one problem, as front() needs one.
    const std::string reason = sheet && !sheet->IsReadable() ? fmt::format(" ({})", sheet->Problems().front()) : "";
    return fmt::format("unknown picture '{}'{}", name, reason);
}

std::vector<Picture> FramesIn(const Sheet& sheet, std::string_view id) {
    std::vector<Picture> frames;
    // Counts from 1 and stops at the first gap: with Run-1, Run-2 and Run-4 there are two frames.
    while (const SheetPicture* frame = sheet.Find(fmt::format("{}-{}", id, frames.size() + 1)))
        frames.emplace_back(frame);
    return frames;
}

} // namespace

Picture Picture::Find(std::string_view name) {
    const auto [sheet, id] = Split(name);
    return Picture(sheet ? sheet->Find(id) : nullptr);
}

Picture Picture::Get(std::string_view name) {
    const Picture picture = Find(name);
    if (!picture) throw Failure(WhyMissing(name));
    return picture;
}

Picture Picture::FromData(const Data& data) {
    const std::string name = data.IsNull() ? "" : data.AsText();
    const Picture picture = Find(name);
    if (!picture && !name.empty()) data.Reject(WhyMissing(name));
    return picture;
}

Data Picture::ToData() const {
    return Name();
}

std::vector<Picture> Picture::WithPrefix(std::string_view prefix) {
    const auto [sheet, start] = Split(prefix);
    std::vector<Picture> pictures;
    if (!sheet) return pictures;
    // By reference, because the address of the sheet's own entry is kept; that of a copy would
    // dangle.
    for (const SheetPicture& picture : sheet->Pictures())
        if (picture.Id().starts_with(start)) pictures.emplace_back(&picture);
    return pictures;
}

std::vector<Picture> Picture::Frames(std::string_view name) {
    const auto [sheet, id] = Split(name);
    return sheet ? FramesIn(*sheet, id) : std::vector<Picture>{};
}

const std::string& Picture::Name() const {
    return source ? source->Name() : NoText;
}

const std::string& Picture::Id() const {
    return source ? source->Id() : NoText;
}

Rect Picture::Bounds() const {
    return source ? source->Bounds() : Rect{};
}

Vec2 Picture::Size() const {
    return Bounds().Size();
}

Vec2 Picture::Pivot() const {
    const Rect bounds = Bounds();
    const Vec2 size = bounds.Size();
    // Bounds from (-1, 0) to (3, 2) give (0.25, 1), a pivot on the bottom edge. Flat bounds give
    // the middle instead of dividing by 0.
    return size.x > 0.f && size.y > 0.f ? Vec2(-bounds.min.x, bounds.max.y) / size : Vec2(0.5f);
}

std::vector<Picture> Picture::FlipBook() const {
    // Skips the digits at the end: Run-12 leads to the dash and then to Run. An empty picture has
    // no text, so it returns below before its source is used.
    const auto dash = Id().find_last_not_of("0123456789");
    if (dash == std::string::npos || Id()[dash] != '-') return {};
    return FramesIn(source->Owner(), Id().substr(0, dash));
}

void Picture::MeasureAll(std::span<const Picture> pictures) {
    // Measuring parses the whole drawing, a fraction of a millisecond for each, which a location's hundreds of
    // pictures make long on one core. Another thread is worth starting for a few dozen.
    constexpr std::size_t PicturesPerThread = 32;
    constexpr unsigned MaxExtraThreads = 5;
    std::vector<const SheetPicture*> unmeasured;
    for (const Picture picture : pictures)
        if (picture.source && !picture.source->IsMeasured()) unmeasured.push_back(picture.source);
    // Sorted because unique drops only neighbouring duplicates. No picture may be handed to two
    // threads.
    std::ranges::sort(unmeasured);
    const auto [end, last] = std::ranges::unique(unmeasured);
    unmeasured.erase(end, last);
    // The number of cores may be reported as 0, and cores - 1 would then wrap round.
    static const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    // On 8 cores, 70 pictures get min(7, 5, 2) = 2 extra threads, and fewer than 32 get none.
    const auto extraThreads =
        std::min<std::size_t>({cores - 1, MaxExtraThreads, unmeasured.size() / PicturesPerThread});
    std::atomic<std::size_t> next = 0;
    const auto measure = [&] {
        // Each thread takes the next free index from the shared counter, so a slow picture does
        // not hold up the others.
        for (std::size_t index = next++; index < unmeasured.size(); index = next++) unmeasured[index]->Bounds();
    };
    // Declared after what the threads refer to, so it is destroyed first, and its destructor joins
    // them before the function returns.
    std::vector<std::jthread> others;
    for (std::size_t thread = 0; thread < extraThreads; ++thread) others.emplace_back(measure);
    measure();
}

Bitmap Picture::ToBitmap(float pixelsPerUnit) const {
    if (IsEmpty()) return {};
    const Rect bounds = Bounds();
    // The drawing's y runs down, so the top is the negated upper bound: y from -1 to 3 becomes
    // -120 to 40.
    const Rect view{Vec2(bounds.min.x, -bounds.max.y) * UnitsPerWorldUnit,
                    Vec2(bounds.max.x, -bounds.min.y) * UnitsPerWorldUnit};
    const Vec2 size = glm::max(glm::round(bounds.Size() * pixelsPerUnit), Vec2(1));
    return Svg::Rasterise(source->Elements(), view, static_cast<int>(size.x), static_cast<int>(size.y));
}
