#include "engine/drawing/sheets/RasterCache.h"

#include "engine/drawing/Painter.h"
#include "engine/drawing/cairo/Svg.h"
#include "engine/drawing/sheets/Sheet.h"

#include <algorithm>
#include <cmath>
#include <glm/exponential.hpp>
#include <limits>

namespace {

constexpr int TileSide = 510;
/// A picture of more tiles than this is first looked at small, to see whether it is one colour all over.
constexpr std::size_t LeastTilesToLookAt = 4;
constexpr int LookSide = 16;
/// Tiles overlap by this many pixels, so that filtering leaves no seam between them.
constexpr int TileBorder = 1;
constexpr float MaxRasterPixels = 24e6f;
constexpr float MaxRasterSide = 32768.f;
constexpr float MinPixelsPerUnit = 1.f;
constexpr float SizeStepsPerDoubling = 8.f;
/// A raster serves while it is shown at between these multiples of its own size, so tweens do not rasterise.
constexpr float MaxEnlargement = 1.16f;
constexpr float MaxReduction = 0.55f;
constexpr unsigned MaxWorkers = 6;
constexpr auto InFrameRasterTime = std::chrono::milliseconds(6);
constexpr auto InFrameUploadTime = std::chrono::milliseconds(6);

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

} // namespace

std::size_t RasterCache::BytesOf(const Job& job) {
    return static_cast<std::size_t>(job.width) * static_cast<std::size_t>(job.height) * sizeof(Bitmap::Pixel);
}

const Raster* RasterCache::Use(Picture picture, Vec2 pixelsPerUnit, bool isGrey) {
    if (!IsDrawable(picture, pixelsPerUnit)) return nullptr;
    const Vec2 density = UsefulDensity(picture.Size(), pixelsPerUnit);
    Choice choice = Choose(picture, density, isGrey, false);
    if (!choice.isGoodEnough && !choice.isAnyOrdered) {
        std::vector<Job> jobs = Plan(picture, density, isGrey);
        if (!choice.best && jobs.size() == 1 && spentThisFrame < InFrameRasterTime) {
            // A small thing takes less than a millisecond, which is better than having it appear a frame late.
            const auto start = Clock::now();
            Run(jobs.front());
            Accept(jobs.front());
            spentThisFrame += Clock::now() - start;
            choice.best = jobs.front().raster;
        } else {
            Order(std::move(jobs), true);
        }
    }
    if (choice.best) choice.best->lastUsedFrame = frame;
    return choice.best;
}

void RasterCache::Prepare(Picture picture, Vec2 pixelsPerUnit, bool isGrey) {
    if (!IsDrawable(picture, pixelsPerUnit)) return;
    const Vec2 density = UsefulDensity(picture.Size(), pixelsPerUnit);
    const Choice choice = Choose(picture, density, isGrey, true);
    if (choice.isGoodEnough)
        choice.best->lastUsedFrame = frame;
    else
        Order(Plan(picture, density, isGrey), false);
}

RasterCache::Choice RasterCache::Choose(Picture picture, Vec2 pixelsPerUnit, bool isGrey, bool countOrdered) {
    Choice choice;
    if (picture.Source()->Index() >= rasters.size()) return choice;
    float leastMisfit = std::numeric_limits<float>::infinity();
    for (const auto& raster : rasters[picture.Source()->Index()]) {
        if (raster->isGrey != isGrey) continue;
        if (raster->missingTiles > 0) {
            choice.isAnyOrdered = true;
            if (!countOrdered) continue;
        }
        const Vec2 zoom = pixelsPerUnit / raster->pixelsPerUnit;
        const float misfit =
            std::max(std::max(zoom.x, zoom.y) / MaxEnlargement, MaxReduction / std::min(zoom.x, zoom.y));
        if (misfit >= leastMisfit) continue;
        leastMisfit = misfit;
        choice.best = raster.get();
    }
    choice.isGoodEnough = leastMisfit <= 1.f;
    return choice;
}

