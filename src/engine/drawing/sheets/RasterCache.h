#pragma once

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Picture.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class Painter;
class Texture;

/// A picture turned into textures at one size.
struct Raster {
    struct Tile {
        /// In world units round the picture's pivot.
        Rect area;
        Rect uv;
        std::shared_ptr<Texture> texture;
    };

    Vec2 pixelsPerUnit{};
    bool isGrey = false;
    std::vector<Tile> tiles;
    int missingTiles = 0;
    std::size_t bytes = 0;
    long lastUsedFrame = 0;
};

/// Rasterises pictures on worker threads at the size at which they are shown, and keeps them within a budget.
class RasterCache {
public:
    static constexpr std::size_t DefaultBudgetBytes = std::size_t{112} << 20;

    explicit RasterCache(Painter& painter) : painter(painter) {}

    /// The best raster at hand, or none while the first is being made. Orders a better one where that is due.
    const Raster* Use(Picture picture, Vec2 pixelsPerUnit, bool isGrey);
    /// Orders a raster ahead of its use.
    void Prepare(Picture picture, Vec2 pixelsPerUnit, bool isGrey);
    /// Drops the longest unused rasters while they and what is on order exceed the budget, so that a new location's
    /// pictures take the place of the last one's instead of joining them; then takes in what the workers have finished.
    void BeginFrame();
    /// Waits for everything that was ordered.
    void Finish();

    bool IsBusy() const { return missingTiles > 0; }
    std::size_t Bytes() const { return bytes; }
    void SetBudget(std::size_t newBudgetBytes) { budgetBytes = newBudgetBytes; }

private:
    using Clock = std::chrono::steady_clock;

    struct Job {
        Raster* raster = nullptr;
        Picture picture;
        bool isGrey = false;
        /// Both in world units: what the tile shows, and that with the border which the filter reads.
        Rect area;
        Rect view;
        int width = 0;
        int height = 0;
        Bitmap result;
    };

    struct Choice {
        Raster* best = nullptr;
        bool isGoodEnough = false;
        bool isAnyOrdered = false;
    };

    Choice Choose(Picture picture, Vec2 pixelsPerUnit, bool isGrey, bool countOrdered);
    std::vector<Job> Plan(Picture picture, Vec2 pixelsPerUnit, bool isGrey);
    void Order(std::vector<Job> jobs, bool isUrgent);
    static void Run(Job& job);
    static std::size_t BytesOf(const Job& job);
    bool IsOneColour(Picture picture);
    void Work(const std::stop_token& stop);
    void Accept(Job& job);
    void AcceptFinished(Clock::time_point deadline);
    void Trim();

    Painter& painter;
    /// By the picture's index.
    std::vector<std::vector<std::unique_ptr<Raster>>> rasters;
    /// By the picture's index, once looked at.
    std::vector<std::optional<bool>> oneColour;
    std::size_t bytes = 0;
    /// What the tiles on order will take at most, before those that are one colour shrink.
    std::size_t orderedBytes = 0;
    std::size_t budgetBytes = DefaultBudgetBytes;
    long frame = 0;
    int missingTiles = 0;
    Clock::duration spentThisFrame{};

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> waiting;
    std::deque<Job> finished;
    /// Last, so that they end before what they use.
    std::vector<std::jthread> workers;
};
