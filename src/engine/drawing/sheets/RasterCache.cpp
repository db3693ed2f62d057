#include "engine/drawing/sheets/RasterCache.h"

#include "engine/drawing/Painter.h"
#include "engine/drawing/cairo/Svg.h"
#include "engine/drawing/sheets/Sheet.h"

#include <algorithm>
#include <cmath>
#include <glm/exponential.hpp>
#include <limits>
#include <ranges>
#include <tuple>

namespace {

constexpr int TileSide = 510;
/// Each tile costs much the same whatever its size, as all of the picture is gone through for it, so a stand-in is
/// made in as few as it can.
constexpr int StandInTileSide = 2046;
/// A picture of more tiles than this is first looked at small, to see whether it is one colour all over.
constexpr std::size_t LeastTilesToLookAt = 4;
constexpr int LookSide = 16;
/// Tiles overlap by this many pixels, so that filtering leaves no seam between them.
constexpr int TileBorder = 1;
/// What an entry keeps of the stand-ins that neither the last frame showed nor the new place prepared.
constexpr std::size_t StandInsKeptOnEntryBytes = std::size_t{8} << 20;
/// A tile takes over a spare texture of up to this many times its own pixels.
constexpr std::size_t MaxSpareGrowth = 2;
constexpr float MaxRasterPixels = 24e6f;
constexpr float MaxRasterSide = 32768.f;
constexpr float MinPixelsPerUnit = 1.f;
constexpr float SizeStepsPerDoubling = 8.f;
/// A raster serves while it is shown at between these multiples of its own size, so tweens do not rasterise.
constexpr float MaxEnlargement = 1.16f;
constexpr float MaxReduction = 0.55f;
/// A stand-in has a quarter of the density, so a sixteenth of the pixels.
constexpr float StandInReduction = 4.f;
constexpr unsigned MaxWorkers = 6;
constexpr int MaxWorkersOnTheRest = 2;
constexpr int MaxRestGiven = 2 * MaxWorkersOnTheRest;
/// Unpacking outruns uploading by far; past this many tiles waiting to be taken in, the workers let it catch up.
constexpr std::size_t MaxUnpackedAhead = 6;
constexpr auto InFrameRasterTime = std::chrono::milliseconds(6);
constexpr auto InFrameUploadTime = std::chrono::milliseconds(6);
/// Of that, what nothing waits for takes a small part, so that the frames after an entry stay quick.
constexpr auto InFrameUploadTimeForTheRest = std::chrono::milliseconds(2);

/// The density worth rasterising at: alike on both axes unless the picture is much stretched, and not absurdly large.
Vec2 UsefulDensity(Vec2 size, Vec2 shown) {
    const float larger = std::max(shown.x, shown.y);
    Vec2 density = std::min(shown.x, shown.y) > larger * MaxReduction ? Vec2(larger) : shown;
    density = glm::min(glm::max(density, Vec2(MinPixelsPerUnit)), MaxRasterSide / size);
    const float pixels = size.x * density.x * size.y * density.y;
    return pixels > MaxRasterPixels ? density * std::sqrt(MaxRasterPixels / pixels) : density;
}

Vec2 RoundedUpToStep(Vec2 density) {
    return glm::exp2(glm::ceil(glm::log2(density) * SizeStepsPerDoubling) / SizeStepsPerDoubling);
}

bool IsDrawable(Picture picture, Vec2 pixelsPerUnit) {
    const Vec2 size = picture.Size();
    return size.x > 0.f && size.y > 0.f && std::isfinite(pixelsPerUnit.x + pixelsPerUnit.y);
}

void Desaturate(Bitmap& bitmap) {
    for (Bitmap::Pixel& pixel : bitmap.EditPixels()) {
        const Bitmap::Pixel light = (77 * (pixel >> 16 & 0xff) + 150 * (pixel >> 8 & 0xff) + 29 * (pixel & 0xff)) >> 8;
        pixel = (pixel & 0xff000000) | light * 0x010101;
    }
}

/// Much of a wall or a sky is one colour, which a single pixel holds.
void ShrinkIfPlain(Bitmap& bitmap) {
    const auto pixels = bitmap.Pixels();
    if (std::ranges::adjacent_find(pixels, std::not_equal_to{}) != pixels.end()) return;
    const Bitmap::Pixel color = pixels.front();
    bitmap = Bitmap();
    if (color != 0) bitmap.Assign(1, 1, &color, sizeof color);
}

/// A view in world units round a picture's pivot, in the units of its drawing, where y grows downwards.
Rect UnitsOf(const Rect& view) {
    return {Vec2(view.min.x, -view.max.y) * Picture::UnitsPerWorldUnit,
            Vec2(view.max.x, -view.min.y) * Picture::UnitsPerWorldUnit};
}

/// How far apart two rectangles are; none where they overlap.
float Gap(const Rect& one, const Rect& other) {
    return glm::length(glm::max(glm::max(one.min - other.max, other.min - one.max), Vec2(0.f)));
}

} // namespace

