#pragma once

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Picture.h"
#include "engine/drawing/sheets/TileStore.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class Painter;
class Texture;

/// A picture turned into textures at one size. Its tiles come and go one by one.
struct Raster {
    /// What is made first: what a frame shows, then what must be at hand before anything is shown, then what is shown
    /// out of sight, which comes in over the next frames, then the rest.
    enum class Urgency { Shown, Needed, Soon, Later };

    struct Tile {
        /// In world units round the picture's pivot: what the tile shows, and that with the border which the filter
        /// reads.
        Rect area;
        Rect view;
        glm::ivec2 pixels{};
        Rect uv;
        /// None where the tile is clear.
        std::shared_ptr<Texture> texture;
        std::size_t bytes = 0;
        /// The pixels compressed, which the store keeps once the tile is dropped.
        std::vector<std::byte> packed;
        bool isMade = false;
        /// None while it is not on order.
        std::optional<Urgency> ordered;
        long lastUsedFrame = 0;

        /// The part of this tile that lies within `part`.
        Tile Part(const Rect& part) const;
    };

    Picture picture;
    Vec2 pixelsPerUnit{};
    bool isGrey = false;
    /// A small raster of a large picture, drawn where the picture's own still lacks tiles.
    bool isStandIn = false;
    std::vector<Tile> tiles;
    int missingTiles = 0;
    int orderedTiles = 0;
    std::size_t bytes = 0;

    bool IsComplete() const { return missingTiles == 0; }
};

/// Rasterises pictures on worker threads at the size at which they are shown, and keeps their tiles within a budget.
/// A large picture gets a small stand-in first, which is drawn where its own tiles are missing, so that nothing is
/// ever a hole. What a frame shows is made first, then what a camera looks at, then the small things shown out of its
/// sight, which come in over the next frames, then the rest, nearest the view first and only while there is room for
/// it. The tiles dropped to keep the budget are kept compressed, and one that is wanted again is unpacked instead of
/// drawn anew.
class RasterCache {
public:
    /// What is dropped comes back from the store in a fraction of a millisecond, so little more than a location's view
    /// is held raw.
    static constexpr std::size_t DefaultBudgetBytes = std::size_t{56} << 20;
    /// Stand-ins are small and kept within a budget of their own, so that the tiles of a large location never push
    /// them out.
    static constexpr std::size_t StandInBudgetBytes = std::size_t{32} << 20;

    /// What to draw of a picture: the made tiles of `raster`, and the parts of `under` where it lacks one.
    struct Shown {
        const Raster* raster = nullptr;
        const Raster* under = nullptr;
    };

    /// Where a camera looks at a picture, in the picture's own units.
    struct Sight {
        Rect view;
        /// Whether the picture is shown there now, so that its tiles in view are needed.
        bool isShown = false;
    };

    explicit RasterCache(Painter& painter) : painter(painter) {}

    /// The best raster at hand, with what stands in for its missing tiles. Orders a better one where that is due, and
    /// hurries the missing tiles that lie in `seen`, in the picture's own units.
    Shown Use(Picture picture, Vec2 pixelsPerUnit, bool isGrey, const Rect& seen);
    /// Orders the whole picture ahead of its use, the part in sight first.
    void Prepare(Picture picture, Vec2 pixelsPerUnit, bool isGrey, const Sight& sight);
    /// Drops the longest unused tiles while they and what is on order exceed the budget, so that a new location's
    /// pictures take the place of the last one's instead of joining them; then takes in what the workers have
    /// finished, and gives them more of the rest where it fits.
    void BeginFrame();
    /// Drops the tiles, stand-ins too, that neither the last frame showed nor were prepared since, while what is held
    /// and on order exceeds both budgets together: where a location that was left and the next one's view do not
    /// fit side by side, what the one left alone showed makes way before the next one's pictures are taken in.
    /// What is dropped is kept in the store, as any other. Whether anything was.
    bool LetGoOfUnwanted();
    /// Waits until it is ready.
    void FinishNeeded();
    /// Waits for everything that was ordered, the rest included.
    void Finish();