std::vector<RasterCache::Job> RasterCache::Plan(Picture picture, Vec2 pixelsPerUnit, bool isGrey) {
    const std::size_t index = picture.Source()->Index();
    if (index >= rasters.size()) rasters.resize(index + 1);
    Raster& raster = *rasters[index].emplace_back(std::make_unique<Raster>());
    const Vec2 density = RoundedUpToStep(pixelsPerUnit);
    raster.pixelsPerUnit = density;
    raster.isGrey = isGrey;
    raster.lastUsedFrame = frame;

    // One clear pixel all round lets the edges fade out instead of being cut off.
    const glm::ivec2 first = glm::ivec2(glm::floor(picture.Bounds().min * density)) - 1;
    const glm::ivec2 last = glm::ivec2(glm::ceil(picture.Bounds().max * density)) + 1;
    std::vector<Job> jobs;
    for (int y = first.y; y < last.y; y += TileSide) {
        for (int x = first.x; x < last.x; x += TileSide) {
            const glm::ivec2 from(x, y);
            const glm::ivec2 to = glm::min(from + TileSide, last);
            Job& job = jobs.emplace_back();
            job.raster = &raster;
            job.picture = picture;
            job.isGrey = isGrey;
            job.area = {Vec2(from) / density, Vec2(to) / density};
            job.view = {Vec2(from - TileBorder) / density, Vec2(to + TileBorder) / density};
            job.width = to.x - from.x + 2 * TileBorder;
            job.height = to.y - from.y + 2 * TileBorder;
        }
    }
    if (jobs.size() > LeastTilesToLookAt && IsOneColour(picture)) {
        // A veil over a room is that colour at any size, so one tile that a pixel holds will do. Its edges are sharp,
        // which in something this large does not show.
        jobs.resize(1);
        jobs.front().area = jobs.front().view = picture.Bounds();
        jobs.front().width = jobs.front().height = LookSide;
    }
    raster.missingTiles = static_cast<int>(jobs.size());
    missingTiles += raster.missingTiles;
    for (const Job& job : jobs) orderedBytes += BytesOf(job);
    return jobs;
}

bool RasterCache::IsOneColour(Picture picture) {
    const std::size_t index = picture.Source()->Index();
    if (index >= oneColour.size()) oneColour.resize(index + 1);
    if (!oneColour[index]) {
        Job look{.picture = picture, .view = picture.Bounds(), .width = LookSide, .height = LookSide};
        Run(look);
        oneColour[index] = look.result.Width() == 1;
    }
    return *oneColour[index];
}

void RasterCache::Order(std::vector<Job> jobs, bool isUrgent) {
    const unsigned workerCount = std::clamp(std::thread::hardware_concurrency(), 2U, MaxWorkers + 1) - 1;
    while (workers.size() < workerCount) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    const std::scoped_lock lock(mutex);
    waiting.insert(isUrgent ? waiting.begin() : waiting.end(), jobs.begin(), jobs.end());
    changed.notify_all();
}

void RasterCache::Run(Job& job) {
    const Rect view{Vec2(job.view.min.x, -job.view.max.y) * Picture::UnitsPerWorldUnit,
                    Vec2(job.view.max.x, -job.view.min.y) * Picture::UnitsPerWorldUnit};
    job.result = Svg::Rasterise(job.picture.Source()->Elements(), view, job.width, job.height);
    ShrinkIfPlain(job.result);
    if (job.isGrey) Desaturate(job.result);
}

void RasterCache::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        Run(job);
        lock.lock();
        finished.push_back(std::move(job));
        changed.notify_all();
    }
}

void RasterCache::Accept(Job& job) {
    --job.raster->missingTiles;
    --missingTiles;
    orderedBytes -= BytesOf(job);
    if (job.result.IsEmpty()) return;
    const Vec2 inset = Vec2(TileBorder) / Vec2(job.width, job.height);
    job.raster->tiles.push_back({job.area, {inset, 1.f - inset}, painter.CreateTexture(job.result)});
    job.raster->bytes += job.result.Pixels().size_bytes();
    bytes += job.result.Pixels().size_bytes();
}

void RasterCache::AcceptFinished(Clock::time_point deadline) {
    while (IsBusy() && Clock::now() < deadline) {
        std::unique_lock lock(mutex);
        if (finished.empty()) return;
        Job job = std::move(finished.front());
        finished.pop_front();
        lock.unlock();
        Accept(job);
    }
}

void RasterCache::BeginFrame() {
    if (bytes + orderedBytes > budgetBytes) Trim();
    AcceptFinished(Clock::now() + InFrameUploadTime);
    spentThisFrame = {};
    ++frame;
}

void RasterCache::Finish() {
    if (bytes + orderedBytes > budgetBytes) Trim();
    while (IsBusy()) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return !finished.empty(); });
        }
        AcceptFinished(Clock::time_point::max());
    }
}

void RasterCache::Trim() {
    std::vector<std::pair<Raster*, std::size_t>> unused;
    for (std::size_t index = 0; index < rasters.size(); ++index)
        for (const auto& raster : rasters[index])
            if (raster->missingTiles == 0 && raster->lastUsedFrame < frame) unused.emplace_back(raster.get(), index);
    std::ranges::sort(unused, {}, [](const auto& entry) { return entry.first->lastUsedFrame; });
    for (const auto& entry : unused) {
        if (bytes + orderedBytes <= budgetBytes) return;
        bytes -= entry.first->bytes;
        std::erase_if(rasters[entry.second], [&](const auto& raster) { return raster.get() == entry.first; });
    }
}