Raster::Tile Raster::Tile::Part(const Rect& part) const {
    Tile cut = *this;
    cut.area = {glm::max(area.min, part.min), glm::min(area.max, part.max)};
    // The texture's v runs down where y runs up.
    const Vec2 uvPerUnit = uv.Size() / area.Size();
    cut.uv = {uv.min + Vec2(cut.area.min.x - area.min.x, area.max.y - cut.area.max.y) * uvPerUnit,
              uv.min + Vec2(cut.area.max.x - area.min.x, area.max.y - cut.area.min.y) * uvPerUnit};
    return cut;
}

std::size_t RasterCache::BytesOf(glm::ivec2 pixels) {
    return static_cast<std::size_t>(pixels.x) * static_cast<std::size_t>(pixels.y) * sizeof(Bitmap::Pixel);
}

RasterCache::Shown RasterCache::Use(Picture picture, Vec2 pixelsPerUnit, bool isGrey, const Rect& seen) {
    if (!IsDrawable(picture, pixelsPerUnit)) return {};
    const Vec2 density = UsefulDensity(picture.Size(), pixelsPerUnit);
    Choice choice = Choose(picture, density, isGrey);
    if (choice.isGoodEnough) {
        MarkUsed(choice.made, seen);
        return {choice.made};
    }
    // While one size is on its way, the steps of a zoom do not each order another.
    if (!choice.isComingGoodEnough && !(choice.coming && IsOnItsWay(*choice.coming)))
        choice.coming = &Plan(picture, RoundedUpToStep(density), isGrey, false);
    Raster& coming = *choice.coming;
    std::optional<Job> job;
    const auto start = Clock::now();
    if (!choice.made && coming.tiles.size() == 1 && spentThisFrame < InFrameRasterTime) job = TakeBack(coming);
    if (job) {
        // A small thing takes less than a millisecond, which is better than having it appear a frame late.
        if (!job->isMade) Run(*job);
        Accept(*job);
        spentThisFrame += Clock::now() - start;
    } else {
        // Only what is seen: the rest of a picture is ordered ahead of its use, or else when it comes into sight.
        if (Raster* standIn = StandInOf(coming)) Want(*standIn, {}, Urgency::Shown);
        for (std::size_t index = 0; index < coming.tiles.size(); ++index)
            if (coming.tiles[index].area.Overlaps(seen)) Want(coming, index, Urgency::Shown, 0.f);
    }
    MarkUsed(&coming, seen);
    MarkUsed(choice.made, seen);
    return {&coming, choice.made};
}

void RasterCache::Prepare(Picture picture, Vec2 pixelsPerUnit, bool isGrey, const Sight& sight) {
    if (!IsDrawable(picture, pixelsPerUnit)) return;
    const Vec2 density = UsefulDensity(picture.Size(), pixelsPerUnit);
    const Choice choice = Choose(picture, density, isGrey);
    Raster& raster = choice.isGoodEnough         ? *choice.made
                     : choice.isComingGoodEnough ? *choice.coming
                                                 : Plan(picture, RoundedUpToStep(density), isGrey, false);
    // What is made is kept ahead of what was shown before.
    MarkUsed(&raster, picture.Bounds());
    if (Raster* standIn = StandInOf(raster)) {
        MarkUsed(standIn, picture.Bounds());
        Want(*standIn, {}, Urgency::Needed);
    }
    Want(raster, sight, Urgency::Needed);
}

