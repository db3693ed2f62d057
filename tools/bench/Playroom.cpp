/*
 * Runs the real game, with or without a window, and measures what entering a location costs. Start
 * replaces the driver, GoTo orders a scene, and both then leave it to WaitForLoad to step the
 * engine until loading ends. That loop returns the wall-clock time spent presenting, stores the
 * processor time of the rest, and has WatchMemory keep the largest resident size seen.
 * StepsMilliseconds is overwritten by the next load, so it is read straight after the switch it
 * belongs to.
 */
#include "Playroom.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/sheets/RasterCache.h"
#include "engine/physics/Collider.h"
#include "platform/window/SdlPainter.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/loading/OddmereLoader.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(size_t(share * double(samples.size() - 1)));
}

std::shared_ptr<SDL_Renderer> OpenRenderer(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_CreateWindow("Bench", 0, 0, width, height, 0) : nullptr;
    SDL_Renderer* renderer = window ? SdlPainter::CreateRenderer(window, 0) : nullptr;
    if (!renderer) Fail("cannot open a window: {}", SDL_GetError());
    // The deleter holds the window too, so that both go together, the renderer first.
    return {renderer, [window](SDL_Renderer* unused) {
                SDL_DestroyRenderer(unused);
                SDL_DestroyWindow(window);
            }};
}

ScratchWorld::ScratchWorld() {
    options.dataDirectory = std::filesystem::temp_directory_path() / "oddmere-bench-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so the option then holds the real
    // directory.
    if (!mkdtemp(options.dataDirectory.data())) Fail("no temporary folder can be made");
}

ScratchWorld::~ScratchWorld() {
    // With an error code the removal reports failure without throwing, as a destructor needs.
    std::error_code ignored;
    std::filesystem::remove_all(options.dataDirectory, ignored);
}

std::string AreaOf(const std::string& location) {
    return AppFamily::AppName(ItemTypeHelper::GetGame(LocationTypeHelper::FindLocationId(location).value()));
}

Playroom::Playroom(const std::string& location, const std::shared_ptr<SDL_Renderer>& renderer, const std::string& area)
    : renderer(renderer), area(location.empty() ? area : AreaOf(location)) {
    if (renderer) SDL_GetRendererOutputSize(renderer.get(), &world.options.width, &world.options.height);
    Start(location);
}

void Playroom::Start(const std::string& location) {
    world.options.location = location;
    world.options.area = area;
    driver.reset();
    // Every start passes this again, so a new driver gets its painter and budget too. A variable
    // of 64 gives 64 << 20, or 67108864 bytes.
    driver.emplace(world.options, [&] {
        if (!renderer) return;
        Drawing::SetWindowPainter(std::make_shared<SdlPainter>(renderer));
        // A budget that holds every picture leaves an entry only the work of its steps.
        if (const char* megabytes = std::getenv("ODDMERE_BENCH_PICTURE_BUDGET_MB"))
            Drawing::GetPainter().Rasters().SetBudget(std::size_t(std::atoi(megabytes)) << 20);
    });
    // Empty only when neither a location nor an area was given; GoTo needs the name to compare
    // areas.
    if (area.empty()) area = AppFamily::AppName(OddmereGameName::GameName());
    driver->Wait(1);
    WaitForLoad();
}

void Playroom::OpenApp(const std::string& otherArea) {
    area = otherArea;
    Start({});
}

double Playroom::WaitForLoad() {
    // Drawn frames let the raster cache take in and let go of pictures as it does in the game.
    constexpr int StepsPerDrawnFrame = 6;
    // Presenting is measured twice: by the wall clock for the caller, and in processor time for
    // the subtraction at the end. Of 80 ms of thread time with 10 ms presenting, 70 ms are stored.
    double presenting = 0;
    double presentingThread = 0;
    const double startThread = ThreadMilliseconds();
    const auto drawFrame = [&] {
        Engine::Current().Step(Drawing::DrawFrame);
        const double before = ThreadMilliseconds();
        presenting += MillisecondsOf([&] { SDL_RenderPresent(renderer.get()); });
        presentingThread += ThreadMilliseconds() - before;
        WatchMemory();
    };
    for (int step = 1; OddmereLoader::IsLoading(); ++step) {
        if (!Drawing::IsWarm()) {
            // What a frame no longer shows makes room for what was ordered.
            if (renderer) drawFrame();
            Drawing::GetPainter().Rasters().FinishNeeded();
            WatchMemory();
        }
        // Steps 6, 12 and so on are drawn. Frames drawn above for cold pictures come on top and do
        // not shift this count.
        if (renderer && step % StepsPerDrawnFrame == 0)
            drawFrame();
        else
            driver->Wait(Time::StepSeconds);
    }
    stepsMilliseconds = ThreadMilliseconds() - startThread - presentingThread;
    return presenting;
}

void Playroom::WatchMemory() {
    constexpr double Megabyte = 1 << 20;
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    // The second field is the resident size, so the first is read and overwritten. An unreadable
    // file leaves 0, which never counts as a peak.
    statm >> pages >> pages;
    const double resident = pages * double(sysconf(_SC_PAGESIZE)) / Megabyte;
    if (resident <= peak.residentMb) return;
    // Only a new maximum gets here and replaces the whole record, so its parts describe one moment
    // and are not separate maxima.
    const struct mallinfo2 heap = mallinfo2();
    RasterCache& rasters = Drawing::GetPainter().Rasters();
    peak = {.residentMb = resident,
            .heapInUseMb = double(heap.uordblks + heap.hblkhd) / Megabyte,
            .heapFreeMb = double(heap.fordblks) / Megabyte,
            .tilesMb = double(rasters.Bytes() - rasters.StandInBytes()) / Megabyte,
            .standInsMb = double(rasters.StandInBytes()) / Megabyte,
            .sparesMb = double(rasters.SpareBytes()) / Megabyte,
            .storedMb = double(rasters.Store().Bytes()) / Megabyte,
            .location = goingTo};
}

double Playroom::GoTo(const std::string& location) {
    // Set before a change of app, so that a peak during that app's start is also put down to this
    // location.
    goingTo = location;
    if (AreaOf(location) != area) OpenApp(AreaOf(location));
    OddmereLoader::LoadSceneWithId(LocationTypeHelper::FindLocationId(location).value());
    return WaitForLoad();
}

// Counts items of every size but copies only small ones: with 12 present and 20 wanted, 8 are
// added. If any are to be added, at least one small item must be there to copy.
void Playroom::Crowd(int itemCount) {
    const auto present = Object::FindAll<ItemDraggable>();
    std::vector<int> kinds;
    for (const Ref<ItemDraggable>& item : present)
        if (item->Size() == ItemDraggableSize::ItemSmall) AddUnique(kinds, item->ItemId());

    const Ref<ActionAreaAttach> floor = LocalSceneManager::Instance()->FloorArea();
    const Rect room = floor->AreaCollider()->Bounds();
    for (int count = Count(present); count < itemCount; ++count) {
        const Ref<ItemDraggable> item = ItemDraggablePoolManager::Instance().GetItem(Random::Pick(kinds));
        item->Self()->SetActive(true);
        item->Initialize();
        const float x = Random::Range(room.min.x, room.max.x);
        floor->ForceTriggerAction(item, Vec2(x, Random::Range(room.min.y, room.max.y)));
    }
    driver->Wait(1);
}