    /// Whether every picture ordered has something whole to show, and each tile in sight is made.
    bool IsReady() const { return neededTiles == 0; }
    bool IsBusy() const { return orderedTiles > 0; }
    std::size_t Bytes() const { return bytes; }
    std::size_t StandInBytes() const { return standInBytes; }
    std::size_t SpareBytes() const;
    void SetBudget(std::size_t newBudgetBytes) { budgetBytes = newBudgetBytes; }
    void SetStandInBudget(std::size_t newBudgetBytes) { standInBudgetBytes = newBudgetBytes; }
    TileStore& Store() { return store; }

private:
    using Clock = std::chrono::steady_clock;
    using Urgency = Raster::Urgency;

    struct Job {
        Raster* raster = nullptr;
        std::size_t tile = 0;
        /// The raster's, for the workers.
        Picture picture;
        bool isGrey = false;
        Rect view;
        glm::ivec2 pixels{};
        Urgency urgency = Urgency::Later;
        /// In pixels from the view.
        float distance = 0.f;
        long orderedFrame = 0;
        bool isGivenRest = false;
        /// Its pixels come back from the store rather than being drawn anew.
        bool isFromStore = false;
        /// Made, and waiting to be taken in.
        bool isMade = false;
        /// The tile compressed: what the store gave back, to unpack, or else what was drawn.
        std::vector<std::byte> packed;
        Bitmap result;
    };

    struct Spare {
        std::size_t bytes = 0;
        std::shared_ptr<Texture> texture;
    };

    /// Tiles whose pixels are alike, such as the rows of a sky or of a tiled floor, show one texture.
    struct AlikeKey {
        std::size_t hash = 0;
        int width = 0;
        int height = 0;
        bool isStandIn = false;

        auto operator<=>(const AlikeKey&) const = default;
    };
    /// The texture of a tile that was made with those pixels, and where that tile is.
    struct Alike {
        std::weak_ptr<Texture> texture;
        std::size_t picture = 0;
        const Raster* raster = nullptr;
        std::size_t tile = 0;
    };

    struct Choice {
        /// The complete raster that fits best, and whether it fits well enough.
        Raster* made = nullptr;
        bool isGoodEnough = false;
        /// The incomplete one that fits best.
        Raster* coming = nullptr;
        bool isComingGoodEnough = false;
    };