RasterCache::Choice RasterCache::Choose(Picture picture, Vec2 pixelsPerUnit, bool isGrey) {
    Choice choice;
    if (picture.Source()->Index() >= rasters.size()) return choice;
    float leastMisfit = std::numeric_limits<float>::infinity();
    float leastComingMisfit = leastMisfit;
    for (const auto& raster : rasters[picture.Source()->Index()]) {
        if (raster->isGrey != isGrey) continue;
        const Vec2 zoom = pixelsPerUnit / raster->pixelsPerUnit;
        const float misfit =
            std::max(std::max(zoom.x, zoom.y) / MaxEnlargement, MaxReduction / std::min(zoom.x, zoom.y));
        const auto keep = [&](Raster*& best, float& least) {
            if (misfit >= least) return;
            least = misfit;
            best = raster.get();
        };
        if (raster->IsComplete())
            keep(choice.made, leastMisfit);
        else
            keep(choice.coming, leastComingMisfit);
    }
    choice.isGoodEnough = leastMisfit <= 1.f;
    choice.isComingGoodEnough = leastComingMisfit <= 1.f;
    return choice;
}

Raster& RasterCache::Plan(Picture picture, Vec2 density, bool isGrey, bool isStandIn) {
    const std::size_t index = picture.Source()->Index();
    if (index >= rasters.size()) rasters.resize(index + 1);
    // The pixels start at the picture's edge and fit a whole number of times across it, so that what fills the
    // picture to its edges, such as a room's wall and the bands painted over it, covers the edge pixels wholly. Were
    // they covered in part, each band's edge pixel would let the wall beneath show through it, and where two rooms
    // meet that would be a faint line of the wall's colour across the bands.
    Rect bounds = picture.Bounds();
    // A picture that is only a line still gets a pixel's breadth.
    bounds.max = glm::max(bounds.max, bounds.min + 1.f / density);
    const glm::ivec2 across = glm::max(glm::ivec2(glm::ceil(bounds.Size() * density)), glm::ivec2(1));
    density = Vec2(across) / bounds.Size();
    Raster& raster = *rasters[index].emplace_back(std::make_unique<Raster>());
    raster.picture = picture;
    raster.pixelsPerUnit = density;
    raster.isGrey = isGrey;
    raster.isStandIn = isStandIn;

    // One clear pixel all round lets the edges fade out instead of being cut off.
    const glm::ivec2 first(-1);
    const glm::ivec2 last = across + 1;
    const int side = isStandIn ? StandInTileSide : TileSide;
    const auto at = [&](glm::ivec2 pixel) { return bounds.min + Vec2(pixel) / density; };
    for (int y = first.y; y < last.y; y += side) {
        for (int x = first.x; x < last.x; x += side) {
            const glm::ivec2 from(x, y);
            const glm::ivec2 to = glm::min(from + side, last);
            Raster::Tile& tile = raster.tiles.emplace_back();
            tile.area = {at(from), at(to)};
            tile.view = {at(from - TileBorder), at(to + TileBorder)};
            tile.pixels = to - from + 2 * TileBorder;
        }
    }
    if (raster.tiles.size() > LeastTilesToLookAt && IsOneColour(picture)) {
        // A veil over a room is that colour at any size, so one tile that a pixel holds will do. Its edges are sharp,
        // which in something this large does not show.
        raster.tiles.resize(1);
        raster.tiles.front().area = raster.tiles.front().view = picture.Bounds();
        raster.tiles.front().pixels = glm::ivec2(LookSide);
    }
    for (Raster::Tile& tile : raster.tiles) {
        const Vec2 inset = Vec2(TileBorder) / Vec2(tile.pixels);
        tile.uv = {inset, 1.f - inset};
    }
    raster.missingTiles = static_cast<int>(raster.tiles.size());
    return raster;
}

Raster* RasterCache::StandInOf(const Raster& raster) {
    if (raster.isStandIn || raster.tiles.size() == 1) return nullptr;
    for (const auto& other : rasters[raster.picture.Source()->Index()])
        if (other->isStandIn && other->isGrey == raster.isGrey) return other.get();
    const Vec2 density = glm::max(raster.pixelsPerUnit / StandInReduction, Vec2(MinPixelsPerUnit));
    return &Plan(raster.picture, RoundedUpToStep(density), raster.isGrey, true);
}

std::optional<RasterCache::Job> RasterCache::TakeBack(Raster& raster) {
    Raster::Tile& tile = raster.tiles.front();
    const auto isIt = [&](const Job& job) { return job.raster == &raster; };
    if (!tile.ordered) Want(raster, 0, Urgency::Later, 0.f);
    std::optional<Job> job;
    if (const auto kept = std::ranges::find_if(later, isIt); kept != later.end()) {
        job = std::move(*kept);
        later.erase(kept);
        TakeFromStore(*job);
        CountOrdered(*job, 1);
    } else {
        std::unique_lock lock(mutex);
        if (const auto given = std::ranges::find_if(waiting, isIt); given != waiting.end()) {
            job = std::move(*given);
            waiting.erase(given);
        } else {
            // A worker has it, or has made it: either is sooner than the next frame.
            changed.wait(lock, [&] { return std::ranges::any_of(finished, isIt); });
            const auto made = std::ranges::find_if(finished, isIt);
            job = std::move(*made);
            finished.erase(made);
            changed.notify_all();
        }
    }
    if (job) SetOrder(raster, tile, Urgency::Shown);
    return job;
}

bool RasterCache::IsOnItsWay(const Raster& raster) {
    return std::ranges::any_of(
        raster.tiles, [](const Raster::Tile& tile) { return tile.ordered && *tile.ordered != Urgency::Later; });
}

void RasterCache::Want(Raster& raster, const Sight& sight, Urgency urgency) {
    const float pixelsPerUnit = std::max(raster.pixelsPerUnit.x, raster.pixelsPerUnit.y);
    for (std::size_t index = 0; index < raster.tiles.size(); ++index) {
        const Raster::Tile& tile = raster.tiles[index];
        const bool isInSight = sight.isShown && tile.area.Overlaps(sight.view);
        // A small thing shown out of sight does not hold up what is in sight, and comes in over the next frames, before
        // a child can pan to most of it. One that is seen before its turn, or a hidden one that is shown, is made
        // within the frame that shows it.
        const Urgency outOfSight = sight.isShown && raster.tiles.size() == 1 ? Urgency::Soon : Urgency::Later;
        Want(raster, index, raster.isStandIn || isInSight ? urgency : std::max(urgency, outOfSight),
             Gap(tile.area, sight.view) * pixelsPerUnit);
    }
}

void RasterCache::Want(Raster& raster, std::size_t index, Urgency urgency, float distance) {
    Raster::Tile& tile = raster.tiles[index];
    if (tile.isMade || (tile.ordered && *tile.ordered <= urgency)) return;
    // Asking for the cores reads a file of the system each time, so it is asked once.
    static const unsigned workerCount = std::clamp(std::thread::hardware_concurrency(), 2U, MaxWorkers + 1) - 1;
    while (workers.size() < workerCount) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });

    Job job{.raster = &raster,
            .tile = index,
            .picture = raster.picture,
            .isGrey = raster.isGrey,
            .view = tile.view,
            .pixels = tile.pixels,
            .urgency = urgency,
            .distance = distance,
            .orderedFrame = frame};
    if (tile.ordered) {
        // Already on order: kept back, or with the workers, or being made.
        const auto kept = std::ranges::find_if(
            later, [&](const Job& other) { return other.raster == &raster && other.tile == index; });
        if (kept == later.end()) {
            const std::scoped_lock lock(mutex);
            for (Job& other : waiting)
                if (other.raster == &raster && other.tile == index) other.urgency = urgency;
            SetOrder(raster, tile, urgency);
            return;
        }
        job.orderedFrame = kept->orderedFrame;
        later.erase(kept);
    }
    SetOrder(raster, tile, urgency);
    if (urgency == Urgency::Later) {
        later.push_back(std::move(job));
        return;
    }
    TakeFromStore(job);
    CountOrdered(job, 1);
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(job));
    changed.notify_one();
}

void RasterCache::SetOrder(Raster& raster, Raster::Tile& tile, std::optional<Urgency> order) {
    const auto isNeeded = [](std::optional<Urgency> urgency) { return urgency && *urgency < Urgency::Soon; };
    const int ordered = int(order.has_value()) - int(tile.ordered.has_value());
    raster.orderedTiles += ordered;
    orderedTiles += ordered;
    neededTiles += int(isNeeded(order)) - int(isNeeded(tile.ordered));
    tile.ordered = order;
}