    Choice Choose(Picture picture, Vec2 pixelsPerUnit, bool isGrey);
    Raster& Plan(Picture picture, Vec2 density, bool isGrey, bool isStandIn);
    /// Orders every missing tile of the raster by where it lies from the sight.
    void Want(Raster& raster, const Sight& sight, Urgency urgency);
    void Want(Raster& raster, std::size_t tile, Urgency urgency, float distance);
    /// The stand-in of a large picture's raster, planned where there is none.
    Raster* StandInOf(const Raster& raster);
    static bool IsOnItsWay(const Raster& raster);
    /// The job of the raster's one tile, taken off the order to be made at once, or once the worker that has it is
    /// done.
    std::optional<Job> TakeBack(Raster& raster);
    void SetOrder(Raster& raster, Raster::Tile& tile, std::optional<Urgency> order);
    void MarkUsed(Raster* raster, const Rect& seen);
    static TileStore::Key KeyOf(const Raster& raster, std::size_t tile);
    /// Gives the job the tile's pixels where the store keeps them, to unpack instead of drawing.
    void TakeFromStore(Job& job);
    static void Run(Job& job);
    static std::size_t BytesOf(glm::ivec2 pixels);
    bool IsOneColour(Picture picture);
    void Work(const std::stop_token& stop);
    void Accept(Job& job);
    /// The tile's texture: the smallest spare one that it fits where there is one, or else a new one. A spare one
    /// larger than the bitmap is taken only where `mayBeLarger`, not much larger, and where it fits the budget.
    std::shared_ptr<Texture> TextureFor(const Bitmap& bitmap, bool mayBeLarger);
    static AlikeKey AlikeKeyOf(const Job& job, bool isStandIn);
    /// The texture of a tile that is shown with the same pixels, compressed as `packed`; none where no tile is.
    std::shared_ptr<Texture> SameAs(const AlikeKey& key, const std::vector<std::byte>& packed);
    /// The most urgent of what the workers have finished, to be taken in, unless it is less urgent than `least`. The
    /// mutex is held.
    std::optional<Job> TakeFinished(Urgency least = Urgency::Later);
    /// What fits in a frame's time.
    void AcceptFinished();
    void AcceptUntil(const std::function<bool()>& isDone);
    void Release(bool isEverything);
    std::size_t FullBytes() const { return bytes - standInBytes; }
    bool HasRoomFor(std::size_t more) const;
    bool IsOverBudget() const;
    /// Drops the tiles last used before that frame while over budget: those of large pictures first, the longest
    /// unused first, and stand-ins last. Their textures are spare while tiles are on order.
    void Trim(long usedBefore, std::size_t room = 0);
    /// Drops, in that order, the tiles last used before that frame for as long as `isDue` says of their raster. Gives
    /// the bytes that went.
    std::size_t Drop(long usedBefore, const std::function<bool(const Raster&)>& isDue);
    /// Counts a tile given to the workers, or, with a `change` of -1, taken in.
    void CountOrdered(const Job& job, int change);
    /// Lets go of the spare textures past what the tiles on order will take.
    void KeepUsefulSpares();
    /// Lets go of each spare texture that no tile on order will take over, as their sizes tell. It takes longer, so
    /// it is done when tiles are dropped, and the tiles taken in after keep to the bound above.
    void KeepClaimedSpares();

    Painter& painter;
    /// By the picture's index.
    std::vector<std::vector<std::unique_ptr<Raster>>> rasters;
    /// By the picture's index, once looked at.
    std::vector<std::optional<bool>> oneColour;
    TileStore store;
    std::size_t bytes = 0;
    std::size_t standInBytes = 0;
    /// The textures of tiles dropped, which the tiles taken in next take over, so that the pixels of the ones take the
    /// place of the others' rather than joining them, and the drawing neither makes nor clears a texture for them.
    /// Each is one that a tile on order from the store will take over, and they are no more than what those will take,
    /// so that they hold no more than those tiles will once they come in. A tile that is drawn anew takes tens of
    /// milliseconds, over which a spare would only sit beside the new textures of the tiles that came in before it.
    std::vector<Spare> spares;
    std::map<AlikeKey, Alike> alike;
    /// What the tiles given to the workers will take at most, before those that are one colour shrink.
    std::size_t orderedBytes = 0;
    /// Of that, what comes back from the store, and how many of those tiles there are of each size in pixels.
    std::size_t storedOrderedBytes = 0;
    std::map<std::pair<int, int>, int> storedOrderedSizes;
    std::size_t budgetBytes = DefaultBudgetBytes;
    std::size_t standInBudgetBytes = StandInBudgetBytes;
    long frame = 0;
    int orderedTiles = 0;
    /// The tiles on order that are more urgent than the rest.
    int neededTiles = 0;
    Clock::duration spentThisFrame{};
    /// The rest of large pictures and hidden small ones, kept back until there is room for it.
    std::vector<Job> later;
    /// Of that, what is with the workers.
    int restGiven = 0;
    /// Nothing is left to make room for the rest ordered before this frame.
    long exhaustedBefore = -1;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<Job> waiting;
    std::deque<Job> finished;
    int workersOnTheRest = 0;
    /// Last, so that they end before what they use.
    std::vector<std::jthread> workers;
};