void RasterCache::MarkUsed(Raster* raster, const Rect& seen) {
    if (!raster) return;
    for (Raster::Tile& tile : raster->tiles)
        if (tile.isMade && tile.area.Overlaps(seen)) tile.lastUsedFrame = frame;
}

bool RasterCache::IsOneColour(Picture picture) {
    const std::size_t index = picture.Source()->Index();
    if (index >= oneColour.size()) oneColour.resize(index + 1);
    if (!oneColour[index]) oneColour[index] = Svg::IsOneColour(picture.Source()->Elements(), UnitsOf(picture.Bounds()));
    return *oneColour[index];
}

void RasterCache::TakeFromStore(Job& job) {
    if (auto packed = store.Take(KeyOf(*job.raster, job.tile))) {
        job.packed = std::move(*packed);
        job.isFromStore = true;
    }
}

TileStore::Key RasterCache::KeyOf(const Raster& raster, std::size_t tile) {
    return {.picture = raster.picture.Source()->Index(),
            .pixelsPerUnitX = raster.pixelsPerUnit.x,
            .pixelsPerUnitY = raster.pixelsPerUnit.y,
            .isGrey = raster.isGrey,
            .isStandIn = raster.isStandIn,
            .tile = tile};
}

void RasterCache::Run(Job& job) {
    if (!job.packed.empty()) {
        if (auto unpacked = TileStore::Unpack(job.packed)) {
            job.result = std::move(*unpacked);
            return;
        }
    }
    job.result = Svg::Rasterise(job.picture.Source()->Elements(), UnitsOf(job.view), job.pixels.x, job.pixels.y);
    ShrinkIfPlain(job.result);
    if (job.isGrey) Desaturate(job.result);
    if (job.raster) job.packed = TileStore::Pack(job.result);
}

void RasterCache::Work(const std::stop_token& stop) {
    // The rest leaves most of the processor to the frames that the child is watching.
    const auto isDue = [this](const Job& job) {
        return (job.urgency != Urgency::Later || workersOnTheRest < MaxWorkersOnTheRest) &&
               (job.packed.empty() || finished.size() < MaxUnpackedAhead);
    };
    // What unpacks in a fraction of a millisecond goes ahead of what takes tens to draw.
    const auto mostUrgent = [&] {
        auto due = waiting | std::views::filter(isDue);
        return std::ranges::min_element(
                   due, {}, [](const Job& job) { return std::tuple(job.urgency, job.packed.empty(), job.distance); })
            .base();
    };
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [&] { return mostUrgent() != waiting.end(); }) && !stop.stop_requested()) {
        const auto next = mostUrgent();
        Job job = std::move(*next);
        waiting.erase(next);
        const bool isRest = job.urgency == Urgency::Later;
        workersOnTheRest += isRest;
        lock.unlock();
        Run(job);
        job.isMade = true;
        lock.lock();
        workersOnTheRest -= isRest;
        finished.push_back(std::move(job));
        changed.notify_all();
    }
}

void RasterCache::Accept(Job& job) {
    Raster& raster = *job.raster;
    Raster::Tile& tile = raster.tiles[job.tile];
    SetOrder(raster, tile, std::nullopt);
    CountOrdered(job, -1);
    restGiven -= int(job.isGivenRest);
    tile.isMade = true;
    tile.lastUsedFrame = frame;
    --raster.missingTiles;
    // Copied here, so that what is kept for long lies among the lasting blocks and not among the workers' passing
    // ones, which it would keep from going back to the system.
    tile.packed.assign(job.packed.begin(), job.packed.end());
    if (job.result.IsEmpty()) {
        KeepUsefulSpares();
        return;
    }
    // One that is one colour is a pixel, which a larger texture would not show alone; and a stand-in's tiles are
    // large enough that what a larger one leaves unused would count.
    const bool isWhole = glm::ivec2(job.result.Width(), job.result.Height()) == job.pixels;
    const AlikeKey key = AlikeKeyOf(job, raster.isStandIn);
    tile.texture = SameAs(key, tile.packed);
    const bool isShared = tile.texture != nullptr;
    if (!isShared) {
        tile.texture = TextureFor(job.result, isWhole && !raster.isStandIn);
        alike[key] = {tile.texture, raster.picture.Source()->Index(), &raster, job.tile};
    }
    const glm::ivec2 textureSize = tile.texture->Size();
    // It lies at the texture's top left, in a larger one too.
    if (isWhole) tile.uv = {Vec2(TileBorder) / Vec2(textureSize), Vec2(job.pixels - TileBorder) / Vec2(textureSize)};
    tile.bytes = BytesOf(textureSize);
    raster.bytes += tile.bytes;
    // A texture is held once, however many tiles show it.
    if (!isShared) {
        bytes += tile.bytes;
        if (raster.isStandIn) standInBytes += tile.bytes;
    }
    KeepUsefulSpares();
}

RasterCache::AlikeKey RasterCache::AlikeKeyOf(const Job& job, bool isStandIn) {
    const std::string_view bits(reinterpret_cast<const char*>(job.packed.data()), job.packed.size());
    return {.hash = std::hash<std::string_view>{}(bits),
            .width = job.result.Width(),
            .height = job.result.Height(),
            .isStandIn = isStandIn};
}

std::shared_ptr<Texture> RasterCache::SameAs(const AlikeKey& key, const std::vector<std::byte>& packed) {
    const auto found = alike.find(key);
    if (found == alike.end()) return nullptr;
    const Alike& other = found->second;
    std::shared_ptr<Texture> texture = other.texture.lock();
    if (!texture || other.picture >= rasters.size()) return nullptr;
    // The tile that made it may have gone while others still show it; its pixels are then not at hand to compare.
    const auto& pictureRasters = rasters[other.picture];
    const auto holder =
        std::ranges::find_if(pictureRasters, [&](const auto& raster) { return raster.get() == other.raster; });
    if (holder == pictureRasters.end() || other.tile >= (*holder)->tiles.size()) return nullptr;
    const Raster::Tile& tile = (*holder)->tiles[other.tile];
    return tile.isMade && tile.texture == texture && tile.packed == packed ? texture : nullptr;
}

std::shared_ptr<Texture> RasterCache::TextureFor(const Bitmap& bitmap, bool mayBeLarger) {
    // Most tiles are of a few sizes, and a painter takes new pixels into a texture that it has for much less than it
    // makes one.
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    const auto pixelsOf = [](glm::ivec2 side) { return std::size_t(side.x) * std::size_t(side.y); };
    const auto fits = [&](const Spare& spare) {
        const glm::ivec2 has = spare.texture->Size();
        // What a larger one leaves unused is held as long as the tile, so it must fit the budget.
        return has == size || (mayBeLarger && has.x >= size.x && has.y >= size.y &&
                               pixelsOf(has) <= MaxSpareGrowth * pixelsOf(size) && HasRoomFor(BytesOf(has)));
    };
    auto fitting = spares | std::views::filter(fits);
    const auto best = std::ranges::min_element(fitting, {}, [&](const Spare& spare) {
                          return pixelsOf(spare.texture->Size());
                      }).base();
    if (best == spares.end() || !best->texture->Update(bitmap)) return painter.CreateTexture(bitmap);
    std::shared_ptr<Texture> texture = std::move(best->texture);
    spares.erase(best);
    return texture;
}

std::optional<RasterCache::Job> RasterCache::TakeFinished(Urgency least) {
    // What a frame shows and what is waited for go ahead of what was shown out of sight; each in the order made.
    const auto urgencyOf = [](const Job& job) { return job.raster->tiles[job.tile].ordered.value_or(job.urgency); };
    const auto next = std::ranges::min_element(finished, {}, urgencyOf);
    if (next == finished.end() || urgencyOf(*next) > least) return std::nullopt;
    Job job = std::move(*next);
    finished.erase(next);
    if (finished.size() + 1 == MaxUnpackedAhead) changed.notify_all();
    return job;
}

void RasterCache::AcceptFinished() {
    const auto start = Clock::now();
    for (auto now = start; IsBusy() && now < start + InFrameUploadTime; now = Clock::now()) {
        std::unique_lock lock(mutex);
        std::optional<Job> job =
            TakeFinished(now < start + InFrameUploadTimeForTheRest ? Urgency::Later : Urgency::Needed);
        lock.unlock();
        if (!job) return;
        Accept(*job);
    }
}

void RasterCache::AcceptUntil(const std::function<bool()>& isDone) {
    if (IsOverBudget()) Trim(frame);
    // One at a time, so that what was shown out of sight is left for the frames after.
    while (!isDone()) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !finished.empty(); });
        std::optional<Job> job = TakeFinished();
        lock.unlock();
        Accept(*job);
    }
    KeepUsefulSpares();
}

void RasterCache::Release(bool isEverything) {
    if (later.empty() || (!isEverything && restGiven >= MaxRestGiven)) return;
    // What the store holds comes back in a fraction of a millisecond once it is wanted, so it is not taken in before,
    // and waits at the front.
    const auto drawn =
        isEverything ? std::ranges::subrange(later) : std::ranges::partition(later, [this](const Job& job) {
            return store.Holds(KeyOf(*job.raster, job.tile));
        });
    if (drawn.empty()) return;
    const auto stored = static_cast<std::size_t>(drawn.begin() - later.begin());
    std::ranges::sort(drawn, std::greater{}, &Job::distance);
    const long orderedFrame = later.back().orderedFrame;
    const std::size_t room = BytesOf(later.back().pixels) * (MaxRestGiven - restGiven);
    // What was shown before the rest was ordered makes room for it; what was made since does not, or the rest would
    // push out itself.
    if (!isEverything && !HasRoomFor(room) && orderedFrame > exhaustedBefore) {
        Trim(orderedFrame, room);
        if (!HasRoomFor(room)) exhaustedBefore = orderedFrame;
    }
    // A few at a time, so that what a frame asks for later finds the workers' list short.
    const std::scoped_lock lock(mutex);
    while (later.size() > stored &&
           (isEverything || (restGiven < MaxRestGiven && HasRoomFor(BytesOf(later.back().pixels))))) {
        later.back().isGivenRest = true;
        TakeFromStore(later.back());
        CountOrdered(later.back(), 1);
        ++restGiven;
        waiting.push_back(std::move(later.back()));
        later.pop_back();
    }
    changed.notify_all();
}

void RasterCache::BeginFrame() {
    if (IsOverBudget()) Trim(frame);
    AcceptFinished();
    Release(false);
    KeepUsefulSpares();
    spentThisFrame = {};
    ++frame;
}

void RasterCache::FinishNeeded() {
    AcceptUntil([this] { return IsReady(); });
}

void RasterCache::Finish() {
    Release(true);
    AcceptUntil([this] { return !IsBusy(); });
}

std::size_t RasterCache::SpareBytes() const {
    std::size_t total = 0;
    for (const Spare& spare : spares) total += spare.bytes;
    return total;
}

void RasterCache::CountOrdered(const Job& job, int change) {
    const std::size_t tileBytes = BytesOf(job.pixels);
    const auto count = [&](std::size_t& total) { total = change > 0 ? total + tileBytes : total - tileBytes; };
    count(orderedBytes);
    if (!job.isFromStore) return;
    count(storedOrderedBytes);
    const auto size = storedOrderedSizes.try_emplace({job.pixels.x, job.pixels.y}).first;
    size->second += change;
    if (size->second == 0) storedOrderedSizes.erase(size);
}

void RasterCache::KeepUsefulSpares() {
    std::size_t kept = 0;
    std::erase_if(spares, [&](const Spare& spare) { return (kept += spare.bytes) > storedOrderedBytes; });
}

void RasterCache::KeepClaimedSpares() {
    if (spares.empty()) return;
    // Each tile on order from the store claims a spare of its own size, or else the smallest larger one that it may
    // take over; a spare that none claims would only sit beside the textures made for the tiles that do not fit it.
    std::map<std::pair<int, int>, int> unclaimed = storedOrderedSizes;
    std::vector<bool> isClaimed(spares.size());
    std::vector<std::size_t> larger;
    for (std::size_t index = 0; index < spares.size(); ++index) {
        const glm::ivec2 has = spares[index].texture->Size();
        const auto same = unclaimed.find({has.x, has.y});
        if (same == unclaimed.end()) {
            larger.push_back(index);
            continue;
        }
        isClaimed[index] = true;
        if (--same->second == 0) unclaimed.erase(same);
    }
    const auto pixelsOf = [](glm::ivec2 side) { return std::size_t(side.x) * std::size_t(side.y); };
    std::ranges::sort(larger, {}, [&](std::size_t index) { return pixelsOf(spares[index].texture->Size()); });
    for (const std::size_t index : larger) {
        const glm::ivec2 has = spares[index].texture->Size();
        // The largest tile that this spare fits, as a tile takes the smallest spare that fits it.
        auto best = unclaimed.end();
        // One that it fits at most twice over is at least half as wide.
        const auto wider = unclaimed.upper_bound({has.x, std::numeric_limits<int>::max()});
        for (auto size = unclaimed.lower_bound({(has.x + 1) / 2, 0}); size != wider; ++size) {
            const glm::ivec2 wants(size->first.first, size->first.second);
            if (wants.x <= has.x && wants.y <= has.y && pixelsOf(has) <= MaxSpareGrowth * pixelsOf(wants) &&
                (best == unclaimed.end() || pixelsOf(wants) > pixelsOf({best->first.first, best->first.second})))
                best = size;
        }
        if (best == unclaimed.end()) continue;
        isClaimed[index] = true;
        if (--best->second == 0) unclaimed.erase(best);
    }
    std::size_t index = 0;
    std::erase_if(spares, [&](const Spare&) { return !isClaimed[index++]; });
}

bool RasterCache::HasRoomFor(std::size_t more) const {
    return FullBytes() + orderedBytes + more <= budgetBytes;
}

bool RasterCache::IsOverBudget() const {
    return !HasRoomFor(0) || standInBytes > standInBudgetBytes;
}

bool RasterCache::LetGoOfUnwanted() {
    // The stand-ins of places left are large, and come back from the store as quickly as tiles do, so only a few of
    // them stay beside the next one's pictures.
    const std::size_t keptStandIns = std::min(standInBudgetBytes, StandInsKeptOnEntryBytes);
    const bool isAnyGone = Drop(frame, [&](const Raster& raster) {
                               return bytes + orderedBytes > budgetBytes + standInBudgetBytes ||
                                      (raster.isStandIn && standInBytes > keptStandIns);
                           }) > 0;
    // Their textures wait only for the next location's tiles that are on order, rather than beside them.
    KeepUsefulSpares();
    return isAnyGone;
}

void RasterCache::Trim(long usedBefore, std::size_t room) {
    Drop(usedBefore, [&](const Raster& raster) {
        return raster.isStandIn ? standInBytes > standInBudgetBytes : !HasRoomFor(room);
    });
}

std::size_t RasterCache::Drop(long usedBefore, const std::function<bool(const Raster&)>& isDue) {
    struct Unused {
        Raster* raster;
        Raster::Tile* tile;
    };
    std::vector<Unused> unused;
    for (const auto& pictureRasters : rasters)
        for (const auto& raster : pictureRasters)
            for (Raster::Tile& tile : raster->tiles)
                if (tile.isMade && tile.lastUsedFrame < usedBefore) unused.push_back({raster.get(), &tile});
    // A large picture's tiles go first, as its stand-in shows in their place; then small pictures, which have none.
    std::ranges::sort(unused, {}, [](const Unused& entry) {
        const int rank = entry.raster->isStandIn ? 2 : entry.raster->tiles.size() == 1 ? 1 : 0;
        return std::pair(rank, entry.tile->lastUsedFrame);
    });
    const std::size_t before = bytes;
    const std::size_t sparesBefore = spares.size();
    for (const auto& [raster, tile] : unused) {
        if (!isDue(*raster)) continue;
        if (!tile->packed.empty()) {
            const auto index = static_cast<std::size_t>(tile - raster->tiles.data());
            store.Keep(KeyOf(*raster, index), std::move(tile->packed), tile->lastUsedFrame);
        }
        raster->bytes -= tile->bytes;
        // A texture that other tiles show stays theirs.
        if (tile->texture.use_count() > 1) {
            tile->texture.reset();
        } else {
            bytes -= tile->bytes;
            if (raster->isStandIn) standInBytes -= tile->bytes;
            if (tile->texture) spares.push_back({tile->bytes, std::move(tile->texture)});
        }
        tile->bytes = 0;
        tile->isMade = false;
        ++raster->missingTiles;
    }
    for (auto& pictureRasters : rasters)
        std::erase_if(pictureRasters, [](const auto& raster) {
            return raster->orderedTiles == 0 && raster->missingTiles == static_cast<int>(raster->tiles.size());
        });
    std::erase_if(alike, [](const auto& entry) { return entry.second.texture.expired(); });
    if (spares.size() > sparesBefore) KeepClaimedSpares();
    return before - bytes;
}
